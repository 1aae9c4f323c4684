#include "demo_frame_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace frame_state;
using namespace VBGEOUT1;
using VBFRMPRT::packedCode;
using VBFRMPRT::packedO4;

const char C250 = static_cast<char>(250);

std::string entry(std::int32_t function, int group, std::int32_t o4)
{
    return packedCode(function) + static_cast<char>(group) + packedO4(o4);
}

std::int32_t code(NamedFunction f)
{
    return FunctionCode(f);
}

// A list of made-up functions 100, 101, ... each holding one of the numbers.
std::string listOf(const std::vector<std::int32_t>& o4s)
{
    std::string list;
    std::int32_t f = 100;
    for (std::int32_t o : o4s) list += entry(f++, 0, o);
    return list;
}

class PartNumbers : public enginetest::DemoFrameTest {
protected:
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        PartListOfFrame.clear();
    }
};

TEST_F(PartNumbers, QueriesOnTheList)
{
    EXPECT_EQ(VBFRMPRT::PART_NO_(code(HEAD), 0), 0);
    EXPECT_EQ(VBFRMPRT::part_id_(0, 1), 0);
    PartListOfFrame = entry(code(HEAD), 0, 1) + entry(code(SILL), 0, 2) + entry(code(HEAD), 4, 7);
    VBFRMPRT::COPY_PART(code(SILL), 0, code(HEAD), 0, 0);        // a second sill entry, the head's part
    VBFRMPRT::COPY_PART(code(MISC), 0, code(LEFT_JAMB), 0, 0);   // source not in the list
    EXPECT_EQ(PartListOfFrame.substr(24), entry(code(SILL), 0, 1) + entry(code(MISC), 0, 0));
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"function and door group", VBFRMPRT::PART_NO_(code(HEAD), 0), 1},
        {"door group tells entries apart", VBFRMPRT::PART_NO_(code(HEAD), 4), 7},
        {"the earlier of two entries wins", VBFRMPRT::PART_NO_(code(SILL), 0), 2},
        {"code 0", VBFRMPRT::PART_NO_(0, 0), 0},
        {"part id of an item address", VBFRMPRT::part_id_(0, 7), 3},
        {"first entry of a shared address", VBFRMPRT::part_id_(0, 1), 1},
        {"address not listed", VBFRMPRT::part_id_(0, 99), 0},
        {"item of part id", VBFRMPRT::part_id_o4(3), 7},
        {"part id 0", VBFRMPRT::part_id_o4(0), 0},
        {"part id beyond the last entry", VBFRMPRT::part_id_o4(6), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    // A stick's own part when no address is given.
    SizeStickArrays(10);
    StickOutlineX(2, 0) = 2;
    EXPECT_EQ(VBFRMPRT::part_id_(2, 0), 2);
}

TEST_F(PartNumbers, UtilityNumbersWalkDownToAFreeOne)
{
    std::vector<std::int32_t> allOdd;
    for (std::int32_t o = 9999; o >= 9701; o -= 2) allOdd.push_back(o);
    std::vector<std::int32_t> allOddAnd9699 = allOdd;
    allOddAnd9699.push_back(9699);
    struct Case {
        const char* what;
        std::vector<std::int32_t> taken;
        std::int32_t requested, expected;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, 9999, 9999},
        {"free number", {9997}, 9999, 9999},
        {"odd numbers taken", {9999, 9997, 9995}, 9999, 9993},
        {"an even number shifts the walk", {9999, 9998}, 9999, 9996},
        {"every odd utility number taken", allOdd, 9999, 9699},
        {"a catalog address is shared", {512}, 512, 512},
        {"a combination is shared", {50007}, 50007, 50007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartListOfFrame = listOf(c.taken);
        const std::string before = PartListOfFrame;
        std::int32_t o4 = c.requested;
        EXPECT_EQ(VBFRMPRT::aSsign_A_part_no(o4, 50, 0), c.expected);
        EXPECT_EQ(o4, c.expected);
        EXPECT_EQ(PartListOfFrame, before + entry(50, 0, c.expected));
    }
    // No number left: a clear error, the list unchanged.
    PartListOfFrame = listOf(allOddAnd9699);
    const std::string before = PartListOfFrame;
    std::int32_t o4 = 9999;
    EXPECT_EQ(testsupport::errorOf([&] { VBFRMPRT::aSsign_A_part_no(o4, 50, 0); }), 6);
    EXPECT_EQ(PartListOfFrame, before);
}

TEST_F(PartNumbers, EntriesAreAddedOrReplaced)
{
    PartListOfFrame = entry(50, 0, 512) + entry(60, 2, 300);
    std::int32_t o4 = 512;
    VBFRMPRT::aSsign_A_part_no(o4, 50, 0);   // the entry is there: nothing changes
    EXPECT_EQ(PartListOfFrame, entry(50, 0, 512) + entry(60, 2, 300));
    o4 = 301;
    VBFRMPRT::aSsign_A_part_no(o4, -60, 2);   // replaced in place
    EXPECT_EQ(PartListOfFrame, entry(50, 0, 512) + entry(60, 2, 301));
    o4 = 302;
    VBFRMPRT::aSsign_A_part_no(o4, -60, 3);   // no entry for door group 3: appended
    EXPECT_EQ(PartListOfFrame.substr(16), entry(60, 3, 302));
    o4 = 303;
    VBFRMPRT::aSsign_A_part_no(o4, 50, 0);   // another address for the function: appended
    EXPECT_EQ(PartListOfFrame.substr(24), entry(50, 0, 303));
    EXPECT_EQ(VBFRMPRT::PART_NO_(50, 0), 512);
}

TEST_F(PartNumbers, AssemblyEntries)
{
    FrameAssemblyList = std::string(1, static_cast<char>(254));
    std::string o4Text;
    VBGENIN::ENCODE_4(300, o4Text);
    EXPECT_EQ(VBFRMPRT::IS_ASSEMBLY_(o4Text.substr(2, 2)), 0);
    FrameAssemblyList += o4Text.substr(2, 2) + static_cast<char>(252) + "DATA" + static_cast<char>(254);
    VBGENIN::ENCODE_4(400, o4Text);
    FrameAssemblyList += o4Text.substr(2, 2) + static_cast<char>(252) + "MORE" + static_cast<char>(254);
    EXPECT_EQ(VBFRMPRT::IS_ASSEMBLY_(o4Text.substr(2, 2)), 9);
}

// ---- registration -----------------------------------------------------------------------

std::string fieldOf(const std::string& table, int n)
{
    return VBGENIN::FIELD_OF(table.substr(0, table.find(static_cast<char>(255))), n, std::string(1, C250));
}

TEST_F(PartNumbers, RegistrationWritesEntryRecordAndAssembly)
{
    FrameAssemblyList = std::string(1, static_cast<char>(254));
    VBFRMPRT::PartValues v;
    v.catalogFunction = 1;
    v.unitOfMeasure = 3;
    v.framingWidth = 20000;
    v.depth = 45000;
    v.pockets = 1;
    v.primaryPocket = 5000;
    v.secondaryPocket = 6000;
    v.maxLength = 2880000;
    v.sxx = 1.25;
    v.undercut = 7;
    std::string table;
    std::int32_t o4 = 512, p1 = 0, p2 = 0;
    VBFRMPRT::aSsign_part_no(code(HEAD), o4, v, table, 1, "ASM", 0, p1, p2);
    EXPECT_EQ(PartListOfFrame, entry(code(HEAD), 0, 512));
    EXPECT_EQ(table.substr(0, 15), packedCode(code(HEAD)) + '\0' + static_cast<char>(251) + packedCode(code(HEAD)) +
                                       '\0' + static_cast<char>(252) + packedO4(512) + static_cast<char>(253));
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER(table, 250), 30);
    struct Case {
        int field;
        const char* expected;
    };
    const Case fields[] = {{3, "20000"}, {4, "45000"}, {5, "2880000"}, {6, ""},  {8, "1"}, {9, "5000"},
                           {11, "1"},    {12, "3"},    {14, "1.25"},   {15, ""}, {25, ""}, {30, ""}};
    for (const Case& c : fields) {
        SCOPED_TRACE("field " + std::to_string(c.field));
        EXPECT_EQ(fieldOf(table, c.field), c.expected);
    }
    std::string o4Text;
    VBGENIN::ENCODE_4(512, o4Text);
    EXPECT_EQ(FrameAssemblyList, std::string(1, static_cast<char>(254)) + o4Text.substr(2, 2) + static_cast<char>(252) +
                                     "ASM" + static_cast<char>(254));

    // Registering again with other values: the record keeps its values, the
    // assembly entry stays single.
    const std::string kept = table;
    v.framingWidth = 99999;
    VBFRMPRT::aSsign_part_no(code(HEAD), o4, v, table, 1, "ASM", 0, p1, p2);
    EXPECT_EQ(table, kept);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER(FrameAssemblyList, 252), 1);

    // Two pockets write the secondary pocket too.
    v.pockets = 2;
    std::int32_t other = 513;
    std::string second;
    VBFRMPRT::aSsign_part_no(code(SILL), other, v, second, 1, "", 0, p1, p2);
    EXPECT_EQ(fieldOf(second, 25), "6000");

    // Function 0 registers nothing.
    const std::string list = PartListOfFrame;
    std::string none;
    std::int32_t zero = 0;
    VBFRMPRT::aSsign_part_no(0, zero, v, none, 1, "X", 0, p1, p2);
    EXPECT_EQ(PartListOfFrame, list);
    EXPECT_EQ(none, "");
}

TEST_F(PartNumbers, RegistrationNumbersPartsWithoutAnAddress)
{
    PartListOfFrame = listOf({9998, 9997});
    VBFRMPRT::PartValues v;
    std::string table;
    std::int32_t o4 = 0, p1 = 0, p2 = 0;
    VBFRMPRT::aSsign_part_no(code(HEAD), o4, v, table, 1, "", 0, p1, p2);
    EXPECT_EQ(o4, 9996);
    // The function's own entry is used once it has one.
    std::int32_t again = 0;
    VBFRMPRT::aSsign_part_no(code(HEAD), again, v, table, 1, "", 0, p1, p2);
    EXPECT_EQ(again, 9996);
    EXPECT_EQ(PartListOfFrame.size(), 24u);
}

TEST_F(PartNumbers, AnUnfilledListIsEmptiedWithoutTouchingTheFrame)
{
    PartListOfFrame = std::string(16, '\0');
    StickRecordString = "records";
    MetalPartTable = "table";
    VBFRMPRT::PartValues v;
    std::string table;
    std::int32_t o4 = 512, p1 = 0, p2 = 0;
    VBFRMPRT::aSsign_part_no(code(HEAD), o4, v, table, 1, "", 0, p1, p2);
    EXPECT_EQ(PartListOfFrame, entry(code(HEAD), 0, 512));
    EXPECT_EQ(StickRecordString, "records");
    EXPECT_EQ(MetalPartTable, "table");
}

TEST_F(PartNumbers, CombinationTakesItsItemsValues)
{
    const auto item = [](std::int32_t o4, const char* width, const char* depth, const char* pockets,
                         const char* pocket) {
        std::string r = std::string(4, '\0') + static_cast<char>(251) + std::string(4, '\0') + static_cast<char>(252) +
                        packedO4(o4) + static_cast<char>(253) + C250;
        const std::vector<std::string> fields = {"", width, depth, "", "", "", pockets, pocket};
        for (const std::string& f : fields) r += f + C250;
        return r + static_cast<char>(255);
    };
    MetalPartTable = item(5, "20000", "45000", "1", "5000") + item(7, "17500", "50000", "1", "6000");
    MaximumFramingWidth = 20000;
    VBFRMPRT::PartValues v;
    v.framingWidth = 1;   // not used for a combination
    std::string table;
    std::int32_t o4 = 50007, p1 = 0, p2 = 0;
    VBFRMPRT::aSsign_part_no(-code(INTERIOR_VERTICAL), o4, v, table, 1, "", 0, p1, p2);
    EXPECT_EQ(fieldOf(table, 3), "37500");
    EXPECT_EQ(fieldOf(table, 4), "50000");
    EXPECT_EQ(fieldOf(table, 8), "2");
    EXPECT_EQ(fieldOf(table, 9), "6000");
    EXPECT_EQ(MaximumFramingWidth, 37500);
    // A pocket override wins.
    std::string overridden;
    std::int32_t again = 50007;
    p1 = 4000;
    VBFRMPRT::aSsign_part_no(-code(INTERIOR_HORIZONTAL), again, v, overridden, 1, "", 0, p1, p2);
    EXPECT_EQ(fieldOf(overridden, 9), "4000");
}

TEST_F(PartNumbers, UtilityPartsAndMadeUpParts)
{
    VBFRMPRT::PartValues v;
    v.framingWidth = 3000;
    // Face members are kept only once the table holds three records.
    FaceMemberPartTable.clear();
    VBFRMPRT::aSsign_UTILITY_part_no(code(HEAD), 600, v, 4, "", 0);
    EXPECT_EQ(FaceMemberPartTable, "");
    EXPECT_EQ(VBFRMPRT::PART_NO_(code(HEAD), 0), 600);
    VBFRMPRT::aSsign_UTILITY_part_no(code(HEAD), 600, v, 2, "", 0);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER(StopPartTable, 255), 1);
    // A table id outside 1..12 lists the part and stores no table.
    VBFRMPRT::aSsign_UTILITY_part_no(code(SILL), 601, v, 13, "", 0);
    EXPECT_EQ(VBFRMPRT::PART_NO_(code(SILL), 0), 601);
    // Function 0 takes the general function of the kind.
    VBFRMPRT::aSsign_UTILITY_part_no(0, 602, v, 12, "", 0);
    EXPECT_EQ(VBFRMPRT::part_id_o4(3), 602);
    EXPECT_EQ(VBFRMPRT::PART_NO_(VBFRMPRT::PART_FUNCTION_("HARDWARE", 1), 0), 602);

    // A made-up part: 9999 and one inch wide.
    std::int32_t o4 = 0;
    VBFRMPRT::PartValues made;
    made.framingWidth = -1;
    const std::int32_t misc = code(LEFT_JAMB);
    ASSERT_GT(misc, 0);
    VBFRMPRT::CREATE_A_NEW_PART(o4, misc, 0, made, "");
    EXPECT_EQ(o4, 9999);
    EXPECT_EQ(VBFRMPRT::TABLE_VALUE_FOUND(0, 9999, 0, 0, VBFRMPRT::FieldFramingWidth, 1), 10000);
    EXPECT_EQ(VBFRMPRT::TABLE_VALUE_FOUND(0, 9999, 0, 0, VBFRMPRT::FieldCatalogFunction, 1), 1);
    // The next one walks down.
    std::int32_t next = 0;
    VBFRMPRT::CREATE_A_NEW_PART(next, misc, 7, made, "");
    EXPECT_EQ(next, 9997);
}

}   // namespace
