// Inserting a stick of a generated frame again between its neighbours.
#include "support_frame_fixture.h"

#include "engine/VBFACEMM.h"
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

}   // namespace
