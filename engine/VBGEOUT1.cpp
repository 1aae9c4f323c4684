// Start-up of the geometry output helpers and the layered resets of the
// frame's work data.
#include "engine/VBGEOUT1.h"

#include "engine/frame_state.h"

#include <string>

namespace VBGEOUT1 {

namespace {
// The module's work point lists (six triples of 0..100).
vb::Array<std::int32_t> g_work[18];
// The positioning flag of the frame and the panel-and-row work string.
std::int32_t g_positioningFlag = 0;
std::string PanelRowWork;
}   // namespace

void prologue_VBGEOUT1()
{
    for (auto& a : g_work) a.ReDim(0, 100);
    for (int list = 1; list <= 3; ++list) {
        PartFunctionGrammar(list) = std::string(11, '\0');
        ExpandedPartFunctionNames(list).clear();
    }
}

void CLEAR_PART_TABLES()
{
    using namespace frame_state;
    for (std::string* s :
         {&StopPartTable, &AdapterPartTable, &FaceMemberPartTable, &PressurePlatesPartTable, &VinylPartTable,
          &FillerPartTable, &StiffenerPartTable, &ChannelPartTable, &GlazedOpeningList})
        s->clear();
}

void CLEAR_STICK_WORK_DATA(std::int32_t flag)
{
    using namespace frame_state;
    OpeningCircuitList.clear();
    FaceModificationList.clear();
    FramePropertyString = std::string(10, '\0');
    SHPD_STKS_.clear();
    SHAPED_STICK_DIRECTORY.clear();
    CornerList.clear();
    PanelRowWork.clear();
    PerimeterCodeString.clear();
    PerimeterShapeString.clear();
    PerimeterPointString.clear();
    OpeningList.clear();
    FaceMemberDataList.clear();
    CLEAR_PART_TABLES();
    if (flag == 1) {
        FixedRowHeightList.clear();
        FixedPanelWidthList.clear();
        MitreJointList.clear();
        DoorLocationList.clear();
        PreviousOpeningCircuitList.clear();
        INSERT_LIST.clear();
        GlazingChangeList.clear();
    }
}

void CLEAR_FRAME_WORK_DATA(std::int32_t flag)
{
    using namespace frame_state;
    if (flag == 0) {
        DoorGroupParameterCache.clear();
        PartListOfFrame.clear();
        FrameAssemblyList = std::string(1, static_cast<char>(254));
        DoorGroupNameList.clear();
        MetalGroupName.clear();
        CurrentDoorData.clear();
        for (std::string* s :
             {&MetalPartTable, &StopPartTable, &AdapterPartTable, &FaceMemberPartTable, &PressurePlatesPartTable,
              &ChannelPartTable, &StiffenerPartTable, &VinylPartTable, &DoorPartTable, &FillerPartTable})
            s->clear();
        MaximumFramingWidth = 0;
        DoorIdTable.clear();
        // Widths found for the parts go with the parts and their tables.
        FramingWidthCache.clear();
    }
    DoorLocationList.clear();
    DoorGroupByDoor = std::string(50, '\0');
    FixedButtList.clear();
    ExpansionMullionList.clear();
    StickRecordString.clear();
    UninsertedStickList.clear();
    GlazedOpeningList.clear();
    FrameAdditionsList.clear();
    FrameDeletionsList.clear();
    FrameReplacements.clear();
    StructuralDataList.clear();
    DoorRailDataList.clear();
    FrameLinkText.clear();
    LeftEndButtList.clear();
    RightEndButtList.clear();
    CleanFlagString.clear();
    ShapedStickCount = 0;
    GlazedOpeningCount = 0;
    CLEAR_STICK_WORK_DATA(1);
    g_positioningFlag = 0;
}

void CLEAR_PERIMETER_STRINGS()
{
    using namespace frame_state;
    if (FrameShapeCode == 0) {
        PerimeterCodeString.clear();
        PerimeterPointCount = 0;
    }
    PerimeterShapeString.clear();
    PerimeterPointString.clear();
}

}   // namespace VBGEOUT1
