// Message and confirmation boxes of the general module.
#include "common/VBGENIN.h"

#include "common/modDbsUtils_yesno.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace VBGENIN {

ConfirmGeometry CONFIRM_GEOMETRY(const std::string& prompt)
{
    const auto length = static_cast<std::int32_t>(prompt.size());
    const std::int32_t extra = length > 40 ? length - 14 : 0;
    ConfirmGeometry g;
    g.left = vb::CInt(ui::screenWidthTwips() / 2.0 - 2500);
    g.top = 300;
    g.width = vb::CInt(4000.0 + 5.0 * extra);
    g.height = vb::CInt(1500.0 + 10.0 * extra);
    return g;
}

void SHOW_MESSAGE(std::string& prompt)
{
    const std::size_t p = prompt.find('\\');
    if (p != std::string::npos) prompt.replace(p, 1, CRLF_TEXT);
    ui::MsgBox(prompt, ui::vbOKOnly, ui::programTitle());
}

void PAUSE()
{
    ui::MsgBox("PAUSE", ui::vbOKOnly);
}

std::int32_t CONFIRM_YES_NO(const std::string& prompt)
{
    ConfirmGeometry g = CONFIRM_GEOMETRY(prompt);
    std::string text = prompt;
    std::string caption = "Confirm (Y/N)";
    return modDbsUtils::YesNoPrompt(text, caption, g.left, g.top, g.width, g.height) ? 1 : 0;
}

}   // namespace VBGENIN
