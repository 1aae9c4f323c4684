#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_private.h"

#include "common/gbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per member: its position for BRENTAX, DRAL, HELDRONIX, the
// PELIMARE group and the MORVCAT group.
struct Row {
    const char* name;
    std::int32_t* member;
    std::int32_t brentax, dral, heldronix, pelimare, morvcat;
};

std::vector<Row> rows()
{
    using namespace FLDATUTILS;
    return {
        {"S_OR_P_FLD", &S_OR_P_FLD, 7, 9, 9, 9, 9},
        {"WID_FLD", &WID_FLD, 8, 10, 10, 10, 10},
        {"HEIGHT_FLD", &HEIGHT_FLD, 9, 11, 11, 11, 11},
        {"TRANSOM_FLD", &TRANSOM_FLD, 10, 15, 15, 15, 15},
        {"HAND_FLD", &HAND_FLD, 11, 13, 13, 13, 13},
        {"LOCK_FLD", &LOCK_FLD, 39, 16, 16, 16, 16},
        {"HINGE_FLD", &HINGE_FLD, 13, 25, 17, 17, 17},
        {"BOTT_RAIL_FLD", &BOTT_RAIL_FLD, 14, 32, 32, 32, 32},
        {"GRP_TYPE_FLD", &GRP_TYPE_FLD, 15, 7, 7, 7, 7},
        {"STILE_FLD", &STILE_FLD, 16, 12, 12, 12, 12},
        {"FR_TYPE_FLD", &FR_TYPE_FLD, 17, 14, 14, 14, 14},
        {"DOOR_NO_FLD", &DOOR_NO_FLD, 18, 19, 19, 19, 19},
        {"FRAME_NO_FLD", &FRAME_NO_FLD, 19, 20, 20, 20, 20},
        {"SPEC_DR_FLD", &SPEC_DR_FLD, 20, 23, 23, 23, 0},
        {"SPEC_FR_FLD", &SPEC_FR_FLD, 21, 24, 24, 24, 0},
        {"STOCK_FLD", &STOCK_FLD, 24, 31, 31, 31, 31},
        {"CLOSER_FLD", &CLOSER_FLD, 26, 43, 29, 29, 29},
        {"FF_OPTIONAL_FLD", &FF_OPTIONAL_FLD, 27, 99, 99, 99, 99},
        {"RAIL_FLD", &RAIL_FLD, 29, 33, 33, 33, 33},
        {"CROSS_RAIL_FLD", &CROSS_RAIL_FLD, 31, 34, 34, 34, 34},
        {"LABOR_FLD", &LABOR_FLD, 33, 36, 36, 36, 36},
        {"DR_KW_FLD", &DR_KW_FLD, 34, 38, 38, 38, 38},
        {"REMARKS_FLD", &REMARKS_FLD, 35, 37, 37, 37, 37},
        {"OLD_FR_GRP_FLD", &OLD_FR_GRP_FLD, 36, 36, 36, 36, 36},
        {"OLD_LF_GRP_FLD", &OLD_LF_GRP_FLD, 37, 37, 37, 37, 37},
        {"DOORLITE_FLD", &DOORLITE_FLD, 22, 18, 18, 18, 18},
        {"FIXED_KEYS", &FIXED_KEYS, 9, 9, 9, 9, 9},
        {"DOOR_SIZE_FLD", &DOOR_SIZE_FLD, 38, 38, 38, 38, 38},
        {"STANDARD_OR_CUSTOM", &STANDARD_OR_CUSTOM, 6, 6, 6, 6, 6},
        {"CENTER_MULLION_FLD", &CENTER_MULLION_FLD, 0, 0, 55, 55, 55},
        {"ACTIVE_FLD", &ACTIVE_FLD, 0, 0, 0, 57, 54},
        {"FRAMING_PC_FLD", &FRAMING_PC_FLD, 32, 32, 32, 32, 0},
        {"METAL_DOOR_FRM_FLD", &METAL_DOOR_FRM_FLD, 20, 23, 23, 32, 0},
        {"DOOR_HDW_FLD", &DOOR_HDW_FLD, 12, 0, 0, 0, 0},
    };
}

class Prologue : public ::testing::Test {
protected:
    void TearDown() override
    {
        gbl::EditionCode = "BRENTAX";
        FLDATUTILS::resetDoorGroupPositions();
    }
    static void run(const std::string& edition)
    {
        FLDATUTILS::resetDoorGroupPositions();
        gbl::EditionCode = edition;
        FLDATUTILS::FLDATUTILS_PROLOGUE();
    }
};

TEST_F(Prologue, PositionsPerEditionGroup)
{
    struct Group {
        const char* edition;
        int column;
    };
    const Group groups[] = {
        {"BRENTAX", 0},   {"CBRENTAX", 0}, {"DRAL", 1},   {"HELDRONIX", 2}, {"PELIMARE", 3},
        {"VELSTRAND", 3}, {"QVTMETAL", 3}, {"MIRSO", 3},  {"ORBALTINE", 3}, {"RJXMETAL", 3},
        {"MORVCAT", 4},   {"GRAVOLT", 4},  {"TWKCAT", 4},
    };
    for (const auto& g : groups) {
        run(g.edition);
        for (const auto& r : rows()) {
            const std::int32_t expected[] = {r.brentax, r.dral, r.heldronix, r.pelimare, r.morvcat};
            EXPECT_EQ(*r.member, expected[g.column]) << g.edition << " " << r.name;
        }
    }
}

TEST_F(Prologue, UnknownOrMiscasedEditionLeavesEveryPositionZero)
{
    for (const char* edition : {"PXTDEMO", "ZANDORIX", "brentax", "Dral", ""}) {
        run(edition);
        for (const auto& r : rows()) EXPECT_EQ(*r.member, 0) << edition << " " << r.name;
    }
}

}   // namespace
