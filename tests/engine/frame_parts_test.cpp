#include "engine_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/NEW_UTILS.h"
#include "common/NEW_UTILS_services.h"
#include "common/modDbsUtils_services.h"
#include "engine/engine_register.h"
#include "platform/seam.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts back every service the engine's registration fills.
struct EngineServicesGuard {
    seam::Guard<FLDATUTILS::Services> partData{FLDATUTILS::services()};
    seam::Guard<NEW_UTILS::Services> sticks{NEW_UTILS::services()};
    seam::Guard<modDbsUtils::Services> records{modDbsUtils::services()};
};

class StickLength : public enginetest::EngineTest {};
class StickQueries : public enginetest::EngineTest {};

TEST_F(StickLength, ByOrientation)
{
    using namespace frame_state;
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
    // Measured along its first side: four points, two-point ends.
    StickOutlineX(3, 100) = 4;
    StickAttributeTable(3, STK_NL) = 2;
    StickAttributeTable(3, STK_NR) = 2;
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(1), 50000);
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(2), 30000);
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_(3), 50000);

    const EngineServicesGuard restore;
    engine::registerServices();
    ASSERT_TRUE(FLDATUTILS::services().LENGTH_OF_STICK_);
    EXPECT_EQ(FLDATUTILS::services().LENGTH_OF_STICK_(2), 30000);
}

// A stick record of the current frame: chr(253), packed function code, door
// group, row, panel, chr(252), level, orientation, then the rest.
std::string stickRecord(int orientation)
{
    std::string r(20, '\0');
    r[0] = static_cast<char>(253);
    r[7] = static_cast<char>(252);
    r[8] = 1;
    r[9] = static_cast<char>(orientation);
    r[10] = static_cast<char>(251);
    r[19] = 1;
    return r;
}

TEST_F(StickQueries, PointsPerSideFromTheOutlineCountAndTheEnds)
{
    using namespace frame_state;
    struct Case {
        int n, left, right, expected;
    };
    const Case cases[] = {
        {4, 2, 2, 2},    // a rectangular stick
        {8, 2, 2, 4},    // four points along each side
        {9, 3, 2, 4},    // (9 - 1) / 2
        {6, 2, 5, 2},    // (6 - 3) / 2 is 1: at least 2
        {10, 0, 0, 7},   // the stored end counts are used as they are
    };
    for (const Case& c : cases) {
        StickOutlineX(3, 100) = c.n;
        StickAttributeTable(3, STK_NL) = c.left;
        StickAttributeTable(3, STK_NR) = c.right;
        EXPECT_EQ(VBFRMPRT::nspts_(3), c.expected) << c.n << " " << c.left << " " << c.right;
    }
}

TEST_F(StickQueries, OrientationComesFromTheStickRecord)
{
    using namespace frame_state;
    StickRecordString = stickRecord(0) + stickRecord(1) + stickRecord(2) + std::string(1, static_cast<char>(253));
    EXPECT_EQ(VBFRMPRT::stick_orientation_(1), 0);
    EXPECT_EQ(VBFRMPRT::stick_orientation_(2), 1);
    EXPECT_EQ(VBFRMPRT::stick_orientation_(3), 2);
    EXPECT_EQ(VBFRMPRT::stick_orientation_(0), 0);
    EXPECT_EQ(VBFRMPRT::stick_orientation_(-2), 0);
    EXPECT_EQ(VBFRMPRT::stick_orientation_(9), -1);   // beyond the records
    StickRecordString.clear();
}

TEST_F(StickQueries, StickAngleReadsTheFirstSideOfTheCurrentFrame)
{
    using namespace frame_state;
    StickRecordString =
        stickRecord(2) + stickRecord(1) + stickRecord(2) + stickRecord(0) + std::string(1, static_cast<char>(253));
    // Stick 1: rectangular and sloped, point 1 (0, 0) to point 2 (10000, 10000).
    StickOutlineX(1, 100) = 4;
    StickAttributeTable(1, STK_NL) = 2;
    StickAttributeTable(1, STK_NR) = 2;
    StickOutlineX(1, 1) = 0;
    StickOutlineY(1, 1) = 0;
    StickOutlineX(1, 2) = 10000;
    StickOutlineY(1, 2) = 10000;
    // Stick 2: vertical by its record although its side is not upright.
    StickOutlineX(2, 100) = 4;
    StickAttributeTable(2, STK_NL) = 2;
    StickAttributeTable(2, STK_NR) = 2;
    StickOutlineX(2, 1) = 0;
    StickOutlineY(2, 1) = 500;
    StickOutlineX(2, 2) = 300;
    StickOutlineY(2, 2) = 100;
    // Stick 3: eight outline points, so the first side ends at point 4; point 2
    // lies off the line and must not be read.
    StickOutlineX(3, 100) = 8;
    StickAttributeTable(3, STK_NL) = 2;
    StickAttributeTable(3, STK_NR) = 2;
    StickOutlineX(3, 1) = 0;
    StickOutlineY(3, 1) = 0;
    StickOutlineX(3, 2) = 10000;
    StickOutlineY(3, 2) = -10000;
    StickOutlineX(3, 4) = 30000;
    StickOutlineY(3, 4) = 10000;
    // Stick 4: horizontal by its record, side running down to the right.
    StickOutlineX(4, 100) = 4;
    StickAttributeTable(4, STK_NL) = 2;
    StickAttributeTable(4, STK_NR) = 2;
    StickOutlineX(4, 1) = 0;
    StickOutlineY(4, 1) = 0;
    StickOutlineX(4, 2) = 10000;
    StickOutlineY(4, 2) = -10000;

    const EngineServicesGuard restore;
    engine::registerServices();
    EXPECT_DOUBLE_EQ(NEW_UTILS::STICK_ANGLE(1), 45.0);
    EXPECT_DOUBLE_EQ(NEW_UTILS::STICK_ANGLE(2), -90.0);   // vertical, y falls from point 1 to point 2
    EXPECT_DOUBLE_EQ(NEW_UTILS::STICK_ANGLE(3), 18.43);
    EXPECT_DOUBLE_EQ(NEW_UTILS::STICK_ANGLE(4), -45.0);
    NEW_UTILS::services() = {};
    StickRecordString.clear();
}

}   // namespace
