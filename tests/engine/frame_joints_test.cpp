#include "grid_queries.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;
using namespace VBGEOUT1;

std::int32_t code(NamedFunction f)
{
    return FunctionCode(f);
}

class FrameJoints : public enginetest::GridQueryTest {};

TEST_F(FrameJoints, CountsPerFunction)
{
    StickAttributeTable(8, STK_LEFT_SPLICE) = 1;
    StickAttributeTable(12, STK_RIGHT_SPLICE) = 2;
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"sills", VBFRMPRT::NUMBER_OF_STICKS_(code(SILL), "", 1), 3},
        {"sills by name", VBFRMPRT::NUMBER_OF_STICKS_(0, "SILL", 1), 3},
        {"mullions", VBFRMPRT::NUMBER_OF_STICKS_(code(INTERIOR_VERTICAL), "", 1), 2},
        {"a function without members", VBFRMPRT::NUMBER_OF_STICKS_(code(CORNER_POST), "", 1), 0},
        {"ends butting into the mullions", VBFRMPRT::NUMBER_OF_BUTT_JOINTS_(code(INTERIOR_VERTICAL), "", 1), 12},
        {"ends butting into the left jamb", VBFRMPRT::NUMBER_OF_BUTT_JOINTS_(code(LEFT_JAMB), "", 1), 3},
        {"sill ends butting", VBFRMPRT::NUMBER_OF_END_JOINTS_(code(SILL), "", 1), 6},
        {"mullion ends butting", VBFRMPRT::NUMBER_OF_END_JOINTS_(code(INTERIOR_VERTICAL), "", 1), 0},
        {"spliced sill ends", VBFRMPRT::NUMBER_OF_SPLICE_JOINTS_(code(SILL), "", 1), 1},
        {"spliced horizontal ends", VBFRMPRT::NUMBER_OF_SPLICE_JOINTS_(code(INTERIOR_HORIZONTAL), "", 1), 1},
        {"outline length of the sills", VBFRMPRT::LENGTH_OF_STICK_FUNCTION_(code(SILL), "", 1), 1120000},
        {"sill butts into mullions, both ways", VBFRMPRT::number_of_joints_of_type(code(SILL), code(INTERIOR_VERTICAL)),
         4},
        {"sill butts into anything", VBFRMPRT::number_of_joints_of_type(code(SILL), 0), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(FrameJoints, DeletedAndUninsertedSticksAddNothing)
{
    StickAttributeTable(8, STK_LEVEL) = 250;
    SetRecordChar(8, RecLevel, 250);
    SetRecordChar(11, RecInUse, 0);
    EXPECT_EQ(VBFRMPRT::NUMBER_OF_STICKS_(code(SILL), "", 1), 1);
    EXPECT_EQ(VBFRMPRT::NUMBER_OF_END_JOINTS_(code(SILL), "", 1), 2);
    EXPECT_EQ(VBFRMPRT::LENGTH_OF_STICK_FUNCTION_(code(SILL), "", 1), 373333);
    // Sill 8 butted into both mullions, sill 11 into mullion 3: 12 - 3.
    EXPECT_EQ(VBFRMPRT::NUMBER_OF_BUTT_JOINTS_(code(INTERIOR_VERTICAL), "", 1), 9);
    EXPECT_EQ(VBFRMPRT::total_length_of(code(SILL), 0), 373333);
    EXPECT_EQ(VBFRMPRT::total_number_of_pieces(0, 2), 1);
}

TEST_F(FrameJoints, TotalsByPartAndFunction)
{
    struct Case {
        const char* what;
        std::int32_t function, o4, length, pieces;
    };
    const Case plain[] = {
        {"sills by function", code(SILL), 0, 1120000, 3},
        {"the mullion part", 0, 4, 1920000, 2},
        {"the jamb part (both jambs)", 0, 3, 1920000, 2},
        {"a part no stick carries", 0, 99, 0, 0},
    };
    for (const Case& c : plain) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::total_length_of(c.function, c.o4), c.length);
        EXPECT_EQ(VBFRMPRT::total_number_of_pieces(c.function, c.o4), c.pieces);
    }
    // Stick 2 carries part 4 twice, stick 3 parts 4 and 5.
    StickOutlineX(2, 0) = 40004;
    StickOutlineX(3, 0) = 40005;
    EXPECT_EQ(VBFRMPRT::total_number_of_pieces(0, 4), 3);
    EXPECT_EQ(VBFRMPRT::total_length_of(0, 4), 2880000);
    EXPECT_EQ(VBFRMPRT::total_number_of_pieces(0, 5), 4);   // three horizontals and stick 3
    EXPECT_EQ(VBFRMPRT::total_number_of_pieces(0, 40005), 1);
}

TEST_F(FrameJoints, JointsOfOneStick)
{
    const std::int32_t jamb = code(LEFT_JAMB), mull = code(INTERIOR_VERTICAL);
    struct Case {
        const char* what;
        std::int32_t stick, penetrating, termination, termDoor, expected;
    };
    const Case cases[] = {
        {"sill of panel 1 into the left jamb", 5, 0, jamb, 0, 1},
        {"sill of panel 2 into two mullions", 8, 0, mull, 0, 2},
        {"door members only", 8, 0, mull, 1, 0},
        {"the stick is not of the penetrating function", 5, code(HEAD), jamb, 0, 0},
        {"of the penetrating function", 5, code(SILL), jamb, 0, 1},
        {"first live sill, no stick", 0, code(SILL), 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::NUMBER_OF_STICK_JOINTS_(c.stick, c.penetrating, 0, c.termination, c.termDoor), c.expected);
    }
    // The quantity weighs the ends without a stick; a deleted stick has none.
    StickAttributeTable(5, STK_QUANTITY) = 3;
    EXPECT_EQ(VBFRMPRT::NUMBER_OF_STICK_JOINTS_(0, code(SILL), 0, 0, 0), 6);
    StickAttributeTable(5, STK_LEVEL) = 250;
    EXPECT_EQ(VBFRMPRT::NUMBER_OF_STICK_JOINTS_(5, 0, 0, jamb, 0), 0);
    EXPECT_EQ(VBFRMPRT::NUMBER_OF_STICK_JOINTS_(0, code(SILL), 0, 0, 0), 2);   // the next sill
}

TEST_F(FrameJoints, SummaryTakesVinylAndDoorData)
{
    std::string vinyl = "VINYL", door = "DOOR";
    VBFRMPRT::SUMMARIZE_FRAME("s", "g", vinyl, "h", door, "l");
    EXPECT_EQ(FrameVinylData, "VINYL");
    EXPECT_EQ(FrameDoorPartData, "DOOR");
    EXPECT_EQ(vinyl, "VINYL");
    EXPECT_EQ(door, "DOOR");
}

}   // namespace
