// Frame support start-up and shut-down: the stick tables sized for 500
// sticks, the previous project's work files deleted, the part tables' word
// lists set and the table work file opened.
#include "common/NEW_UTILS.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

namespace vb_grsup {

namespace {

std::int32_t g_tablesPort = 0;

// Deletes a work file of the data folder; a missing one is no fault.
void deleteWorkFile(const std::string& name)
{
    try {
        NEW_UTILS::KILL_FILE_BY_NAME(name);
    } catch (const vb::Error& e) {
        if (e.number() != vb::ErrFileNotFound) throw;
    }
}

}   // namespace

void INITIALIZE_PROJECT(const std::string&)
{
    for (const char* name : {"FRAME.TMP", "FRAMES.PRJ", "FRAMESET.PRJ", "PROJECT.PRJ"}) deleteWorkFile(name);
    frameTmpFile() = FrameTmpFile{};
    frame_state::DoorGroupNameList.clear();
}

void prologue_VB_GRSUP()
{
    using namespace frame_state;
    // Room for 500 sticks from the start; the tables grow beyond on demand.
    StickAttributeCount = 43;
    SizeStickArrays(500);
    INITIALIZE_PROJECT({});
    CatalogFunctionList =
        "EXTRUSION\\WEATHERING\\GLAZING\\DOOR\\FRAME\\HARDWARE\\FT-CHARGE\\STOP\\ADAPTER\\FLASHING\\SEALANT\\"
        "SHOP FAB/LABOR\\FIELD FAB/LABOR\\MISC.\\ENTRANCE\\";
    UnitList = "LENGTH\\AREA\\EACH\\TIME\\DOLLARS\\CASE\\GROSS\\LBS\\VOLUME\\";
    g_tablesPort = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("TABLES.DAT", g_tablesPort, {});
    MemberKindList = "METAL\\STOP\\ADAPTER\\FACE\\PRESSURE PLATE\\CHANNEL\\VINYL\\STIFFENER\\FILLER\\XXXXX\\FLASHING\\";
}

void epilogue_VB_GRSUP()
{
    if (NEW_UTILS::FILE_NAME_OF(g_tablesPort).empty()) {
        g_tablesPort = 0;
        NEW_UTILS::OPEN_FILE_BY_NAME("TABLES.DAT", g_tablesPort, {});
    }
    NEW_UTILS::CLOSE_FILE_NUMBER(g_tablesPort);
    g_tablesPort = 0;
}

}   // namespace vb_grsup
