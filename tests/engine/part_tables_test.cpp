// The part tables of a metal group: the index maps, the property part of a
// table entry, the entries of each record (stops and vinyl split by
// location), the interior copies, the cache in "TEMPDATA.DAT" and a stick's
// function written into its record.
#include "engine_fixture.h"

#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/ui/ui.h"
#include "tests/support/markers.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::C;
using testsupport::F250;
using testsupport::F251;
using testsupport::F252;
using testsupport::F253;
using testsupport::F255;

std::string code3(std::int32_t code)
{
    return VBFRMPRT::packedCode(code);
}

std::string code3(const std::string& function, std::int32_t list = 1)
{
    return code3(VBFRMPRT::PART_FUNCTION_(function, list));
}

std::string signed4(std::int32_t v)
{
    std::string s;
    VBGENIN::ENCODE_SIGNED_4(v, s);
    return s.substr(0, 4);
}

std::string key(const std::string& base, const std::string& function, std::int32_t o4, int doorGroup = 0)
{
    return base + C(doorGroup) + F251 + function + C(doorGroup) + F252 + signed4(o4) + F253;
}

// A catalog group row: function, item, then the columns given by number
// (unlisted columns empty, up to `columns`).
std::string row(const std::string& function, const std::string& item, const std::map<int, std::string>& values,
                int columns)
{
    std::string r = function + F250 + item + F250;
    for (int n = 3; n <= columns; ++n) {
        const auto v = values.find(n);
        r += (v == values.end() ? std::string() : v->second) + F250;
    }
    return r + F255;
}

// The entries of a table (each without its chr(255)).
std::vector<std::string> entries(const std::string& table)
{
    std::vector<std::string> out;
    std::size_t start = 0, end = 0;
    while ((end = table.find(F255, start)) != std::string::npos) {
        out.push_back(table.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Field n of an entry (field 1 is the key).
std::string field(const std::string& entry, int n)
{
    return VBGENIN::FIELD_OF(entry + F250, n, F250);
}

class PartTables : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        VBDATBAS::INIT_TEMPDATA();
        frame_state::FrameAssemblyList = F254();
    }
    void TearDown() override
    {
        vb_grsup::PartNameList.clear();
        VBDATBAS::CLOSE_TEMPDATA();
        EngineTest::TearDown();
    }
    static std::string F254() { return C(254); }
};

TEST_F(PartTables, IndexMapsOfEachKind)
{
    struct Case {
        std::int32_t J;
        std::vector<int> codes;
    };
    const std::vector<int> metal = {2, 11, 12, 3, 4,  8,  9,  25, 10, 6,  26, 19, 13, 20, 21, 22, 23,
                                    5, 18, 17, 0, 14, 15, 16, 28, 29, 30, 31, 32, 34, 35, 36, 33};
    const Case cases[] = {
        {1, metal},
        {2, {2, 3, 4, 7, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0, 27}},
        {3, {2, 3, 4, 10, 6, 26, 19, 13, 20, 21, 22, 23, 5, 18, 17, 0}},
        {7, {2, 7, 10, 6, 27}},
        {8, {2, 6, 19, 13, 20, 21, 22, 23, 5, 14, 15, 16}},
        {10, metal},
        {11, {}},
        {12, metal},
    };
    for (const Case& c : cases) {
        std::string map = "old";
        VBSTISUP::get_map(c.J, map);
        std::string expected;
        for (const int code : c.codes) expected += static_cast<char>(code);
        EXPECT_EQ(map, expected) << "kind " << c.J;
    }
    for (const std::int32_t J : {0, 13, -1}) {
        std::string map = "old";
        VBSTISUP::get_map(J, map);
        EXPECT_EQ(map, "old") << "kind " << J;
    }
}

TEST_F(PartTables, ThePropertyPartOfAnEntry)
{
    std::string metal, stop;
    VBSTISUP::get_map(1, metal);
    VBSTISUP::get_map(2, stop);
    struct Case {
        const char* what;
        std::string row;
        std::int32_t J;
        const std::string* map;
        std::string record;
    };
    const std::string E = F250;
    const Case cases[] = {
        {"finish in model units becomes its code", "HEAD" + E + "1" + E + "20000" + E, 1, &metal, E + "2" + E},
        {"framing width unchanged", "HEAD" + E + "1" + E + E + E + E + "1.75" + E, 1, &metal, E + E + "1.75" + E},
        {"function and unit words become their numbers", "HEAD" + E + "1" + E + E + "GLAZING" + E + "EACH" + E, 1,
         &metal, E + E + E + E + E + E + E + E + E + E + "3" + E + "3" + E},
        {"a word elsewhere is not stored", "HEAD" + E + "1" + E + "BRONZE" + E, 1, &metal, E},
        {"no value at all", "HEAD" + E + "1" + E + E + "0" + E, 1, &metal, E},
        {"a stop's location in model units", "HEAD" + E + "10" + E + E + E + E + "30000" + E, 2, &stop,
         E + E + E + E + E + E + "3" + E},
        {"a column beyond the map is dropped", "HEAD" + E + "1" + E + std::string(18, static_cast<char>(250)) + "7" + E,
         2, &stop, E},
    };
    for (const Case& c : cases) {
        std::string table = "before";
        VBFRMSUP::store_table_information(c.row, c.J, table, *c.map);
        EXPECT_EQ(table, "before" + c.record + F255) << c.what;
    }
}

TEST_F(PartTables, AStopOfCountTwoGivesAnOutsideAndAnInsideEntry)
{
    // Stop columns: 3 finish, 4 framing width, 5 depth, 6 location, 20 count, 21 assembly data.
    std::string data = row("HEAD", "10\\BX-220GS", {{4, "6250"}, {5, "10000"}, {20, "2"}}, 21) +
                       row("SILL", "11", {{4, "10000"}, {6, "INSIDE"}, {20, "1"}}, 21);
    std::string table;
    vb_grsup::STORE_TABLE_DATA("STOP", data, table, 2, 0);

    const auto e = entries(table);
    ASSERT_EQ(e.size(), 3u) << table;
    struct Case {
        std::string base, function;
        std::int32_t o4;
        const char* location;
        const char* width;
    };
    const Case cases[] = {
        {code3("HEAD"), code3("HEAD OUTSIDE STOP"), 10, "3", "6250"},
        {code3("HEAD"), code3("HEAD INSIDE STOP"), 10, "1", "6250"},
        {code3("SILL"), code3("SILL INSIDE STOP"), 11, "1", "10000"},
    };
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(e[i].substr(0, 15), key(c.base, c.function, c.o4));
        EXPECT_EQ(field(e[i], 3), c.width);
        EXPECT_EQ(field(e[i], 7), c.location);
    }
    // One name per item address, the name after the "\" of field 2.
    EXPECT_EQ(vb_grsup::PartNameList, C(0) + C(10) + F253 + "BX-220GS" + C(0) + C(11) + F253);
    // The group data has kept its records.
    EXPECT_EQ(data.back(), static_cast<char>(255));
}

TEST_F(PartTables, CountsInModelUnitsAndLocationWords)
{
    struct Case {
        const char* count;
        const char* location;
        std::vector<std::string> locations;   // of the entries made
    };
    const Case cases[] = {
        {"20000", "", {"3", "1"}},     // 2 inches' worth of model units is a count of 2
        {"2", "MIDDLE", {"3", "1"}},   // a count of 2 overrides the location
        {"1", "MIDDLE", {"2"}},       {"1", "BOTH", {"3", "1"}},
        {"1", "SIDEWAYS", {""}},   // not a location word: 0, not stored
        {"-20000", "OUTSIDE", {"3"}},
    };
    for (const Case& c : cases) {
        std::string data = row("HEAD", "10", {{6, c.location}, {20, c.count}}, 21);
        std::string table;
        vb_grsup::STORE_TABLE_DATA("STOP", data, table, 2, 0);
        const auto e = entries(table);
        ASSERT_EQ(e.size(), c.locations.size()) << c.count << " " << c.location;
        for (std::size_t i = 0; i < e.size(); ++i)
            EXPECT_EQ(field(e[i], 7), c.locations[i]) << c.count << " " << c.location;
    }
}

TEST_F(PartTables, AnAllRecordHasTheWildcardFunctionsAndRecordsAreUpperCased)
{
    std::string data =
        row("all", "12\\open back", {{3, "0"}, {4, "12500"}}, 16) + row("left jamb", "3", {{4, "20000"}}, 16);
    std::string table;
    vb_grsup::STORE_TABLE_DATA("ADAPTER", data, table, 3, 0);
    const auto e = entries(table);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].substr(0, 15), key(std::string(3, '\0'), std::string(3, '\0'), 12));
    EXPECT_EQ(e[1].substr(0, 15), key(code3("LEFT_JAMB"), code3("LEFT JAMB ADAPTER"), 3));
    EXPECT_NE(vb_grsup::PartNameList.find("OPEN BACK"), std::string::npos);
}

TEST_F(PartTables, DoorGroupsSelectTheFunctionListAndTheKeyCharacter)
{
    struct Case {
        std::int32_t doorGroup;
        std::int32_t list;
    };
    for (const Case& c : {Case{0, 1}, Case{5, 2}, Case{100, 1}, Case{150, 3}}) {
        std::string data = row("HEADER", "9", {{6, "20000"}}, 27);
        std::string table;
        vb_grsup::STORE_TABLE_DATA("", data, table, 10, c.doorGroup);
        ASSERT_EQ(entries(table).size(), 1u);
        EXPECT_EQ(table.substr(0, 15), key(code3("HEADER", c.list), code3("HEADER", c.list), 9, c.doorGroup))
            << "door group " << c.doorGroup;
    }
}

TEST_F(PartTables, LongAssemblyDataIsListedOncePerItem)
{
    const std::string assembly = "FL_METAL RULES\\SCREW SPLINE ASSEMBLY";
    std::string data = row("HEAD", "1", {{6, "20000"}, {27, assembly}}, 27) +
                       row("SILL", "1", {{6, "20000"}, {27, assembly + " AGAIN"}}, 27) +
                       row("LEFT JAMB", "3", {{6, "20000"}, {27, "SHORT ASSEMBLY"}}, 27);
    std::string table;
    vb_grsup::STORE_TABLE_DATA("", data, table, 1, 0);
    EXPECT_EQ(frame_state::FrameAssemblyList, C(254) + C(0) + C(1) + F252 + assembly + C(254));
}

TEST_F(PartTables, DataWithoutMarkersChangesNothing)
{
    std::string data = "HEAD 1 2 3";
    std::string table = "kept";
    vb_grsup::STORE_TABLE_DATA("STOP", data, table, 2, 0);
    EXPECT_EQ(table, "kept");
    EXPECT_EQ(data, "HEAD 1 2 3");
    EXPECT_EQ(vb_grsup::PartNameList, "");
}

TEST_F(PartTables, ABadRecordLeavesTheTablesAndListsAsTheyWere)
{
    // The second record's item address cannot be packed.
    std::string data = row("HEAD", "10\\STOP A", {{20, "1"}}, 21) + row("SILL", "9999999999", {{20, "1"}}, 21);
    std::string table = "kept";
    frame_state::PartListOfFrame = "12345678";
    EXPECT_NE(testsupport::errorOf([&] { vb_grsup::STORE_TABLE_DATA("STOP", data, table, 2, 0); }), 0);
    EXPECT_EQ(table, "kept");
    EXPECT_EQ(vb_grsup::PartNameList, "");
    EXPECT_EQ(frame_state::PartListOfFrame, "12345678");
}

TEST_F(PartTables, AKindTableGetsInteriorCopiesOfItsFemaleEntriesAndIsCached)
{
    const std::string group = "BX-200 STOREFRONT";
    const std::string data = row("FEMALE VERTICAL", "10", {{4, "6250"}, {20, "1"}}, 21) +
                             row("FEMALE HORIZONTAL", "11", {{4, "6250"}, {20, "1"}}, 21) +
                             row("INTERIOR HORIZONTAL", "12", {{4, "7000"}, {20, "1"}}, 21);
    std::string table;
    vb_grsup::GENERATE_UTILITY_DATA("STOP", group + std::string(1, '\0'), data, table);

    const auto e = entries(table);
    ASSERT_EQ(e.size(), 4u) << "the interior horizontal has a part of its own";
    EXPECT_EQ(e[3], code3("INTERIOR VERTICAL", 0) + C(0) + e[0].substr(4));

    std::string cached;
    VBDATBAS::RECALL_TEMP_DATA(group + "-STOP", cached, 0);
    EXPECT_EQ(cached, table);

    // The next load takes the cached table, whatever the records say now.
    std::string again;
    vb_grsup::GENERATE_UTILITY_DATA("STOP", group, row("SILL", "13", {}, 21), again);
    EXPECT_EQ(again, table);
}

TEST_F(PartTables, AnUnknownKindIsRefused)
{
    std::string table = "kept";
    EXPECT_EQ(
        testsupport::errorOf([&] { vb_grsup::GENERATE_UTILITY_DATA("GASKET", "G", row("HEAD", "1", {}, 10), table); }),
        5);
    EXPECT_EQ(table, "kept");
}

TEST_F(PartTables, AFunctionWrittenIntoAStickRecord)
{
    using frame_state::StickRecordString;
    StickRecordString.clear();
    vb_grsup::update_function(1234567, 3, 7);
    ASSERT_EQ(StickRecordString.size(), 45u);
    EXPECT_EQ(StickRecordString.substr(41, 4), code3(1234567) + C(7));
    EXPECT_EQ(StickRecordString.substr(0, 41), std::string(41, '\0'));

    // A longer string keeps its length and the other records.
    const std::string before = StickRecordString + std::string(40, 'x');
    StickRecordString = before;
    vb_grsup::update_function(5, 1, 0);
    EXPECT_EQ(StickRecordString.size(), before.size());
    EXPECT_EQ(StickRecordString.substr(1, 4), code3(5) + C(0));
    EXPECT_EQ(StickRecordString.substr(5), before.substr(5));

    vb_grsup::update_function(0, 2, 0);   // no function: nothing
    EXPECT_EQ(StickRecordString.size(), before.size());
    EXPECT_EQ(testsupport::errorOf([] { vb_grsup::update_function(5, 0, 0); }), 5);
    EXPECT_EQ(testsupport::errorOf([] { vb_grsup::update_function(5, 1, 300); }), 5);
}

// ---- parts registered for the frame ----------------------------------------------------

std::string partEntry(std::int32_t function, std::int32_t o4, int doorGroup = 0)
{
    return code3(function) + C(doorGroup) + VBFRMPRT::packedO4(o4);
}

std::int32_t partOf(const std::string& function, int list = 1, int doorGroup = 0)
{
    return VBFRMPRT::PART_NO_(VBFRMPRT::PART_FUNCTION_(function, list), doorGroup);
}

// The metal table's entry whose key starts with the base function code.
std::string entryOf(const std::string& table, std::int32_t function, int doorGroup = 0)
{
    const auto at = table.find(code3(function) + C(doorGroup) + F251);
    return at == std::string::npos ? std::string() : table.substr(at, table.find(F255, at) - at);
}

TEST_F(PartTables, EachRecordsPartIsRegisteredForItsFunction)
{
    std::string data = row("HEAD", "10", {{20, "2"}}, 21) + row("SILL", "11", {{6, "OUTSIDE"}, {20, "1"}}, 21);
    std::string table;
    frame_state::PartListOfFrame.clear();
    vb_grsup::STORE_TABLE_DATA("STOP", data, table, 2, 0);
    struct Case {
        const char* function;
        std::int32_t o4;
    };
    for (const Case& c : {Case{"HEAD OUTSIDE STOP", 10}, Case{"HEAD INSIDE STOP", 10}, Case{"SILL OUTSIDE STOP", 11},
                          Case{"HEAD", 0}, Case{"SILL INSIDE STOP", 0}})
        EXPECT_EQ(partOf(c.function), c.o4) << c.function;
}

TEST_F(PartTables, ThePhantomJambTakesTheNumberBelowTheUtilityPartsAbove9300)
{
    struct Case {
        std::vector<std::int32_t> inUse;
        std::int32_t phantom;
    };
    const Case cases[] = {
        {{}, 9999},
        {{12, 9300}, 9999},
        {{9400, 9301, 15}, 9300},
        {{9999}, 9998},
        {{120034}, 9999},   // a combination above 10,000
        {{9500, 120034}, 9499},
    };
    const std::int32_t phantom = VBGEOUT1::FunctionCode(VBGEOUT1::PHANTOM_JAMB);
    for (const Case& c : cases) {
        frame_state::PartListOfFrame.clear();
        std::int32_t f = 1;
        for (const std::int32_t o4 : c.inUse) frame_state::PartListOfFrame += partEntry(f++, o4);
        std::int32_t fresh = 0;
        vb_grsup::GENERATE_metal_group_parameters("PHANTOM TEST", "", fresh, 1);
        EXPECT_EQ(VBFRMPRT::PART_NO_(phantom, 0), c.phantom) << c.phantom;
        const std::string e = entryOf(frame_state::MetalPartTable, phantom) + F250;
        EXPECT_EQ(field(e, 3), "165");   // framing width
        EXPECT_EQ(field(e, 8), "2");     // two pockets of 82
        EXPECT_EQ(field(e, 9), "82");
        EXPECT_EQ(field(e, 25), "82");
        EXPECT_EQ(field(e, 11), "1");
    }
}

TEST_F(PartTables, MaleAndFemaleMembersMakeTheInteriorCombinations)
{
    // Metal columns: 6 framing width, 8 pockets, 9 primary pocket, 24 Sxx.
    const std::string data = row("MALE VERTICAL", "12", {{6, "10000"}, {8, "1"}, {9, "3750"}, {24, "5"}}, 27) +
                             row("FEMALE VERTICAL", "34", {{6, "12500"}, {8, "1"}, {9, "5000"}, {24, "7"}}, 27) +
                             row("MALE HORIZONTAL", "56", {{6, "20000"}}, 27) +
                             row("MALE EXPAN MULL", "7", {{6, "20000"}}, 27) +
                             row("FEMALE EXPAN MULL", "8", {{6, "20000"}}, 27);
    frame_state::ExpansionMullionSpacing = 2400000;
    frame_state::PartListOfFrame.clear();
    std::int32_t fresh = 0;
    vb_grsup::GENERATE_metal_group_parameters("COMBO TEST", data, fresh, 1);

    struct Case {
        const char* function;
        std::int32_t o4;
    };
    const Case cases[] = {
        {"INTERIOR_VERTICAL", 120034},
        {"INTERIOR_HORIZONTAL", 0},   // no female horizontal
        {"VERTICAL_EXPANSION_MULL", 70008},
        {"CORNER POST", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(partOf(c.function), c.o4) << c.function;

    // The combination's record: the items' framing widths and pockets added,
    // the deeper pocket, 288 inches long.
    const std::string e = entryOf(frame_state::MetalPartTable, VBFRMPRT::PART_FUNCTION_("INTERIOR_VERTICAL", 1)) + F250;
    EXPECT_EQ(field(e, 3), "22500");
    EXPECT_EQ(field(e, 8), "2");
    EXPECT_EQ(field(e, 9), "5000");
    EXPECT_EQ(field(e, 5), "2880000");
    EXPECT_EQ(field(e, 14), "12");
    // The group has an expansion mullion: its spacing stays.
    EXPECT_EQ(frame_state::ExpansionMullionSpacing, 2400000);

    std::string cached;
    VBDATBAS::RECALL_TEMP_DATA("COMBO TEST-O4", cached, 0);
    EXPECT_EQ(cached, frame_state::PartListOfFrame);
}

TEST_F(PartTables, ACombinationBeyondALongIsRefusedNamingIt)
{
    const std::string data =
        row("MALE VERTICAL", "300000", {{6, "10000"}}, 27) + row("FEMALE VERTICAL", "34", {{6, "12500"}}, 27);
    frame_state::MetalPartTable = "old table";
    frame_state::PartListOfFrame = partEntry(5, 77);
    frame_state::ExpansionMullionSpacing = 2400000;
    std::int32_t fresh = 0;
    try {
        vb_grsup::GENERATE_metal_group_parameters("BIG GROUP", data, fresh, 1);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_NE(std::string(e.what()).find("INTERIOR_VERTICAL"), std::string::npos) << e.what();
    }
    EXPECT_EQ(frame_state::MetalPartTable, "old table");
    EXPECT_EQ(frame_state::PartListOfFrame, partEntry(5, 77));
    EXPECT_EQ(frame_state::ExpansionMullionSpacing, 2400000);
    EXPECT_EQ(vb_grsup::PartNameList, "");
    std::string cached;
    VBDATBAS::RECALL_TEMP_DATA("BIG GROUP-METAL", cached, 0);
    EXPECT_EQ(cached, "");
}

TEST_F(PartTables, AMiscPartFindsOrTakesAFunctionCode)
{
    using frame_state::PartListOfFrame;
    frame_state::DoorIdTable = C(0) + C(3);   // door id 1 belongs to door group 3
    struct Case {
        const char* what;
        std::string list;
        std::int32_t function;   // in
        std::int32_t doorId;
        std::int32_t result;    // function out
        std::string appended;   // to the part list
    };
    const Case cases[] = {
        {"a free function", "", 700, 0, 700, partEntry(700, 9500)},
        {"the function already has the part", partEntry(700, 9500), 700, 0, 700, ""},
        {"the function has another part", partEntry(700, 12), 700, 0, 700, partEntry(700, 9500)},
        {"no function: the first code from 251 without a part", partEntry(251, 1) + partEntry(252, 2), 0, 0, 253,
         partEntry(253, 9500)},
        {"no function: a code that has the part already", partEntry(5, 9500), 0, 0, 5, ""},
        {"the door group of the door id", partEntry(700, 9500), 700, 1, 700, partEntry(700, 9500, 3)},
    };
    for (const Case& c : cases) {
        PartListOfFrame = c.list;
        frame_state::MetalPartTable.clear();
        std::int32_t function = c.function;
        vb_grsup::generate_misc_part(9500, function, 1, 3, c.doorId);
        EXPECT_EQ(function, c.result) << c.what;
        EXPECT_EQ(PartListOfFrame, c.list + c.appended) << c.what;
        EXPECT_EQ(frame_state::MetalPartTable.empty(), c.appended.empty()) << c.what;
    }
}

TEST_F(PartTables, ALongVinylListShowsItsProgress)
{
    auto progress = std::make_shared<ui::ScriptedProgress>();
    ui::setProgress(progress);
    struct Case {
        int records;
        std::int32_t J;
        bool shown;
    };
    for (const Case& c : {Case{301, 7, true}, Case{300, 7, false}, Case{301, 2, false}}) {
        *progress = ui::ScriptedProgress{};
        std::string data;
        for (int k = 0; k < c.records; ++k) data += row("HEAD", std::to_string(100 + k % 5), {{4, "OUTSIDE"}}, 7);
        std::string table;
        vb_grsup::STORE_TABLE_DATA(c.J == 7 ? "VINYL" : "STOP", data, table, c.J, 0);
        EXPECT_EQ(entries(table).size(), static_cast<std::size_t>(c.records));
        if (c.shown) {
            ASSERT_EQ(progress->shown.size(), 1u);
            EXPECT_EQ(progress->shown[0].first, "CREATING FRAME INFORMATION");
            EXPECT_EQ(progress->values.back(), 100);
            EXPECT_EQ(progress->closes, 1);
        } else {
            EXPECT_TRUE(progress->shown.empty()) << c.records << " records of kind " << c.J;
        }
    }
    // A record that fails closes the window too.
    *progress = ui::ScriptedProgress{};
    std::string data;
    for (int k = 0; k < 301; ++k) data += row("HEAD", k == 200 ? "9999999999" : "100", {}, 7);
    std::string table;
    EXPECT_NE(testsupport::errorOf([&] { vb_grsup::STORE_TABLE_DATA("VINYL", data, table, 7, 0); }), 0);
    EXPECT_EQ(progress->closes, 1);
    EXPECT_EQ(table, "");
    ui::setProgress(nullptr);
}

TEST_F(PartTables, RecordsLackingFields)
{
    struct Case {
        const char* what;
        std::string data;
        std::vector<std::string> keys;   // of the entries made
    };
    const std::string E = F250;
    const Case cases[] = {
        {"function only", "HEAD" + E + F255, {key(code3("HEAD"), code3("HEAD"), 0)}},
        {"item without a number", "SILL" + E + "\\NO NUMBER" + E + F255, {key(code3("SILL"), code3("SILL"), 0)}},
        {"an empty record ends the data",
         "HEAD" + E + "1" + E + F255 + F255 + "SILL" + E + "2" + E + F255,
         {key(code3("HEAD"), code3("HEAD"), 1)}},
        {"a last record without its chr(255)", "HEAD" + E + "1" + E, {key(code3("HEAD"), code3("HEAD"), 1)}},
    };
    for (const Case& c : cases) {
        std::string data = c.data, table;
        frame_state::PartListOfFrame.clear();
        vb_grsup::STORE_TABLE_DATA("", data, table, 1, 0);
        const auto e = entries(table);
        ASSERT_EQ(e.size(), c.keys.size()) << c.what;
        for (std::size_t i = 0; i < e.size(); ++i) {
            EXPECT_EQ(e[i].substr(0, 15), c.keys[i]) << c.what;
            EXPECT_EQ(e[i].substr(15), F250) << c.what;   // no properties
        }
    }
}

}   // namespace
