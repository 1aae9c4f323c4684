// Making room for a moved member: the free members beside it, their
// re-spacing inside a range, and the translation that moves them.
#include "small_frame.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBUTILS.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using namespace frame_state;
using enginetest::SmallFrameTest;

std::string ids(std::initializer_list<std::int32_t> sticks)
{
    std::string out;
    for (std::int32_t k : sticks) {
        std::string t;
        VBGENIN::ENCODE_2(k, t);
        out += t.substr(2, 2);
    }
    return out;
}

// Verticals: jambs 1 (x 1) and 2 (x 1180000) fixed in x, mullions 3, 4 and 5
// at 300000, 500000 and 800000.  Horizontals: sill 6 (top 20001) and head 7
// (top 960000) fixed in y, 8 and 9 with their tops at 300000 and 500000.
class FreeMembers : public enginetest::LaidOutFrameTest<FreeMembers> {
public:
    static void build()
    {
        emptyFrame();
        add({1, true, 1, 1, 0, 960000});
        add({2, true, 1180000, 1, 0, 960000});
        add({3, true, 300000, 20001, 0, 940000});
        add({4, true, 500000, 20001, 0, 940000});
        add({5, true, 800000, 20001, 0, 940000});
        add({6, false, 20001, 0, 1180000, 20001});
        add({7, false, 20001, 0, 1180000, 960000});
        add({8, false, 20001, 0, 1180000, 300000});
        add({9, false, 20001, 0, 1180000, 500000});
        VBFACEMM::stick_index_(1, STK_FIXED_X, 1);
        VBFACEMM::stick_index_(2, STK_FIXED_X, 1180000);
        VBFACEMM::stick_index_(6, STK_FIXED_Y, 20001);
        VBFACEMM::stick_index_(7, STK_FIXED_Y, 960000);
        MaxStickLevel = 1;
        MaximumFramingWidth = 20000;
    }
};

TEST_F(FreeMembers, TheFreeMembersBesideAStickUpToTheNextHeldOne)
{
    struct Case {
        const char* what;
        void (*find)(std::int32_t, std::string&, std::int32_t&, std::int32_t);
        std::int32_t stick;
        std::string list;
        std::int32_t limit;
    };
    const Case cases[] = {
        {"left of 5", VBUTILS::find_all_verticals_left_of, 5, ids({4, 3}), 20001},
        {"right of 3", VBUTILS::find_all_verticals_right_of, 3, ids({4, 5}), 1180000},
        {"left of 3", VBUTILS::find_all_verticals_left_of, 3, "", 20001},
        {"above 8", VBUTILS::find_all_horizontals_above, 8, ids({9}), 940000},
        {"below 9", VBUTILS::find_all_horizontals_below, 9, ids({8}), 20001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string list = "x";
        std::int32_t limit = -1;
        c.find(c.stick, list, limit, -1);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(limit, c.limit);
    }
    // Members above the level asked are passed over.
    VBFACEMM::stick_index_(4, STK_LEVEL, 3);
    std::string list;
    std::int32_t limit = 0;
    VBUTILS::find_all_verticals_left_of(5, list, limit, 1);
    EXPECT_EQ(list, ids({3}));
}

TEST_F(FreeMembers, StackingInARange)
{
    struct Case {
        const char* what;
        std::function<void()> stack;
        std::int32_t x3, x4;   // first-point x of mullions 3 and 4 afterwards
    };
    const Case cases[] = {
        {"from the left: the outermost within an inch of the end",
         [] {
             std::string list = ids({4, 3});
             VBFRMSUP::STACK_STICKS_LEFT(20001, 505000, list);
         },
         158334, 306667},
        {"from the left: well inside the range nothing moves",
         [] {
             std::string list = ids({3, 4});
             VBFRMSUP::STACK_STICKS_LEFT(20001, 520000, list);
         },
         300000, 500000},
        {"from the left: at least an inch apart",
         [] {
             std::string list = ids({3, 4});
             VBFRMSUP::STACK_STICKS_LEFT(400000, 460000, list);
         },
         400000, 410000},
        {"from the left past a combination face",
         [] {
             MaxComboFaceWidth = 20000;
             std::string list = ids({3});
             VBFRMSUP::STACK_STICKS_LEFT(0, 300000, list);
         },
         20000 + (300000 - 30000 - 20000) / 2, 500000},
        {"from the right",
         [] {
             add({3, true, 100000, 20001, 0, 940000});
             add({4, true, 200000, 20001, 0, 940000});
             VBFRMSUP::STACK_STICKS_right(100000, 400000, ids({3, 4}));
         },
         236668, 323334},
        {"equal keys: the later one in the list comes first",
         [] {
             add({4, true, 300000, 20001, 0, 940000});
             std::string list = ids({3, 4});
             VBFRMSUP::STACK_STICKS_LEFT(20001, 305000, list);
         },
         20001 + 2 * 81666 - 10000, 20001 + 81666 - 10000},   // pitch (305000 - 20001 - 40000) / 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        c.stack();
        EXPECT_EQ(StickOutlineX(3, 1), c.x3);
        EXPECT_EQ(StickOutlineX(4, 1), c.x4);
    }
}

TEST_F(FreeMembers, RespacingForAMove)
{
    struct Case {
        const char* what;
        std::function<std::int32_t()> move;
        std::int32_t flag;
        std::int32_t stick, coordinate;   // first-point x (vertical) or y of a re-spaced member
    };
    const Case cases[] = {
        {"no free verticals to the left",
         [] {
             std::int32_t flag = -1;
             vb_grsup::reposition_free_verticals_left(3, 250000, 0, flag, -1);
             return flag;
         },
         1, 3, 300000},
        {"right of a point below the largest framing width: no search",
         [] {
             std::int32_t flag = -1;
             vb_grsup::reposition_free_verticals_right(5, 19999, 0, flag, -1);
             return flag;
         },
         0, 5, 800000},
        {"a vertical moved right pushes the free ones to the held jamb",
         [] {
             vb_grsup::reposition_verticals(3, 300000, 700000);
             return 1;
         },
         1, 5, 1043334},
        {"a horizontal moved up: the free ones above it from the head down",
         [] {
             vb_grsup::reposition_horizontals(8, 300000, 600000);
             return 1;
         },
         1, 9, 800000},
        {"a horizontal moved down: the free ones below it from the sill up",
         [] {
             vb_grsup::reposition_horizontals(9, 500000, 200000);
             return 1;
         },
         1, 8, 110000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        CurrentStickLevel = 7;
        EXPECT_EQ(c.move(), c.flag);
        const bool vertical = StickAttributeTable(c.stick, STK_ORIENT) == OrientVertical;
        EXPECT_EQ(vertical ? StickOutlineX(c.stick, 1) : StickOutlineY(c.stick, 1), c.coordinate);
        EXPECT_EQ(CurrentStickLevel, 7);
    }
}

TEST_F(FreeMembers, AnInchOfRoomIsNeededBetweenTheLimitAndTheStick)
{
    // A narrow free vertical 4 against jamb 1; stick 5 9,999 or 10,000 units
    // from the jamb's right side.
    for (const auto& [at, flag] : {std::pair{30000, 0}, std::pair{30001, 1}}) {
        SCOPED_TRACE(at);
        build();
        add({4, true, 20001, 20001, 0, 940000, 9999});
        add({5, true, at, 20001, 0, 940000});
        StickAttributeTable(3, STK_LEVEL) = 250;
        std::int32_t got = -1;
        vb_grsup::reposition_free_verticals_left(5, 25000, 0, got, -1);
        EXPECT_EQ(got, flag);
    }
}

TEST_F(FreeMembers, TranslationCarriesFixedPositions)
{
    StickAttributeTable(3, STK_LEFT_END_X) = 300000;
    StickAttributeTable(3, STK_LEFT_END_Y) = 20001;
    VBFRMPRT::STK_TRANSLATE(3, 19, -19);
    EXPECT_EQ(StickOutlineX(3, 1), 300000);
    VBFRMPRT::STK_TRANSLATE(3, 20, 0);
    EXPECT_EQ(StickOutlineX(3, 1), 300020);
    EXPECT_EQ(StickOutlineX(3, 98), 300020);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_END_X), 300020);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_END_Y), 20001);
    EXPECT_EQ(StickAttributeTable(3, STK_RIGHT_END_X), 0);
    VBFRMPRT::STK_TRANSLATE(1, 5000, 100);
    EXPECT_EQ(StickAttributeTable(1, STK_FIXED_X), 5001);
    EXPECT_EQ(StickOutlineY(1, 1), 101);
}

}   // namespace
