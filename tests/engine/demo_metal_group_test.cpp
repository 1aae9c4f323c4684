// The demo metal group's part tables, glazing list and tempering rules, from
// its catalog records and again from the work-file cache.
#include "demo_frame_fixture.h"

#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/Module1_text.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "tests/support/markers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::C;
using testsupport::F250;
using testsupport::F255;

const std::string kGroup = "BX-200 STOREFRONT";

std::string units(double inches)
{
    return VBGENIN::NUMBER_TEXT(inches * gbl::ModelUnitsPerInch);
}

double inches(const std::string& text)
{
    double value = 0;
    VBGENIN::DIMENSION_VALUE(text, value);
    return value;
}

class DemoMetalGroup : public enginetest::DemoFrameTest {
protected:
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        VBDATBAS::INIT_TEMPDATA();
    }
    void TearDown() override
    {
        vb_grsup::PartNameList.clear();
        vb_grsup::AnnealedGlazingList.clear();
        vb_grsup::TemperedGlazingEntry.clear();
        frame_state::DefaultGlazingCode.clear();
        vb_grsup::TemperingAreaLimit = 0;
        vb_grsup::TemperingDoorDistance = vb_grsup::TemperingBottomHeight = 0;
        VBDATBAS::CLOSE_TEMPDATA();
        DemoFrameTest::TearDown();
    }

    // The member records of the group as the metal-group loader hands them
    // to the engine: one per part row of its frame-member section (channel
    // rows left out), the row function, the item, colour id 0, catalog
    // function and unit, framing width and depth, pockets, glass bites, the
    // glass thickness, the vertical fabrication values, zeros, the section
    // values and the assembly data; lengths in model units.
    static std::string memberRecords()
    {
        std::string catalog;
        modGblProcs::OpenCatalog("FL_METAL GROUP", catalog);
        modGblProcs::OpenCatalog("CATALOG PARTS", catalog);
        std::string key = kGroup, table = "FL_METAL GROUP", record;
        int delimiter = 0;
        std::int32_t counter = 0;
        if (!modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter)) return {};
        std::string section, marker;
        std::int16_t level = 0, count = 0;
        Module1::GetNamedSection("FL_MET FRAME", record, section, level, count, marker);
        std::string vertFab, vertMarker, horizFab, horizMarker;
        Module1::GetNamedSection("FL_MET VERT FAB", record, vertFab, level, count, vertMarker);
        Module1::GetNamedSection("FL_MET HORIZ FAB", record, horizFab, level, count, horizMarker);

        std::string out;
        for (std::int32_t k = 1;; ++k) {
            const std::string row = VBGENIN::FIELD_OF(section, k, F255);
            if (row.empty()) break;
            const std::string first = VBGENIN::FIELD_OF(row, 1, C(251));
            if (first.find("CHANNEL") != std::string::npos) continue;
            std::string name = VBGENIN::FIELD_OF(row, 4, C(251));
            if (name.empty() || name == "NULL") continue;
            std::int32_t o4 = 0;
            std::string function, uom, assembly;
            double fw = 0, fd = 0, saw = 0, b1 = 0, b2 = 0, ixx = 0, iyy = 0, sxx = 0, weight = 0;
            std::int16_t pockets = 0;
            FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, name, function, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy, sxx,
                                               weight, assembly);
            // Rows 1..6 take the vertical fabrication pair of their row, rows
            // 9, 11, 12 and 13 the horizontal fabrication list of theirs.
            std::string fabTop = "0", fabBottom = "0";
            std::string horizontal[4] = {"0", "0", "0", "0"};
            if (k <= 6) {
                static const std::int32_t fabRows[] = {1, 2, 3, 3, 4, 6};
                const std::string fab = VBGENIN::FIELD_OF(vertFab, fabRows[k - 1], F255);
                fabTop = units(inches(VBGENIN::FIELD_OF(fab, 4, vertMarker)));
                fabBottom = units(inches(VBGENIN::FIELD_OF(fab, 5, vertMarker)));
            } else if (k == 9 || k >= 11) {
                const std::int32_t fabRow = k == 9 ? 1 : k == 11 ? 2 : 3;
                const std::string fab = VBGENIN::FIELD_OF(horizFab, fabRow, F255);
                const std::string list = VBGENIN::FIELD_OF(fab, 4, horizMarker);
                for (int i = 0; i < 4; ++i) horizontal[i] = units(inches(VBGENIN::FIELD_OF(list, i + 1, ",")));
            }
            const std::string fields[] = {first.substr(first.rfind('\\') + 1),
                                          std::to_string(o4) + "\\" + name,
                                          "0",
                                          function,
                                          uom,
                                          units(fw),
                                          units(fd),
                                          std::to_string(pockets),
                                          units(b1),
                                          units(b2),
                                          units(1),
                                          fabBottom,
                                          "0",
                                          fabTop,
                                          "0",
                                          horizontal[0],
                                          horizontal[1],
                                          horizontal[2],
                                          horizontal[3],
                                          "0",
                                          "0",
                                          "0",
                                          "0",
                                          units(ixx),
                                          units(iyy),
                                          units(sxx),
                                          assembly};
            for (const std::string& f : fields) out += f + F250;
            out += F255;
        }
        return out;
    }

    // The group's glazing stops as the loader hands them on: one record per
    // part row of its stop section, the stop function (the row function
    // without its side), item, colour id 0, framing width and depth, side,
    // glass thickness 0, undercut and penetration, zeros, quantity and
    // assembly data; a stop on both sides gives a second record for the
    // other side, quantity 1 each.
    static std::string stopRecords()
    {
        std::string catalog;
        modGblProcs::OpenCatalog("FL_METAL GROUP", catalog);
        modGblProcs::OpenCatalog("CATALOG PARTS", catalog);
        std::string key = kGroup, table = "FL_METAL GROUP", record;
        int delimiter = 0;
        std::int32_t counter = 0;
        if (!modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter)) return {};
        std::string section, marker;
        std::int16_t level = 0, count = 0;
        Module1::GetNamedSection("FL_MET STOP", record, section, level, count, marker);
        std::string out;
        for (std::int32_t k = 1;; ++k) {
            const std::string row = VBGENIN::FIELD_OF(section, k, marker + F255);
            if (row.empty()) break;
            std::string name = VBGENIN::FIELD_OF(row, 4, marker);
            if (name.empty() || name == "NULL") continue;
            std::string function = VBGENIN::FIELD_OF(row, 1, marker);
            function = function.substr(function.rfind('\\') + 1);
            for (const char* side : {"OUTSIDE", "INSIDE"})
                if (const auto at = function.find(side); at != std::string::npos) function.erase(at);
            while (!function.empty() && function.back() == ' ') function.pop_back();
            std::int32_t o4 = 0;
            std::string catalogFunction, uom, assembly;
            double fw = 0, fd = 0, saw = 0, b1 = 0, b2 = 0, ixx = 0, iyy = 0, sxx = 0, weight = 0;
            std::int16_t pockets = 0;
            FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, name, catalogFunction, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy,
                                               sxx, weight, assembly);
            std::string quantity = VBGENIN::FIELD_OF(row, 6, marker);
            const std::string side = VBGENIN::FIELD_OF(row, 10, marker);
            const bool both = VBGENIN::SAFE_VALUE(quantity) == 2;
            if (both) quantity = "1";
            auto stop = [&](const std::string& item, const std::string& onSide) {
                std::string r = function + F250 + item + F250 + "0" + F250 + units(fw) + F250 + units(fd) + F250 +
                                onSide + F250 + "0" + F250 + units(inches(VBGENIN::FIELD_OF(row, 8, marker))) + F250 +
                                units(inches(VBGENIN::FIELD_OF(row, 9, marker))) + F250;
                for (int f = 10; f <= 19; ++f) r += "0" + F250;
                return r + quantity + F250 + assembly + F250 + F255;
            };
            out += stop(std::to_string(o4) + "\\" + name, side);
            if (both) out += stop(std::to_string(o4), side == "OUTSIDE" ? "INSIDE" : "OUTSIDE");
        }
        return out;
    }

    // Vinyl records: function, item, colour id, side, glass thickness, the
    // vinyl's undercut, no assembly data.
    static std::string vinylRecords()
    {
        std::string out;
        const std::pair<const char*, const char*> vinyls[] = {{"BV-100", "OUTSIDE"}, {"BV-125", "INSIDE"}};
        for (const auto& [part, side] : vinyls) {
            std::int32_t o4 = 0;
            FLDATUTILS::FIND_O4_ADDRESS(part, o4);
            out += std::string("GLAZING VINYL") + F250 + std::to_string(o4) + F250 + "0" + F250 + side + F250 +
                   units(1) + F250 + "-2500" + F250 + F250 + F255;
        }
        return out;
    }

    // The group's two glass types: item address, thickness, symbol and ten
    // times the weight per unit of the annealed glazing and its tempered one.
    static std::string glazingRecords()
    {
        std::string out;
        for (std::string name : {"1 CLEAR INS AN", "1 CLEAR INS TE"}) {
            std::int32_t o4 = 0;
            std::string thickness, weight, uvalue, minimum, type, single;
            double rack = 0;
            FLDATUTILS::RECALL_GLAZING_PARAMS(o4, name, thickness, rack, weight, uvalue, minimum, type, single);
            out += std::to_string(o4) + F250 + units(inches(thickness)) + F250 + type + F250 +
                   VBGENIN::NUMBER_TEXT(VBGENIN::SAFE_VALUE(weight) * 10) + F250 + F255;
        }
        return out;
    }

    // The tempering rules as the editor hands them on: area, 0, door
    // distance, bottom height.
    static std::string temperingRules()
    {
        std::string table = "GLASS TEMPERING RULES", record;
        FLDATUTILS::RECALL_SCREEN_DATA(table, record);
        return VBGENIN::FIELD_OF(record, 5, F250) + F250 + "0" + F250 + VBGENIN::FIELD_OF(record, 6, F250) + F250 +
               VBGENIN::FIELD_OF(record, 4, F250) + F250;
    }

    // The entry of the metal table whose member function is `function`.
    static std::string metalEntry(VBGEOUT1::NamedFunction function)
    {
        std::string code;
        VBGENIN::ENCODE_3(VBGEOUT1::FunctionCode(function), code);
        const std::string key = code.substr(0, 3) + C(0) + C(251);
        const auto at = frame_state::MetalPartTable.find(key);
        if (at == std::string::npos) return {};
        return frame_state::MetalPartTable.substr(at, frame_state::MetalPartTable.find(F255, at) - at);
    }
};

TEST_F(DemoMetalGroup, TheMemberRecordsFillTheMetalTable)
{
    const std::string records = memberRecords();
    ASSERT_FALSE(records.empty());
    std::int32_t fresh = 0;
    frame_state::ExpansionMullionSpacing = 2400000;
    vb_grsup::GENERATE_metal_group_parameters(kGroup, records, fresh, 0);
    EXPECT_EQ(fresh, 0);

    // The six grid members: their parts and the properties the frame reads.
    struct Case {
        VBGEOUT1::NamedFunction function;
        std::int32_t o4;
        const char *pockets, *sxx, *extension, *atJamb;
    };
    const Case cases[] = {
        {VBGEOUT1::HEAD, 1, "1", "13520", "5000", ""},
        {VBGEOUT1::SILL, 2, "1", "12980", "5000", ""},
        {VBGEOUT1::LEFT_JAMB, 3, "1", "13520", "5000", ""},
        {VBGEOUT1::RIGHT_JAMB, 3, "1", "13520", "5000", ""},
        {VBGEOUT1::INTERIOR_VERTICAL, 4, "2", "15440", "5000", ""},
        {VBGEOUT1::INTERIOR_HORIZONTAL, 5, "2", "12110", "", "1250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.o4);
        const std::string e = metalEntry(c.function);
        ASSERT_FALSE(e.empty());
        std::int32_t o4 = 0;
        VBGENIN::DECODE_SIGNED_4(o4, e.substr(10, 4));
        EXPECT_EQ(o4, c.o4);
        EXPECT_EQ(VBFRMPRT::PART_NO_(VBGEOUT1::FunctionCode(c.function), 0), c.o4);
        const std::string fields = e + F250;
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 3, F250), "20000");   // framing width
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 4, F250), "45000");   // depth
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 8, F250), c.pockets);
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 9, F250), "3750");     // primary pocket
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 10, F250), "10000");   // glass thickness
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 11, F250), "1");       // EXTRUSION
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 14, F250), c.sxx);
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 19, F250), c.extension);
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 20, F250), c.atJamb);
        EXPECT_EQ(VBGENIN::FIELD_OF(fields, 25, F250), "3750");   // secondary pocket
    }
    // The group has no male and female members: no combinations, no
    // expansion mullions; the phantom jamb is registered.
    EXPECT_EQ(VBFRMPRT::PART_NO_(VBFRMPRT::PART_FUNCTION_("VERTICAL_EXPANSION_MULL", 1), 0), 0);
    EXPECT_EQ(VBFRMPRT::PART_NO_(VBGEOUT1::FunctionCode(VBGEOUT1::PHANTOM_JAMB), 0), 9999);
    EXPECT_EQ(frame_state::ExpansionMullionSpacing, 0);
    // The group names its parts.
    EXPECT_NE(vb_grsup::PartNameList.find(C(0) + C(4) + C(253) + "BX-200V"), std::string::npos);
}

TEST_F(DemoMetalGroup, TheCacheGivesTheSameTablesAsTheRecords)
{
    const std::string records = memberRecords();
    std::int32_t fresh = 0;
    vb_grsup::GENERATE_metal_group_parameters(kGroup, records, fresh, 0);
    const std::string table = frame_state::MetalPartTable;
    const std::string parts = frame_state::PartListOfFrame;
    const std::string names = vb_grsup::PartNameList;
    ASSERT_GT(table.size(), 15u);

    // A later frame of the group: the tables come from "TEMPDATA.DAT".
    frame_state::MetalPartTable.clear();
    frame_state::PartListOfFrame.clear();
    vb_grsup::PartNameList.clear();
    vb_grsup::GENERATE_metal_group_parameters(kGroup, "", fresh, 0);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(frame_state::MetalPartTable, table);
    EXPECT_EQ(frame_state::PartListOfFrame, parts);
    EXPECT_EQ(vb_grsup::PartNameList, names);

    // A change of metal system rebuilds them from the records: the same bytes.
    fresh = 0;
    frame_state::MetalPartTable.clear();
    frame_state::PartListOfFrame.clear();
    vb_grsup::GENERATE_metal_group_parameters(kGroup, records, fresh, 1);
    EXPECT_EQ(fresh, 0);
    EXPECT_EQ(frame_state::MetalPartTable, table);
    EXPECT_EQ(frame_state::PartListOfFrame, parts);
    EXPECT_EQ(vb_grsup::PartNameList, names);
    // The group's name is the current one only while it loads.
    EXPECT_EQ(frame_state::MetalGroupName, "");
}

TEST_F(DemoMetalGroup, GlazingAndTemperingRules)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(glazingRecords());
    ASSERT_EQ(frame_state::FrameGlazingList.size(), 24u);
    EXPECT_EQ(vb_grsup::GLAZING_THICKNESS_OF_(14, 0), 10000);
    EXPECT_EQ(vb_grsup::GLAZING_SYMBOL_OF_(14, 0), "AN");
    EXPECT_EQ(vb_grsup::GLAZING_SYMBOL_OF_(15, 0), "TE");
    EXPECT_EQ(vb_grsup::TemperedGlazingEntry, frame_state::FrameGlazingList.substr(12));
    EXPECT_EQ(frame_state::DefaultGlazingCode, C(0) + C(14));

    vb_grsup::SET_GLAZING_RULES(temperingRules());
    EXPECT_DOUBLE_EQ(vb_grsup::TemperingAreaLimit, 360000000000.0);
    EXPECT_EQ(vb_grsup::TemperingDoorDistance, 600000);
    EXPECT_EQ(vb_grsup::TemperingBottomHeight, 180000);
}

TEST_F(DemoMetalGroup, StopsOfTheGridMembersOnBothSides)
{
    const std::string records = stopRecords();
    ASSERT_FALSE(records.empty());
    std::string table;
    vb_grsup::GENERATE_UTILITY_DATA("STOP", kGroup, records, table);

    const VBGEOUT1::NamedFunction members[] = {VBGEOUT1::HEAD,
                                               VBGEOUT1::SILL,
                                               VBGEOUT1::LEFT_JAMB,
                                               VBGEOUT1::RIGHT_JAMB,
                                               VBGEOUT1::INTERIOR_VERTICAL,
                                               VBGEOUT1::INTERIOR_HORIZONTAL};
    const char* names[] = {"HEAD", "SILL", "LEFT JAMB", "RIGHT JAMB", "INTERIOR VERTICAL", "INTERIOR HORIZONTAL"};
    struct Side {
        const char* word;
        const char* location;
    };
    for (std::size_t m = 0; m < 6; ++m) {
        std::string base;
        VBGENIN::ENCODE_3(VBGEOUT1::FunctionCode(members[m]), base);
        for (const Side side : {Side{"OUTSIDE", "3"}, Side{"INSIDE", "1"}}) {
            SCOPED_TRACE(std::string(names[m]) + " " + side.word);
            std::string function;
            VBGENIN::ENCODE_3(VBFRMPRT::PART_FUNCTION_(std::string(names[m]) + " " + side.word + " STOP", 1), function);
            const std::string key = base.substr(0, 3) + C(0) + C(251) + function.substr(0, 3) + C(0) + C(252);
            const auto at = table.find(key);
            ASSERT_NE(at, std::string::npos);
            const std::string e = table.substr(at, table.find(F255, at) - at) + F250;
            std::int32_t o4 = 0;
            VBGENIN::DECODE_SIGNED_4(o4, e.substr(10, 4));
            EXPECT_EQ(o4, 10);
            EXPECT_EQ(VBGENIN::FIELD_OF(e, 3, F250), "6250");    // framing width
            EXPECT_EQ(VBGENIN::FIELD_OF(e, 4, F250), "10000");   // depth
            EXPECT_EQ(VBGENIN::FIELD_OF(e, 7, F250), side.location);
        }
    }

    // The next frame of the group takes the same table from the cache.
    std::string again;
    vb_grsup::GENERATE_UTILITY_DATA("STOP", kGroup, "", again);
    EXPECT_EQ(again, table);
}

TEST_F(DemoMetalGroup, VinylInsideAndOutside)
{
    std::string table;
    vb_grsup::GENERATE_UTILITY_DATA("VINYL", kGroup, vinylRecords(), table);
    struct Case {
        std::int32_t o4;
        const char* location;
    };
    for (const Case& c : {Case{19, "3"}, Case{20, "1"}}) {
        std::string item;
        VBGENIN::ENCODE_SIGNED_4(c.o4, item);
        const auto at = table.find(C(252) + item.substr(0, 4) + C(253));
        ASSERT_NE(at, std::string::npos) << c.o4;
        const std::string e = table.substr(at - 9, table.find(F255, at) - at + 9) + F250;
        EXPECT_EQ(VBGENIN::FIELD_OF(e, 7, F250), c.location) << c.o4;
        EXPECT_EQ(VBGENIN::FIELD_OF(e, 10, F250), "10000") << c.o4;   // glass thickness
        EXPECT_EQ(VBGENIN::FIELD_OF(e, 6, F250), "-2500") << c.o4;    // undercut
        EXPECT_EQ(VBGENIN::FIELD_OF(e, 27, F250), "1") << c.o4;       // one vinyl
    }
    std::string again;
    vb_grsup::GENERATE_UTILITY_DATA("VINYL", kGroup, "", again);
    EXPECT_EQ(again, table);
}

}   // namespace
