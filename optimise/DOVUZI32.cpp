// The linear optimiser's window: the run happens when it loads.
#include "optimise/DOVUZI32.h"

#include "common/NEW_UTILS.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "platform/ui/ui.h"

namespace {

std::string readBack(const std::string& name)
{
    std::int32_t file = 0;
    VBDATBAS::OPEN_NAMED_FILE(name, file);
    std::string text(static_cast<std::size_t>(std::max(0, NEW_UTILS::FILE_LENGTH(file))), '\0');
    if (!text.empty()) VBREWRDA::GET_TEXT(file, 0, text);
    NEW_UTILS::CLOSE_FILE_NUMBER(file);
    return text;
}

}   // namespace

DOVUZI32::DOVUZI32(QWidget* parent) : Form("DOVUZI32", parent) {}

void DOVUZI32::Form_Load()
{
    VBGENIN::prologue_VBGENIN();
    engine.prologue_DOVUZI32();
    engine.OPTIMIZE_LINEAR_DATA();
    // Opening creates a missing file, so both exist after the load.
    cutText = readBack(engine.CUT_FILE_NAME);
    yieldText = readBack(engine.YIELD_FILE_NAME);
    // The run is over: the window goes instead of ending the whole program.
    close();
    unload();
}
