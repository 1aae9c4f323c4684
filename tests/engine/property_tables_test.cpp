#include "demo_frame_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace frame_state;
using namespace VBGEOUT1;
using VBFRMPRT::packedCode;
using VBFRMPRT::packedO4;

const char C250 = static_cast<char>(250);

std::string ch(int c)
{
    return std::string(1, static_cast<char>(c));
}

// A property record: key (base function, its door group, function, its door
// group, item address), then the given fields (2 on); a function of 0 is the
// wildcard.
std::string record(std::int32_t base, int baseGroup, std::int32_t function, int group, std::int32_t o4,
                   const std::map<int, std::string>& fields)
{
    std::string r = packedCode(base) + ch(baseGroup) + ch(251) + packedCode(function) + ch(group) + ch(252) +
                    packedO4(o4) + ch(253) + C250;
    int last = 1;
    for (const auto& [n, v] : fields) last = std::max(last, n);
    for (int n = 2; n <= last; ++n) {
        const auto it = fields.find(n);
        r += (it == fields.end() ? std::string() : it->second) + C250;
    }
    return r + ch(255);
}

std::int32_t code(NamedFunction f)
{
    return FunctionCode(f);
}

// A 3-panel, 2-row grid of the demo parts with property tables filled by hand.
class PropertyTables : public enginetest::GridFrameTest {
protected:
    void SetUp() override
    {
        GridFrameTest::SetUp();
        GENERATE_GRID_STICKS(1200000, 960000, 3, 2, 1);
        FramePanels = 3;
        FrameRows = 2;
    }
    // The first stick of a function.
    static std::int32_t stickOf(NamedFunction f)
    {
        for (std::int32_t k = 1; k <= StickCount(); ++k)
            if (VBFRMPRT::FUNCTION_OF_STICK_(k) == code(f)) return k;
        return 0;
    }
};

TEST_F(PropertyTables, LookupsFollowTheKeyAndTableRules)
{
    const std::int32_t jamb = code(LEFT_JAMB), mull = code(INTERIOR_VERTICAL), head = code(HEAD);
    MetalPartTable = record(jamb, 0, jamb, 0, 3, {{3, "20000"}, {4, "45000"}}) +
                     record(mull, 0, mull, 0, 4, {{3, "21000"}, {9, ""}});
    DoorPartTable = record(jamb, 3, jamb, 3, 3, {{3, "31000"}});
    StopPartTable = record(0, 0, head, 0, 1, {{3, "777"}}) + record(0, 0, 0, 0, 0, {{3, "1.5"}, {4, "2.5"}});
    AdapterPartTable = record(mull, 0, mull, 0, 4, {{9, "555"}});
    const std::int32_t jambStick = stickOf(LEFT_JAMB), mullStick = stickOf(INTERIOR_VERTICAL);
    ASSERT_GT(jambStick, 0);
    ASSERT_GT(mullStick, 0);

    struct Case {
        const char* what;
        std::int32_t stick, o4, function, group, field, table, expected;
    };
    const Case cases[] = {
        {"stick reads its own function's record", jambStick, 0, 0, 0, 3, 15, 20000},
        {"a stick reads table 1 whatever table is asked", jambStick, 0, 0, 0, 4, 2, 45000},
        {"function and item", 0, 3, jamb, 0, 3, 15, 20000},
        {"item alone", 0, 4, 0, 0, 3, 15, 21000},
        {"function alone", 0, 0, mull, 0, 3, 1, 21000},
        {"empty field is 0 and stops the search", 0, 4, 0, 0, 9, 15, 0},
        {"a later table answers when the earlier has no record", 0, 0, head, 0, 3, 15, 777},
        {"wildcard base record in table 2", 0, 1, head, 0, 3, 2, 777},
        {"wildcard record answers an unknown function", 0, 0, code(SILL), 0, 3, 2, 2},
        {"half rounds to even", 0, 0, code(SILL), 0, 4, 2, 2},
        {"table 13 searches nothing", 0, 4, 0, 0, 3, 13, 0},
        {"table below 0 searches nothing", 0, 4, 0, 0, 3, -1, 0},
        {"unknown item", 0, 99, 0, 0, 3, 15, 0},
        {"nothing to look up", 0, 0, 0, 0, 3, 15, 0},
        {"stick beyond the records", 500, 0, 0, 0, 3, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::TABLE_VALUE_FOUND(c.stick, c.o4, c.function, c.group, c.field, c.table), c.expected);
    }

    // A door member (door group 3) reads table 10 even when table 1 is asked.
    SetRecordChar(jambStick, RecDoorGroup, 3);
    EXPECT_EQ(VBFRMPRT::TABLE_VALUE_FOUND(jambStick, 0, 0, 0, 3, 1), 31000);
    EXPECT_EQ(VBFRMPRT::FWID_(jambStick, 0, 0, 0, 15), 31000);
}

TEST_F(PropertyTables, CombinationsAddTheirItems)
{
    MetalPartTable = record(0, 0, 0, 0, 1200, {{3, "20000"}, {4, "25000"}, {8, "1"}, {14, "1.25"}, {16, "9"}}) +
                     record(0, 0, 0, 0, 3400, {{3, "17500"}, {4, "31000"}, {8, "2"}, {14, "2.5"}, {16, "9"}}) +
                     record(0, 0, 0, 0, 5600, {}) + record(0, 0, 0, 0, 7800, {});
    const std::int32_t mullStick = stickOf(INTERIOR_VERTICAL);
    StickOutlineX(mullStick, 0) = 12003400;
    EXPECT_EQ(VBFRMPRT::FWID_(mullStick, 0, 0, 0, 15), 37500);
    EXPECT_EQ(VBFRMPRT::fdepth_(mullStick, 0, 0, 0, 15), 31000);
    EXPECT_EQ(VBFRMPRT::no_of_pockets_(mullStick, 0, 0, 0, 15), 3);
    EXPECT_DOUBLE_EQ(VBFRMPRT::sxx_(mullStick, 0, 0, 0, 15), 3.0);   // 1 + 2 (each read as a whole number)
    EXPECT_DOUBLE_EQ(VBFRMPRT::ssx_(mullStick, 0, 0, 0, 15), 3.0);   // the items' Sxx, not their Ssx
    // Without a stick the pockets of a combination address are its own.
    EXPECT_EQ(VBFRMPRT::no_of_pockets_(0, 12003400, 0, 0, 15), 0);
    EXPECT_EQ(VBFRMPRT::FWID_(0, 12003400, 0, 0, 15), 37500);
    // Depths 0 and 0 give 0.
    EXPECT_EQ(VBFRMPRT::fdepth_(0, 56007800, 0, 0, 15), 0);
}

TEST_F(PropertyTables, PocketSideRules)
{
    const std::int32_t mull = code(INTERIOR_VERTICAL), horiz = code(INTERIOR_HORIZONTAL);
    MetalPartTable = record(mull, 0, mull, 0, 4, {{9, "5000"}, {25, "7000"}}) +
                     record(horiz, 0, horiz, 0, 5, {{9, "6000"}, {25, "0"}});
    const std::int32_t v = stickOf(INTERIOR_VERTICAL), h = stickOf(INTERIOR_HORIZONTAL);
    struct Case {
        const char* what;
        std::int32_t stick, side, expected;
    };
    const Case cases[] = {
        {"side 0 is the primary pocket", v, 0, 5000},
        {"vertical side 1 takes the secondary pocket", v, 1, 7000},
        {"vertical side 2 keeps the primary", v, 2, 5000},
        {"horizontal side 2 with a secondary of 0 keeps the primary", h, 2, 6000},
        {"horizontal side 1 keeps the primary", h, 1, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::P_POCKET_(c.stick, 0, 0, 0, 15, c.side), c.expected);
    }
    // An address above 100000 always answers the primary pocket.
    StickOutlineX(v, 0) = 100004;
    EXPECT_EQ(VBFRMPRT::P_POCKET_(v, 0, 0, 0, 15, 1), 5000);
}

TEST_F(PropertyTables, FramingWidthCacheAndFallBacks)
{
    const std::int32_t jamb = code(LEFT_JAMB);
    // Part 3 (the jambs) has a table width; part 4 only its catalog width.
    MetalPartTable = record(jamb, 0, jamb, 0, 3, {{3, "17500"}});
    FramingWidthCache.clear();
    std::int32_t none = 0, override = 12345;
    EXPECT_EQ(VBFRMPRT::FR_WID(3, none), 17500);
    EXPECT_EQ(VBFRMPRT::FR_WID(3, override), 17500);   // the first width found stays
    EXPECT_EQ(VBFRMPRT::FR_WID(4, none), 20000);       // 2" from the catalog
    // A combination adds its items' table widths (item 4 has none there).
    EXPECT_EQ(VBFRMPRT::FR_WID(40003, none), 17500);
    // No width anywhere: 0, and nothing is cached for it.
    const std::string before = FramingWidthCache;
    EXPECT_EQ(VBFRMPRT::FR_WID(9990, none), 0);
    EXPECT_EQ(FramingWidthCache, before);

    // An omitted left jamb has width 0 until it is restored.
    FramingWidthCache.clear();
    OmitLeftJamb = 1;
    EXPECT_EQ(VBFRMPRT::FR_WID(3, none), 0);
    OmitLeftJamb = 0;
    EXPECT_EQ(VBFRMPRT::FR_WID(3, none), 17500);

    // The cache goes with the parts and tables.
    CLEAR_FRAME_WORK_DATA(0);
    EXPECT_TRUE(FramingWidthCache.empty());
}

TEST_F(PropertyTables, UpdatesInPlace)
{
    const std::int32_t jamb = code(LEFT_JAMB), stop = code(HEAD);
    MetalPartTable = record(0, 0, 0, 0, 0, {{3, "1"}});
    StopPartTable = record(jamb, 0, stop, 0, 1, {{3, "2"}});
    const std::string stops = StopPartTable;

    // A back-member key without its own record goes to table 1's wildcard
    // record before table 2 is looked at.
    VBFRMPRT::INSERT_VALUE_INTO_TABLE(3, 42, 0, 0, 0, 0, code(SILL));
    EXPECT_EQ(VBFRMPRT::return_value_of(MetalPartTable, 3, 0, code(SILL), 0, 0), 42);
    EXPECT_EQ(StopPartTable, stops);

    // A key ending with chr(253) that has no record writes nothing.
    const std::string metal = MetalPartTable;
    VBFRMPRT::INSERT_VALUE_INTO_TABLE(3, 7, stop, 0, 99, 0, 0);
    EXPECT_EQ(MetalPartTable, metal);
    EXPECT_EQ(StopPartTable, stops);
    // Field number 0 writes nothing.
    VBFRMPRT::INSERT_VALUE_INTO_TABLE(0, 7, stop, 0, 1, 2, 0);
    EXPECT_EQ(StopPartTable, stops);
    // Neither a function nor a back member: nothing.
    VBFRMPRT::INSERT_VALUE_INTO_TABLE(3, 7, 0, 0, 1, 0, 0);
    EXPECT_EQ(StopPartTable, stops);

    // Function and item: the matching record; a field beyond the last one
    // appends empty fields up to it.
    VBFRMPRT::INSERT_VALUE_INTO_TABLE(3, 9, stop, 0, 1, 2, 0);
    VBFRMPRT::INSERT_VALUE_INTO_TABLE(20, 11, stop, 0, 1, 2, 0);
    EXPECT_EQ(VBFRMPRT::TABLE_VALUE_FOUND(0, 1, stop, 0, 3, 2), 9);
    EXPECT_EQ(VBFRMPRT::TABLE_VALUE_FOUND(0, 1, stop, 0, 20, 2), 11);
    EXPECT_EQ(StopPartTable, record(jamb, 0, stop, 0, 1, {{3, "9"}, {20, "11"}}));
}

TEST_F(PropertyTables, WholeRecordReaders)
{
    const std::int32_t female = code(FEMALE_VERTICAL), jamb = code(LEFT_JAMB);
    const std::string femaleRecord = record(female, 0, female, 0, 8, {{3, "25000"}});
    MetalPartTable = record(jamb, 0, jamb, 0, 3, {{3, "20000"}}) + femaleRecord + record(0, 0, 0, 0, 77, {{3, "5"}});

    std::string properties;
    VBFRMPRT::GENERATE_PROPERTIES_OF(1, code(INTERIOR_VERTICAL), 0, properties);
    EXPECT_EQ(properties, femaleRecord.substr(5, femaleRecord.size() - 6));
    EXPECT_EQ(VBGENIN::FIELD_OF(properties, 3, std::string(1, C250)), "25000");
    VBFRMPRT::GENERATE_PROPERTIES_OF(1, code(SILL), 0, properties);   // the wildcard record
    EXPECT_EQ(VBGENIN::FIELD_OF(properties, 3, std::string(1, C250)), "5");
    VBFRMPRT::GENERATE_PROPERTIES_OF(2, code(SILL), 0, properties);
    EXPECT_EQ(properties, "");
    VBFRMPRT::GENERATE_PROPERTIES_OF(13, code(SILL), 0, properties);
    EXPECT_EQ(properties, "");

    EXPECT_EQ(VBFRMPRT::return_value_of(MetalPartTable, 3, 0, 0, 0, 8), 25000);
    EXPECT_EQ(VBFRMPRT::return_value_of(MetalPartTable, 3, 0, jamb, 0, 0), 20000);
    EXPECT_EQ(VBFRMPRT::return_value_of(MetalPartTable, 3, 0, code(HEAD), 0, 0), 5);
    EXPECT_EQ(VBFRMPRT::return_value_of(StopPartTable, 3, 0, code(HEAD), 0, 0), 0);

    EXPECT_EQ(VBFRMPRT::COMPANION_O4_OF_STICK(stickOf(LEFT_JAMB), MetalPartTable), 3);
    EXPECT_EQ(VBFRMPRT::COMPANION_O4_OF_STICK(stickOf(HEAD), MetalPartTable), 77);   // the wildcard record's
    EXPECT_EQ(VBFRMPRT::COMPANION_O4_OF_STICK(stickOf(HEAD), StopPartTable), 0);

    std::string copy = "x";
    VBFRMPRT::ASSIGN_TABLE(1, copy);
    EXPECT_EQ(copy, MetalPartTable);
    VBFRMPRT::ASSIGN_TABLE(13, copy);
    EXPECT_EQ(copy, "");
}

// Every stick of the 3-by-2 grid answers its part, framing width, depth and
// length: the part from the frame's part list, the width from the catalog
// (2" members), the depth from the back-member records of table 1.
TEST_F(PropertyTables, EveryGridStickAnswersItsPart)
{
    struct Member {
        NamedFunction function;
        std::int32_t o4;
        const char* depth;
    };
    const Member members[] = {{HEAD, 1, "45000"},
                              {SILL, 2, "45000"},
                              {LEFT_JAMB, 3, "45000"},
                              {RIGHT_JAMB, 3, "45000"},
                              {INTERIOR_VERTICAL, 4, "60000"},
                              {INTERIOR_HORIZONTAL, 5, "50000"}};
    MetalPartTable.clear();
    for (const Member& m : members)
        MetalPartTable += record(code(m.function), 0, code(m.function), 0, m.o4, {{4, m.depth}});
    struct Case {
        std::int32_t stick;
        NamedFunction function;
        std::int32_t o4, depth, length;
    };
    const Case cases[] = {
        {1, LEFT_JAMB, 3, 45000, 960000},
        {2, INTERIOR_VERTICAL, 4, 60000, 960000},
        {3, INTERIOR_VERTICAL, 4, 60000, 960000},
        {4, RIGHT_JAMB, 3, 45000, 960000},
        {5, SILL, 2, 45000, 373333},
        {6, INTERIOR_HORIZONTAL, 5, 50000, 373333},
        {7, HEAD, 1, 45000, 373333},
        {8, SILL, 2, 45000, 373333},
        {9, INTERIOR_HORIZONTAL, 5, 50000, 373333},
        {10, HEAD, 1, 45000, 373333},
        {11, SILL, 2, 45000, 373334},
        {12, INTERIOR_HORIZONTAL, 5, 50000, 373334},
        {13, HEAD, 1, 45000, 373334},
    };
    std::int32_t none = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("stick " + std::to_string(c.stick));
        EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(c.stick), code(c.function));
        EXPECT_EQ(VBFRMPRT::PART_NO_(code(c.function), 0), c.o4);
        EXPECT_EQ(StickOutlineX(c.stick, 0), c.o4);
        EXPECT_EQ(VBFRMPRT::FR_WID(StickOutlineX(c.stick, 0), none), 20000);
        EXPECT_EQ(VBFRMPRT::FWID_(c.stick, 0, 0, 0, 15), 0);   // no width in the records: the catalog's
        EXPECT_EQ(VBFRMPRT::fdepth_(c.stick, 0, 0, 0, 15), c.depth);
        EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(c.stick), c.length);
    }
}

}   // namespace
