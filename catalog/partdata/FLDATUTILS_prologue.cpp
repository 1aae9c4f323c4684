// The door-group field positions of the running edition.  The door-group
// tables of the manufacturers' catalogs order their columns differently, so
// every reader of a door-group record (or of a frame's door records) picks
// its fields through these positions; 0 means the edition has no such field.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_private.h"

#include "catalog/store/catalogstore_services.h"
#include "common/gbl.h"

#include <array>
#include <string_view>

namespace FLDATUTILS {

std::int32_t S_OR_P_FLD = 0;
std::int32_t WID_FLD = 0;
std::int32_t HEIGHT_FLD = 0;
std::int32_t TRANSOM_FLD = 0;
std::int32_t HAND_FLD = 0;
std::int32_t LOCK_FLD = 0;
std::int32_t HINGE_FLD = 0;
std::int32_t BOTT_RAIL_FLD = 0;
std::int32_t GRP_TYPE_FLD = 0;
std::int32_t STILE_FLD = 0;
std::int32_t FR_TYPE_FLD = 0;
std::int32_t DOOR_NO_FLD = 0;
std::int32_t FRAME_NO_FLD = 0;
std::int32_t SPEC_DR_FLD = 0;
std::int32_t SPEC_FR_FLD = 0;
std::int32_t STOCK_FLD = 0;
std::int32_t CLOSER_FLD = 0;
std::int32_t FF_OPTIONAL_FLD = 0;
std::int32_t RAIL_FLD = 0;
std::int32_t CROSS_RAIL_FLD = 0;
std::int32_t LABOR_FLD = 0;
std::int32_t DR_KW_FLD = 0;
std::int32_t REMARKS_FLD = 0;
std::int32_t OLD_FR_GRP_FLD = 0;
std::int32_t OLD_LF_GRP_FLD = 0;
std::int32_t DOORLITE_FLD = 0;
std::int32_t FIXED_KEYS = 0;
std::int32_t DOOR_SIZE_FLD = 0;
std::int32_t STANDARD_OR_CUSTOM = 0;
std::int32_t CENTER_MULLION_FLD = 0;
std::int32_t ACTIVE_FLD = 0;
std::int32_t FRAMING_PC_FLD = 0;
std::int32_t METAL_DOOR_FRM_FLD = 0;
std::int32_t DOOR_HDW_FLD = 0;

namespace {

constexpr std::size_t PositionCount = 34;

// The members in the order of the position tables below.
std::array<std::int32_t*, PositionCount> members()
{
    return {&S_OR_P_FLD,   &WID_FLD,        &HEIGHT_FLD,         &TRANSOM_FLD,        &HAND_FLD,
            &LOCK_FLD,     &HINGE_FLD,      &BOTT_RAIL_FLD,      &GRP_TYPE_FLD,       &STILE_FLD,
            &FR_TYPE_FLD,  &DOOR_NO_FLD,    &FRAME_NO_FLD,       &SPEC_DR_FLD,        &SPEC_FR_FLD,
            &STOCK_FLD,    &CLOSER_FLD,     &FF_OPTIONAL_FLD,    &RAIL_FLD,           &CROSS_RAIL_FLD,
            &LABOR_FLD,    &DR_KW_FLD,      &REMARKS_FLD,        &OLD_FR_GRP_FLD,     &OLD_LF_GRP_FLD,
            &DOORLITE_FLD, &FIXED_KEYS,     &DOOR_SIZE_FLD,      &STANDARD_OR_CUSTOM, &CENTER_MULLION_FLD,
            &ACTIVE_FLD,   &FRAMING_PC_FLD, &METAL_DOOR_FRM_FLD, &DOOR_HDW_FLD};
}

using Positions = std::array<std::int32_t, PositionCount>;

//                         S/P WID HGT TRN HND LCK HNG BRL GRP STL FRT DNO FNO SDR SFR STK CLS OPT RAL XRL LAB DKW REM
//                         OFG OLG LIT FKY DSZ STD CML ACT FPC MDF HDW
constexpr Positions Brentax{7,  8,  9,  10, 11, 39, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 26,
                            27, 29, 31, 33, 34, 35, 36, 37, 22, 9,  38, 6,  0,  0,  32, 20, 12};
constexpr Positions Dral{9,  10, 11, 15, 13, 16, 25, 32, 7,  12, 14, 19, 20, 23, 24, 31, 43,
                         99, 33, 34, 36, 38, 37, 36, 37, 18, 9,  38, 6,  0,  0,  32, 23, 0};
// The active-leaf position of this group is not set: its door groups have none.
constexpr Positions Heldronix{9,  10, 11, 15, 13, 16, 17, 32, 7,  12, 14, 19, 20, 23, 24, 31, 29,
                              99, 33, 34, 36, 38, 37, 36, 37, 18, 9,  38, 6,  55, 0,  32, 23, 0};
constexpr Positions Pelimare{9,  10, 11, 15, 13, 16, 17, 32, 7,  12, 14, 19, 20, 23, 24, 31, 29,
                             99, 33, 34, 36, 38, 37, 36, 37, 18, 9,  38, 6,  55, 57, 32, 32, 0};
constexpr Positions Morvcat{9,  10, 11, 15, 13, 16, 17, 32, 7,  12, 14, 19, 20, 0,  0, 31, 29,
                            99, 33, 34, 36, 38, 37, 36, 37, 18, 9,  38, 6,  55, 54, 0, 0,  0};

void apply(const Positions& p)
{
    auto m = members();
    for (std::size_t i = 0; i < PositionCount; ++i)
        if (p[i] != 0) *m[i] = p[i];   // a 0 in a group's column is not written
}

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> names)
{
    for (auto n : names)
        if (code == n) return true;
    return false;
}

}   // namespace

void FLDATUTILS_PROLOGUE()
{
    // The record store checks direct-order parts by their vendor.
    catalogstore::services().recallPartVendor = [](std::int32_t o4, std::string& part) {
        return RECALL_PART_VENDOR(o4, part);
    };

    const std::string& code = gbl::EditionCode;   // compared exactly, with case
    if (code == "DRAL")
        apply(Dral);
    else if (code == "HELDRONIX")
        apply(Heldronix);
    else if (isOneOf(code, {"PELIMARE", "VELSTRAND", "QVTMETAL", "MIRSO", "ORBALTINE", "RJXMETAL"}))
        apply(Pelimare);
    else if (isOneOf(code, {"MORVCAT", "GRAVOLT", "TWKCAT"}))
        apply(Morvcat);
    else if (code == "BRENTAX" || code == "CBRENTAX")
        apply(Brentax);
}

void resetDoorGroupPositions()
{
    for (auto* m : members()) *m = 0;
}

}   // namespace FLDATUTILS
