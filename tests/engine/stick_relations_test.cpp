// Fixed and relative sticks, levels, butts and mitres of small frames.
#include "record_bytes.h"
#include "small_frame.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRQUEN.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>

namespace {

using namespace frame_state;
using namespace vb_grsup;
using VBGEOUT1::NamedFunction;

std::string id2(std::int32_t k)
{
    return enginetest::packedDigits(k, 2);
}

// A 120" x 96" frame: left jamb 1, right jamb 2, sill 3, head 4, mullions 5
// and 6 and a horizontal 7.
class Relations : public enginetest::SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        buildFrame();
    }
    static void buildFrame()
    {
        emptyFrame();
        using VBGEOUT1::HEAD, VBGEOUT1::SILL, VBGEOUT1::LEFT_JAMB, VBGEOUT1::RIGHT_JAMB, VBGEOUT1::INTERIOR_VERTICAL,
            VBGEOUT1::INTERIOR_HORIZONTAL;
        add({1, true, 1, 1, 0, 960001, 20000, 0, LEFT_JAMB});
        add({2, true, 1180001, 1, 0, 960001, 20000, 0, RIGHT_JAMB});
        add({3, false, 20001, 0, 1180001, 20001, 20000, 1, SILL});
        add({4, false, 20001, 0, 1180001, 960001, 20000, 1, HEAD});
        add({5, true, 400001, 20001, 0, 940001, 20000, 1, INTERIOR_VERTICAL});
        add({6, true, 800001, 20001, 0, 940001, 20000, 1, INTERIOR_VERTICAL});
        add({7, false, 20001, 0, 400001, 480001, 20000, 1, INTERIOR_HORIZONTAL});
    }
    static void flagFixed(std::int32_t s) { SetRecordChar(s, RecFixed, 1); }
};

TEST_F(Relations, WhichStickHoldsAStick)
{
    flagFixed(5);   // held by its flag alone
    EXPECT_EQ(fixed_(5, 0, 0), 5);
    EXPECT_EQ(fixed_(5, 1, 0), 0);   // no fixed x and no control stick
    EXPECT_EQ(fixed_(6, 0, 0), 0);

    // 6 relative to 5 in x: the question passes on when it asks about x.
    SetRecordChar(5, RecFixed, 0);
    link(6, 5, 400000, 0);
    VBFACEMM::stick_index_(5, STK_FIXED_X, 400001);   // 5 fixed in x
    EXPECT_EQ(fixed_(6, 1, 0), 5);
    EXPECT_EQ(fixed_(6, 0, 1), 0);   // not related in y
    EXPECT_EQ(fixed_(6, 1, 1), 5);
    EXPECT_EQ(fixed_(6, 0, 0), 5);
    EXPECT_EQ(fixed_(-6, 1, 0), 0);   // this stick alone
    EXPECT_EQ(fixed_(-5, 1, 0), 5);

    StickRecordString.clear();
    EXPECT_EQ(fixed_(6, 1, 0), 0);
}

TEST_F(Relations, PairsAndLoopsOfLinksEnd)
{
    // A pair: 5 and 6 name each other.
    link(5, 6, 1, 0);
    link(6, 5, 1, 0);
    EXPECT_EQ(control_stick_of_(5), 5);
    EXPECT_EQ(control_stick_of_(6), 6);
    EXPECT_EQ(fixed_(5, 0, 0), 0);

    // A loop of three: 5 -> 6 -> 7 -> 5; and 1 relative to 5.
    link(6, 7, 1, 0);
    link(7, 5, 1, 0);
    link(1, 5, 1, 0);
    EXPECT_EQ(control_stick_of_(1), 5);   // the first stick of the loop met
    EXPECT_EQ(control_stick_of_(6), 6);
    EXPECT_EQ(fixed_(1, 1, 0), 0);
    flagFixed(7);
    EXPECT_EQ(fixed_(5, 0, 0), 7);
    EXPECT_EQ(fixed_(5, 1, 1), 0);   // 7 holds no coordinate: round the loop once, then 0
    SetRecordChar(7, RecFixed, 0);
    release_fixed_stick(1, 0);   // goes round the loop once, freeing each
    for (std::int32_t k : {1, 5, 6, 7}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StickAttributeTable(k, STK_CONTROL), 0);
        EXPECT_EQ(RecordChar(k, RecControl) + RecordChar(k, RecControl + 1), 0);
    }
}

TEST_F(Relations, LinkingAndFixing)
{
    // Equal x: the offset is stored as 1; y left alone.
    StickAttributeTable(7, STK_REL_Y) = 0;
    MAKE_STICK_RELATIVE(3, 7, -2, -1);
    EXPECT_EQ(StickAttributeTable(7, STK_REL_X), 1);
    EXPECT_EQ(StickAttributeTable(7, STK_REL_Y), 0);
    MAKE_STICK_RELATIVE(1, 3, -2, -2);
    EXPECT_EQ(StickAttributeTable(3, STK_CONTROL), 1);
    EXPECT_EQ(StickAttributeTable(3, STK_REL_X), 20000);
    EXPECT_EQ(StickAttributeTable(3, STK_REL_Y), 20000);
    EXPECT_EQ(RecordChar(3, RecControl + 1), 1);

    struct Case {
        std::int32_t x, y;
        std::int32_t fixedX, fixedY;
    };
    const Case cases[] = {
        {0, -1, 1, 0},                       // at least 1
        {5000000, -1, 1200000 - 20000, 0},   // within the frame less the stick's width
        {-1, 5000000, 0, 5000000},           // y has no upper bound
        {-1, 10, 0, 20001},                  // at least the width + 1
        {-2, -2, 800001, 20001},             // where it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        StickAttributeTable(6, STK_FIXED_X) = StickAttributeTable(6, STK_FIXED_Y) = 0;
        SetRecordChar(6, RecFixed, 0);
        add({6, true, 800001, 20001, 0, 940001, 20000, 1, VBGEOUT1::INTERIOR_VERTICAL});
        fix_stick(6, c.x, c.y);
        EXPECT_EQ(RecordChar(6, RecFixed), 1);
        EXPECT_EQ(StickAttributeTable(6, STK_FIXED_X), c.fixedX);
        EXPECT_EQ(StickAttributeTable(6, STK_FIXED_Y), c.fixedY);
        if (c.fixedX > 0) {
            EXPECT_EQ(StickOutlineX(6, 1), c.fixedX);   // the stick moved there
        }
    }
}

TEST_F(Relations, FixingARelativeStickFixesItsControlStick)
{
    link(6, 5, 400000, 0);
    fix_stick(6, 500001, 300000);
    EXPECT_EQ(StickAttributeTable(5, STK_FIXED_X), 500001);
    EXPECT_EQ(StickAttributeTable(5, STK_FIXED_Y), 0);   // y not applied
    EXPECT_EQ(StickAttributeTable(6, STK_FIXED_Y), 0);
    EXPECT_EQ(RecordChar(6, RecFixed), 0);
}

TEST_F(Relations, ReleasingSticks)
{
    // A jamb fixed in x at the frame's edge stays fixed.
    VBFACEMM::stick_index_(1, STK_FIXED_X, 1);
    release_fixed_stick(1, 0);
    EXPECT_EQ(StickAttributeTable(1, STK_FIXED_X), 1);
    EXPECT_EQ(RecordChar(1, RecFixed), 1);

    // A chain 5 -> 6 -> 7, 7 fixed in y: this stick only, then the chain.
    link(5, 6, 1, 0);
    link(6, 7, 1, 0);
    VBFACEMM::stick_index_(7, STK_FIXED_Y, 480001);
    release_fixed_stick(5, 1);
    EXPECT_EQ(StickAttributeTable(5, STK_CONTROL), 0);
    EXPECT_EQ(StickAttributeTable(6, STK_CONTROL), 7);
    EXPECT_EQ(StickAttributeTable(7, STK_FIXED_Y), 480001);
    link(5, 6, 1, 0);
    release_fixed_stick(5, 0);
    for (std::int32_t k : {5, 6, 7}) {
        EXPECT_EQ(StickAttributeTable(k, STK_CONTROL), 0);
        EXPECT_EQ(StickAttributeTable(k, STK_FIXED_Y), 0);
        EXPECT_EQ(RecordChar(k, RecFixed), 0);
    }
    release_fixed_stick(0, 0);   // nothing
}

TEST_F(Relations, DominanceOfTwoSticks)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t bottom, top, xOnly, yOnly;
        std::int32_t dominant, relative, err;
    };
    const Case cases[] = {
        {"the one held in x stays", [] { VBFACEMM::stick_index_(6, STK_FIXED_X, 800001); }, 5, 6, 0, 0, 6, 5, 0},
        {"neither held", [] {}, 5, 6, 0, 0, 5, 6, 0},
        {"both held: the lower level",
         [] {
             VBFACEMM::stick_index_(5, STK_FIXED_X, 400001);
             VBFACEMM::stick_index_(6, STK_FIXED_X, 800001);
             VBFACEMM::stick_index_(6, STK_LEVEL, 0);
         },
         5, 6, 0, 0, 6, 5, 0},
        {"equal levels: the perimeter member stays, the other is released",
         [] {
             VBFACEMM::stick_index_(5, STK_FIXED_X, 400001);
             VBFACEMM::stick_index_(2, STK_FIXED_X, 1180001);
             VBFACEMM::stick_index_(2, STK_LEVEL, 1);
         },
         5, 2, 0, 0, 2, 5, 0},
        {"already relative the other way", [] { VBFACEMM::stick_index_(5, STK_CONTROL, 6); }, 5, 6, 0, 0, 6, 5, 0},
        {"the relative one follows a third stick while the dominant one is held",
         [] {
             VBFACEMM::stick_index_(5, STK_FIXED_X, 400001);
             VBFACEMM::stick_index_(2, STK_FIXED_X, 1180001);
             VBFACEMM::stick_index_(6, STK_CONTROL, 2);
             VBFACEMM::stick_index_(6, STK_REL_X, -380000);
         },
         5, 6, 0, 0, 5, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildFrame();
        c.arrange();
        std::int32_t d = -1, r = -1, err = -1;
        determine_dominance(c.bottom, c.top, d, r, err, c.xOnly, c.yOnly);
        EXPECT_EQ(d, c.dominant);
        EXPECT_EQ(r, c.relative);
        EXPECT_EQ(err, c.err);
    }
    // The released stick of the perimeter case is free.
    buildFrame();
    VBFACEMM::stick_index_(5, STK_FIXED_X, 400001);
    VBFACEMM::stick_index_(2, STK_FIXED_X, 1180001);
    VBFACEMM::stick_index_(2, STK_LEVEL, 1);
    std::int32_t d = 0, r = 0, err = 0;
    determine_dominance(5, 2, d, r, err, 0, 0);
    EXPECT_EQ(StickAttributeTable(5, STK_FIXED_X), 0);
    EXPECT_EQ(StickAttributeTable(2, STK_FIXED_X), 1180001);
}

TEST_F(Relations, ARedundantLinkIsReversedWhenNothingElseFollowsIt)
{
    link(6, 5, 400000, 0);
    EXPECT_EQ(VBFRQUEN::redundant_assignment(2, 6), 0);
    EXPECT_EQ(StickAttributeTable(6, STK_CONTROL), 0);
    EXPECT_EQ(StickAttributeTable(5, STK_CONTROL), 6);
    EXPECT_EQ(StickAttributeTable(5, STK_REL_X), -400000);
    // With a further follower of the control stick nothing changes.
    link(7, 5, 0, 100);
    link(1, 5, 1, 0);
    EXPECT_EQ(VBFRQUEN::redundant_assignment(2, 1), 1);
    EXPECT_EQ(StickAttributeTable(1, STK_CONTROL), 5);
    EXPECT_EQ(VBFRQUEN::redundant_assignment(5, 1), 0);   // already the dominant stick's
}

TEST_F(Relations, LevelsAndRecordFlags)
{
    FrameLevel = 1;
    // Panel 1's sticks: levels 1 and 245.
    for (std::int32_t k : {5, 7}) {
        VBFACEMM::stick_index_(k, STK_PANEL, 1);
        VBFACEMM::stick_index_(k, STK_ROW, 1);
    }
    VBFACEMM::stick_index_(7, STK_LEVEL, 245);
    EXPECT_EQ(maximum_stick_level_(0, 1), 1);
    VBFACEMM::stick_index_(7, STK_LEVEL, 3);
    EXPECT_EQ(maximum_stick_level_(0, 1), 3);
    EXPECT_EQ(maximum_stick_level_(1, 1), 3);
    EXPECT_EQ(maximum_stick_level_(2, 1), 1);

    SetRecordChar(6, RecInUse, 0);
    CurrentStickLevel = 9;
    std::string undo;
    SET_STK_LEVEL(6, 4, undo);
    EXPECT_EQ(undo, id2(6) + std::string(1, '\1') + std::string(1, '\0'));
    EXPECT_EQ(RecordChar(6, RecLevel), 4);
    EXPECT_EQ(RecordChar(6, RecInUse), 1);
    EXPECT_EQ(StickAttributeTable(6, STK_LEVEL), 4);
    EXPECT_EQ(CurrentStickLevel, 9);

    VBFACEMM::stick_index_(6, STK_LEVEL, 251);
    EXPECT_EQ(STICK_DELETED(6), 0);
    VBFACEMM::stick_index_(5, STK_LEVEL, 250);
    EXPECT_EQ(STICK_DELETED(5), 1);
    EXPECT_EQ(STICK_IS_PINNED(5), 0);
    EXPECT_EQ(INSERTED_(0), 0);
    EXPECT_EQ(INSERTED_(7), 1);
    EXPECT_EQ(INSERTED_(8), -1);
}

TEST_F(Relations, FirstStickOfAPanel)
{
    FrameLevel = 1;
    for (std::int32_t k : {5, 6, 7}) VBFACEMM::stick_index_(k, STK_PANEL, 2);
    VBFACEMM::stick_index_(5, STK_LEVEL, 3);   // a door member above the frame level
    EXPECT_EQ(STK_ID_OF(2, -1, 1), 6);
    EXPECT_EQ(STK_ID_OF(2, -1, 0), 7);
    EXPECT_EQ(STK_ID_OF(2, 1, 1), -1);
    EXPECT_EQ(STK_ID_OF(9, -1, 1), -1);
    set_all_stick_panels(4, id2(5) + id2(7));
    EXPECT_EQ(RecordChar(5, RecPanel), 4);
    EXPECT_EQ(StickAttributeTable(7, STK_PANEL), 4);
    EXPECT_EQ(STK_ID_OF(2, -1, 0), -1);
}

TEST_F(Relations, ButtsAndMitres)
{
    find_butts();
    // The sill (3) and head (4) butt into the jambs at both ends; mullion 5
    // stands on the sill and under the head.
    struct Butt {
        std::int32_t stick, column, value;
    };
    for (const Butt& b : {Butt{3, STK_LEFT_BUTT_1, 1}, Butt{3, STK_LEFT_BUTT_1_PT, 3}, Butt{3, STK_RIGHT_BUTT_1, 2},
                          Butt{3, STK_RIGHT_BUTT_2_PT, 1}, Butt{5, STK_LEFT_BUTT_1, 3}, Butt{5, STK_LEFT_BUTT_1_PT, 1},
                          Butt{5, STK_RIGHT_BUTT_2, 4}, Butt{5, STK_RIGHT_BUTT_2_PT, 3},
                          // The horizontal 7 matches the mullion 5 at its right end (point 2's x).
                          Butt{7, STK_RIGHT_BUTT_1, 5}})
        EXPECT_EQ(StickAttributeTable(b.stick, b.column), b.value) << b.stick << " column " << b.column;

    // END_BUTT_: both ends must name each other; END1 2 is the left end only.
    StickAttributeTable(1, STK_RIGHT_BUTT_1) = 3;   // as if the jamb's end named the sill
    EXPECT_EQ(END_BUTT_(3, 2, 1, 1), 1);
    EXPECT_EQ(END_BUTT_(3, 1, 1, 1), 0);
    EXPECT_EQ(END_BUTT_(3, 0, 1, 0), 1);
    // Sticks whose corners never come within 60 units never butt.
    StickAttributeTable(6, STK_LEFT_BUTT_1) = 7;
    StickAttributeTable(7, STK_LEFT_BUTT_1) = 6;
    EXPECT_EQ(END_BUTT_(6, 2, 7, 2), 0);

    MitreJointList = id2(4) + '\2' + id2(1) + '\1';
    EXPECT_EQ(MITERED_JOINT(1, 1, 4, 2), 1);
    EXPECT_EQ(MITERED_JOINT(4, 2, 1, 1), 1);
    EXPECT_EQ(MITERED_JOINT(1, 2, 4, 2), 0);
    EXPECT_EQ(MITERED_JOINT(1, 1, 0, 0), 1);
    EXPECT_EQ(MITERED_JOINT(2, 1, 0, 0), 0);
}

TEST_F(Relations, FixedButts)
{
    VBFACEMM::stick_index_(7, STK_RIGHT_BUTTS, 5);
    EXPECT_EQ(FIND_FIXED_BUTTS(5, 7), 1);
    EXPECT_EQ(FIND_FIXED_BUTTS(6, 7), 0);
    FixedButtList = id2(5) + id2(7) + id2(6) + id2(7) + id2(2) + id2(3);
    CLEAR_FIXED_BUTTS();
    EXPECT_EQ(FixedButtList, id2(5) + id2(7));
    VBFACEMM::stick_index_(5, STK_LEVEL, 250);
    CLEAR_FIXED_BUTTS();
    EXPECT_EQ(FixedButtList, "");
}

TEST_F(Relations, DeletedSticksAndNearMissesInTheButtSearch)
{
    // A horizontal of another panel whose right end lies 9 units off the
    // mullion still matches; a deleted horizontal is matched like any other.
    add({8, false, 420001, 0, 800010, 700001, 20000, 250});
    find_butts();
    EXPECT_EQ(StickAttributeTable(8, STK_RIGHT_BUTT_1), 6);
}

TEST_F(Relations, TwoSticksExchangeIdentities)
{
    // Mullions 5 (x 400001, fixed there, 4 points) and 6 (x 800001, a fifth
    // outline point); 7 follows 5; a mitre joins 5 and 6, another 5 and 3.
    VBFACEMM::stick_index_(5, STK_FIXED_X, 400001);
    VBFACEMM::stick_index_(5, STK_LEFT_BUTT_1, 3);
    VBFACEMM::stick_index_(6, STK_RIGHT_BUTT_1, 4);
    VBFACEMM::stick_index_(6, STK_NR, 3);
    VBFACEMM::stick_index_(6, STK_NPTS, 5);
    StickOutlineZ(5, 1) = 55;
    link(7, 5, 0, 100);
    MitreJointList = id2(5) + '\1' + id2(6) + '\2' + id2(5) + '\2' + id2(3) + '\1';
    const std::string record5 = StickRecordString.substr(80, 20), record6 = StickRecordString.substr(100, 20);
    const std::string left5 = LeftEndButtList.substr(24, 6), left6 = LeftEndButtList.substr(30, 6);
    const std::string right5 = RightEndButtList.substr(24, 6), right6 = RightEndButtList.substr(30, 6);

    SWAP_TWO_STICKS(5, 6);

    EXPECT_EQ(MitreJointList, id2(6) + '\1' + id2(5) + '\2' + id2(6) + '\2' + id2(3) + '\1');
    EXPECT_EQ(StickAttributeTable(7, STK_CONTROL), 6);
    EXPECT_EQ(RecordChar(7, RecControl + 1), 6);
    EXPECT_EQ(StickRecordString.substr(80, 20), record6);
    EXPECT_EQ(StickRecordString.substr(100, 20), record5);
    struct Expect {
        std::int32_t stick, x, points, fixedX, leftButt, rightButt;
    };
    // Each stick ends where the other was, with the other's point count and
    // fixed location: no attribute write moves an outline after it is exchanged.
    for (const Expect& e : {Expect{5, 800001, 5, 0, 0, 4}, Expect{6, 400001, 4, 400001, 3, 0}}) {
        SCOPED_TRACE(e.stick);
        EXPECT_EQ(StickOutlineX(e.stick, 1), e.x);
        EXPECT_EQ(StickOutlineX(e.stick, 98), e.x);
        EXPECT_EQ(StickOutlineX(e.stick, 100), e.points);
        EXPECT_EQ(StickAttributeTable(e.stick, STK_NPTS), e.points);
        EXPECT_EQ(StickAttributeTable(e.stick, STK_FIXED_X), e.fixedX);
        EXPECT_EQ(StickAttributeTable(e.stick, STK_LEFT_BUTT_1), e.leftButt);
        EXPECT_EQ(StickAttributeTable(e.stick, STK_RIGHT_BUTT_1), e.rightButt);
    }
    EXPECT_EQ(LeftEndButtList.substr(24, 6), left6);
    EXPECT_EQ(LeftEndButtList.substr(30, 6), left5);
    EXPECT_EQ(RightEndButtList.substr(24, 6), right6);
    EXPECT_EQ(RightEndButtList.substr(30, 6), right5);
    EXPECT_EQ(StickOutlineZ(5, 1), 55);   // z stays with the slot
}

TEST_F(Relations, SwappingWithAStickBeyondTheButtListsLengthensThem)
{
    LeftEndButtList.clear();
    RightEndButtList.clear();
    add({9, true, 1000001, 20001, 0, 940001, 20000, 1, VBGEOUT1::INTERIOR_VERTICAL});
    SWAP_TWO_STICKS(5, 9);
    EXPECT_EQ(LeftEndButtList.size(), 54u);
    EXPECT_EQ(RightEndButtList.size(), 54u);
    EXPECT_EQ(StickOutlineX(5, 1), 1000001);
    SWAP_TWO_STICKS(5, 0);   // stick 0, the frame outline, is never swapped
    EXPECT_EQ(StickOutlineX(5, 1), 1000001);
}

TEST_F(Relations, AMoveMayNotCrossAMemberHeldInPlace)
{
    // Horizontal 8 fixed in y and relative to mullion 5, which is free or fixed.
    const auto horizontal8Fixed = [] {
        link(8, 5, 0, 300000);
        VBFACEMM::stick_index_(8, STK_FIXED_Y, 700001);
    };
    const auto horizontal8Held = [&] {
        fix_stick(5, -2, -1);
        horizontal8Fixed();
    };
    // Panels: 5 in panel 1, 6 in panel 2; 7 and a second horizontal 8 in panel 1.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t stick, x, y;
        std::int16_t valid;
    };
    const Case cases[] = {
        {"a vertical stays on its side of a fixed vertical", [] { fix_stick(6, -2, -1); }, 5, 700000, 0, 1},
        {"a vertical carried past a fixed vertical", [] { fix_stick(6, -2, -1); }, 5, 900000, 0, 0},
        {"the fixed vertical itself past the free one", [] { fix_stick(5, -2, -1); }, 6, 300000, 0, 0},
        {"a vertical past a free vertical", [] {}, 5, 900000, 0, 1},
        {"a vertical past a fixed vertical it does not overlap",
         [] {
             add({6, true, 800001, 950001, 0, 990001, 20000, 1, VBGEOUT1::INTERIOR_VERTICAL});
             VBFACEMM::stick_index_(6, STK_PANEL, 2);
             fix_stick(6, -2, -1);
         },
         5, 900000, 0, 1},
        {"a horizontal past a horizontal of its panel whose control stick is fixed", horizontal8Held, 7, 20001, 800000,
         0},
        {"the same horizontal below it", horizontal8Held, 7, 20001, 600000, 1},
        {"a horizontal past one whose control stick is free", horizontal8Fixed, 7, 20001, 800000, 1},
        {"a horizontal past one of another panel",
         [&] {
             horizontal8Held();
             VBFACEMM::stick_index_(8, STK_PANEL, 2);
         },
         7, 20001, 800000, 1},
        {"a sloped stick always moves",
         [] {
             fix_stick(6, -2, -1);
             VBFACEMM::stick_index_(5, STK_ORIENT, 2);
         },
         5, 900000, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildFrame();
        add({8, false, 20001, 0, 400001, 700001, 20000, 1, VBGEOUT1::INTERIOR_HORIZONTAL});
        for (const auto& [k, panel, row] :
             std::initializer_list<std::array<std::int32_t, 3>>{{5, 1, 1}, {6, 2, 1}, {7, 1, 1}, {8, 1, 2}}) {
            VBFACEMM::stick_index_(k, STK_PANEL, panel);
            VBFACEMM::stick_index_(k, STK_ROW, row);
        }
        c.arrange();
        EXPECT_EQ(valid_move(c.x, c.y, c.stick), c.valid);
    }
}

TEST_F(Relations, TheFrameSizeChangesByAtMostTheLimitOfItsFreeMembers)
{
    auto openings = [] {
        GlazedOpeningCount = 4;
        RightJambChannelAllowance = 5000;
        FrameWidth = 1300000;   // less the allowance beyond the frame's maximum x
        LeastOpeningWidth = 50000;
        LeastOpeningHeight = 6000;
    };
    openings();
    EXPECT_EQ(MAXIMUM_HORIZONTAL_MOVEMENT(), 35000);
    EXPECT_EQ(MAXIMUM_VERTICAL_MOVEMENT(), 5000);   // never below half an inch

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t dx, dy;
    };
    const Case cases[] = {
        {"free members limit both", [] {}, 35000, 5000},
        {"members held in place do not limit",
         [] {
             for (std::int32_t k : {1, 2, 5, 6}) fix_stick(k, -2, -1);
             for (std::int32_t k : {3, 4, 7}) fix_stick(k, -1, -2);
         },
         1295000, 960000},
        {"members above level 239 do not limit",
         [] {
             for (std::int32_t k = 1; k <= 7; ++k) VBFACEMM::stick_index_(k, STK_LEVEL, 240);
         },
         1295000, 960000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildFrame();
        openings();
        c.arrange();
        EXPECT_EQ(MAX_DELTAX(1), c.dx);
        EXPECT_EQ(MAX_DELTAY(-1), c.dy);
    }
}

}   // namespace
