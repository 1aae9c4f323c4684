#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

#include "catalog/fldatutils_services.h"

#include <gtest/gtest.h>

namespace {

TEST(StickLength, ByOrientation)
{
    using namespace frame_state;
    SizeStickArrays(3);
    // Vertical stick 1: y from 100 to 50,100.
    StickAttributeTable(1, STK_ORIENT) = OrientVertical;
    StickOutlineY(1, 98) = 100;
    StickOutlineY(1, 99) = 50100;
    StickOutlineX(1, 98) = 0;
    StickOutlineX(1, 99) = 17500;
    // Horizontal stick 2.
    StickAttributeTable(2, STK_ORIENT) = OrientHorizontal;
    StickOutlineX(2, 98) = 2000;
    StickOutlineX(2, 99) = 32000;
    // Sloped stick 3: point 1 (0, 0) to point 2 (30000, 40000), first x an arc mark.
    StickAttributeTable(3, STK_ORIENT) = 2;
    StickOutlineX(3, 1) = 0;
    StickOutlineY(3, 1) = 0;
    StickOutlineX(3, 2) = -30000;
    StickOutlineY(3, 2) = 40000;
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(1), 50000);
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(2), 30000);
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(3), 50000);

    engine::registerPartDataServices();
    ASSERT_TRUE(FLDATUTILS::services().LENGTH_OF_STICK_);
    EXPECT_EQ(FLDATUTILS::services().LENGTH_OF_STICK_(2), 30000);
    FLDATUTILS::services().LENGTH_OF_STICK_ = nullptr;
}

}  // namespace
