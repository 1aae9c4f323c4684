// The yes/no question of modDbsUtils through the message-box seam.
#include "common/modDbsUtils_yesno.h"

#include "platform/ui/ui.h"

namespace modDbsUtils {

bool YesNoPrompt(std::string& prompt, std::string& caption, std::int16_t& /*left*/, std::int16_t& /*top*/,
                 std::int16_t& /*width*/, std::int16_t& /*height*/)
{
    return ui::MsgBox(prompt, ui::vbYesNo + ui::vbQuestion, caption) == ui::vbYes;
}

}   // namespace modDbsUtils
