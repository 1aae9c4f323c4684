#include "common/VBGENIN_prompt.h"

#include "common/gbl.h"
#include "common/modDbsUtils_prompt.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace VBGENIN {

namespace {
// A number as the prompt shows it: one blank in front of a value that is not negative.
std::string promptNumber(double v)
{
    const std::string t = modDbsUtils::effectivePromptServices().numberText(v);
    return v < 0 ? t : " " + t;
}
}   // namespace

void GENERAL_NUMBER_INPUT(std::int32_t&, double& value, const double&, const double& minimum, const double& maximum,
                          const std::string& label, const std::string&, std::int32_t& column, std::int32_t& row,
                          const std::int32_t&)
{
    const modDbsUtils::Services svc = modDbsUtils::effectivePromptServices();
    const std::string U = "\xFA";
    const std::string spec = label + U + "NUMBER" + U + promptNumber(minimum) + U + svc.formatLength(maximum, 0) + U +
                             "GENERAL NUMBER INPUT" + U + promptNumber(value) + "\xFF";
    (void)svc.xTwip(column);
    row = svc.yTwip(row);
    const std::string answer = modDbsUtils::QuickScreenPrompt("GENERAL NUMBER INPUT", spec,
                                                              vb::CInt(ui::screenWidthTwips() - 5800.0), 1500, 0);
    if (gbl::InputStatus == 4) svc.readLength(answer, value);
}

}   // namespace VBGENIN
