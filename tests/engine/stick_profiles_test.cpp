#include "grid_queries.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;

class StickProfiles : public enginetest::GridQueryTest {
protected:
    // Part 77 is 30000 wide (through the framing-width cache).
    static void widePart()
    {
        std::string address, w;
        VBGENIN::ENCODE_4(77, address);
        VBGENIN::ENCODE_3(30000, w);
        FramingWidthCache += address.substr(0, 4) + static_cast<char>(250) + w.substr(0, 3);
    }
};

TEST_F(StickProfiles, SideOfAnOutlinePoint)
{
    struct Case {
        const char* what;
        std::int32_t x, y, wp, expected;
    };
    const Case cases[] = {
        {"point 1", 0, 0, 1, 1},
        {"point 2", 0, 0, 2, 1},
        {"point 3", 0, 0, 3, 2},
        {"point 4", 0, 0, 4, 2},
        {"beyond the outline", 0, 0, 5, 0},
        {"just outside the middle of side 2", 413340, 480000, 0, 2},
        {"just outside the middle of side 1", 393330, 480000, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::SIDE_(2, c.x, c.y, 0, c.wp), c.expected);
    }
}

TEST_F(StickProfiles, ProfileRebuiltFromItsSide)
{
    widePart();
    StickOutlineX(6, 0) = 77;
    VBFRMPRT::SET_PROFILE_OF_STICK(6);   // side 1 (the top) kept
    EXPECT_EQ(StickOutlineY(6, 99), 490001);
    EXPECT_EQ(StickOutlineY(6, 98), 460001);
    EXPECT_EQ(StickAttributeTable(6, STK_ORIENT), 0);
    EXPECT_EQ(StickAttributeTable(6, STK_NR), 2);
    EXPECT_EQ(StickAttributeTable(6, STK_NL), 2);
    EXPECT_EQ(StickOutlineX(6, 100), 4);

    StickOutlineX(9, 0) = 77;
    StickAttributeTable(9, STK_PERIM_SIDE) = 2;
    VBFRMPRT::SET_PROFILE_OF_STICK(9);   // side 2 (the bottom) kept
    EXPECT_EQ(StickOutlineY(9, 98), 470001);
    EXPECT_EQ(StickOutlineY(9, 99), 500001);

    StickOutlineX(2, 0) = 77;
    VBFRMPRT::SET_PROFILE_OF_STICK(2);
    EXPECT_EQ(StickAttributeTable(2, STK_ORIENT), 1);
    EXPECT_EQ(StickOutlineX(2, 98), 393334);
    EXPECT_EQ(StickOutlineX(2, 99), 423334);
}

TEST_F(StickProfiles, ArcOnTheFirstSideMakesTheStickCurved)
{
    // Stick 14: side 1 an arc through (100000, 100000), (200000, 150000),
    // (300000, 100000), three points a side.
    addStick(
        14, 6,
        {{-100000, 100000}, {200000, 150000}, {300000, 100000}, {300000, 80000}, {200000, 130000}, {100000, 80000}}, 2);
    VBFRMPRT::SET_PROFILE_OF_STICK(14);
    EXPECT_EQ(StickAttributeTable(14, STK_ORIENT), 3);
}

}   // namespace
