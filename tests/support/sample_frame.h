// A frame state filled with deterministic pseudo-random content: sticks with
// outlines and attributes, every list of the frame holding bytes 0..255 (the
// marker characters and chr(0) among them) and part lists of a realistic size.
#pragma once

#include "engine/frame_state.h"

#include <cstdint>
#include <random>
#include <string>

namespace testsupport {

inline std::string randomBytes(std::mt19937& rng, std::size_t n)
{
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xff);
    return s;
}

// `sticks` sticks whose outlines use slots 0..usedSlots and 86..100; one
// stick in seven deleted (level 250).  Part lists of `listBytes` bytes each.
inline void fillSampleFrame(long sticks, std::uint32_t seed = 1, long usedSlots = 12, std::size_t listBytes = 2000)
{
    using namespace frame_state;
    std::mt19937 rng(seed);
    ResetFrameLists();
    SizeStickArrays(sticks + 100);
    auto value = [&] { return static_cast<std::int32_t>(rng() % 2000000) - 100000; };
    for (long k = 0; k <= sticks; ++k) {
        for (long s = 0; s <= 100; ++s) {
            const bool used = s <= usedSlots || s >= 86;
            StickOutlineX(k, s) = used ? value() : 0;
            StickOutlineY(k, s) = used ? value() : 0;
            StickOutlineZ(k, s) = used ? value() : 0;
        }
        for (long a = 0; a <= StickAttributeCount; ++a)
            StickAttributeTable(k, a) = static_cast<std::int32_t>(rng() % 300);
        StickAttributeTable(k, STK_LEVEL) = (k % 7 == 3) ? 250 : static_cast<std::int32_t>(rng() % 5);
    }
    StickRecordWidth = 20;
    StickRecordString =
        randomBytes(rng, static_cast<std::size_t>(sticks) * 20) + std::string(1, static_cast<char>(253));
    FramePropertyString = randomBytes(rng, 40);
    FramePanels = 4;
    FrameRows = 2;
    MaximumFramingWidth = 45000;
    for (std::string* s : {&FixedPanelWidthList,
                           &FixedRowHeightList,
                           &FramingWidthCache,
                           &MetalGroupName,
                           &DoorGroupNameList,
                           &DoorGapList,
                           &DoorGroupParameterCache,
                           &SHPD_STKS_,
                           &FaceMemberDataList,
                           &FixedButtList,
                           &GlazingWeightList,
                           &StructuralDataList,
                           &GlazedOpeningIndex,
                           &OpeningList,
                           &FaceGapRules,
                           &VerticalPositionList,
                           &HorizontalPositionList,
                           &DoorRailDataList,
                           &DoorLocationList,
                           &DoorIdTable,
                           &FrameReplacements,
                           &FrameAdditionsList,
                           &FrameDeletionsList,
                           &FaceModificationList,
                           &PerimeterInsertString,
                           &MitreJointList,
                           &PerimeterPointString,
                           &PerimeterShapeString,
                           &PerimeterCodeString,
                           &StickJointRecords,
                           &CornerList,
                           &UninsertedStickList,
                           &LeftEndButtList,
                           &RightEndButtList,
                           &CleanFlagString,
                           &SHAPED_STICK_DIRECTORY,
                           &FrameLinkText,
                           &INSERT_LIST,
                           &GlazingChangeList,
                           &GlazingDimensionList,
                           &ReservedText1})
        *s = randomBytes(rng, rng() % 200);
    for (std::string* s :
         {&MetalPartTable, &StopPartTable, &AdapterPartTable, &FaceMemberPartTable, &PressurePlatesPartTable,
          &ChannelPartTable, &VinylPartTable, &FillerPartTable, &StiffenerPartTable, &DoorPartTable, &PartListOfFrame,
          &FrameAssemblyList, &FrameGlazingList, &GlazedOpeningList})
        *s = randomBytes(rng, listBytes);
    ReservedText2.clear();
    for (long p = 0; p <= 10; ++p) {
        FixedPanelWidths(p) = p <= FramePanels ? value() : 0;
        PanelRowCounts(p) = p <= FramePanels ? 2 : 0;
    }
    ShapedStickCount = 3;
    GlazedOpeningCount = 8;
    GlazingPerimeterTotal = value();
    PerimeterPointCount = 4;
    PerimeterWorkCount = 6;
    for (auto* a :
         {&PerimeterX, &PerimeterY, &PerimeterZ, &InteriorPerimeterX, &InteriorPerimeterY, &InteriorPerimeterZ})
        for (long i = 0; i <= PerimeterPointCount + 2; ++i) (*a)(i) = value();
    StickJointCount = 17;
    OverallFrameWidth = 1440000;
    OverallFrameHeight = 960000;
    for (int i = 0; i < 7; ++i) StructuralParameters[i] = (rng() % 100000) / 7.0;
    RightJambChannelAllowance = 1250;
    LeftJambChannelAllowance = 1250;
    SillChannelAllowance = 625;
    HeadChannelAllowance = 625;
    FaceMemberDesignStyle = 2;
    FaceMemberDesign = 5;
    LeastOpeningWidth = 120000;
    LeastOpeningHeight = 130000;
}

}   // namespace testsupport
