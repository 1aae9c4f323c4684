// Inserting a stick of a generated frame again between its neighbours.
#include "support_frame_fixture.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace frame_state;
using enginetest::SupportFrameTest;

// Style 2, 2 by 2: 1 sill and 2 head; 3 left jamb, 4 mullion, 5 right jamb;
// 6 and 7 horizontals.
using StickReinsert = SupportFrameTest;

std::vector<std::int32_t> outlineOf(std::int32_t k)
{
    std::vector<std::int32_t> v;
    for (std::int32_t i = 1; i <= StickOutlineX(k, 100); ++i) {
        v.push_back(StickOutlineX(k, i));
        v.push_back(StickOutlineY(k, i));
    }
    return v;
}

TEST_F(StickReinsert, AStickIsStretchedAgainBetweenItsNeighbours)
{
    struct Case {
        const char* what;
        std::int32_t stick;
        std::function<void(std::int32_t)> spoil;   // what is done to the stick first
        std::int32_t reinsertAs;
    };
    const Case cases[] = {
        {"a mullion whose ends were pulled in", 4,
         [](std::int32_t k) {
             StickOutlineY(k, 1) = StickOutlineY(k, 4) = 30000;
             StickOutlineY(k, 2) = StickOutlineY(k, 3) = 600000;
         },
         4},
        {"a negative number names the same stick", 4,
         [](std::int32_t k) { StickOutlineY(k, 1) = StickOutlineY(k, 4) = 30000; }, -4},
        {"a horizontal whose ends were pulled in", 6,
         [](std::int32_t k) {
             StickOutlineX(k, 1) = StickOutlineX(k, 4) = 30000;
             StickOutlineX(k, 2) = StickOutlineX(k, 3) = 300000;
         },
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeGrid(2, 2, 2);
        const std::vector<std::int32_t> before = outlineOf(c.stick);
        c.spoil(c.stick);
        vb_grsup::RE_INSERT_STICK(c.reinsertAs);
        EXPECT_EQ(outlineOf(c.stick), before);
        EXPECT_EQ(a(c.stick, STK_LEVEL) < 250, true);
    }
}

TEST_F(StickReinsert, DeletedAndUnknownSticksAreLeftAlone)
{
    makeGrid(2, 2, 2);
    VBFACEMM::stick_index_(4, STK_LEVEL, 250);
    StickOutlineY(4, 2) = 600000;
    const Snapshot before = snapshot();
    vb_grsup::RE_INSERT_STICK(4);
    vb_grsup::RE_INSERT_STICK(StickCount() + 1);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(StickReinsert, ACopyEndsAtTheMembersItsLineMeets)
{
    struct Case {
        const char* what;
        std::int32_t stick;   // negative: reshaped in place
        std::int32_t ixl, iyl, ixr, iyr;
        std::int32_t made;
        std::int32_t x1, y1, x2, y2;   // side 1 of the result
    };
    const Case cases[] = {
        {"a copy of the mullion in panel 1, its ends beyond the sill and the horizontal", 4, 300000, 10000, 300000,
         700000, 8, 300000, 20001, 300000, 470001},
        {"a copy keeping the stick's own ends", 6, -1, -1, -1, -1, 8, 20001, 490001, 590001, 490001},
        {"a horizontal reshaped in place past the jamb and the mullion", -6, 5000, 490001, 900000, 490001, 6, 20001,
         490001, 590001, 490001},
        {"a horizontal reshaped in place inside its opening", -6, 100000, 490001, 400000, 490001, 6, 100000, 490001,
         400000, 490001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeGrid(2, 2, 2);
        const std::int32_t source = c.stick < 0 ? -c.stick : c.stick;
        const std::int32_t level = a(source, STK_LEVEL);
        std::int32_t made = -1;
        vb_grsup::make_the_stick_COPY_OF(c.stick, made, -1, -1, 1, 1, 2, c.ixl, c.iyl, c.ixr, c.iyr);
        ASSERT_EQ(made, c.made);
        EXPECT_EQ(StickCount(), 7 + (c.stick > 0 ? 1 : 0));
        const std::int32_t ns = VBFRMPRT::nspts_(made);
        EXPECT_EQ(StickOutlineX(made, 1), c.x1);
        EXPECT_EQ(StickOutlineY(made, 1), c.y1);
        EXPECT_EQ(StickOutlineX(made, ns), c.x2);
        EXPECT_EQ(StickOutlineY(made, ns), c.y2);
        // Side 2 one framing width across, the extents and the stick's kind kept.
        const bool vertical = a(made, STK_ORIENT) == OrientVertical;
        EXPECT_EQ(StickOutlineX(made, 4), vertical ? c.x1 + 20000 : c.x1);
        EXPECT_EQ(StickOutlineY(made, 4), vertical ? c.y1 : c.y1 - 20000);
        EXPECT_EQ(StickOutlineX(made, 98), c.x1);
        EXPECT_EQ(a(made, STK_LEVEL), level);
        EXPECT_EQ(a(made, STK_ORIENT), a(source, STK_ORIENT));
        EXPECT_EQ(StickOutlineX(made, 0), StickOutlineX(source, 0));
        EXPECT_EQ(RecordChar(made, RecPanel), c.stick > 0 ? 1 : RecordChar(source, RecPanel));
        EXPECT_EQ(CurrentStickLevel, level);
    }
}

TEST_F(StickReinsert, TheFrameOutlineIsNeverCopied)
{
    makeGrid(2, 2, 2);
    const Snapshot before = snapshot();
    std::int32_t made = -1;
    vb_grsup::make_the_stick_COPY_OF(0, made, -1, -1, 1, 1, 2, -1, -1, -1, -1);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(snapshot() == before);
}

}   // namespace
