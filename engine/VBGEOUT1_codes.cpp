// The start-up table of the frame engine: named part-function codes,
// attribute column numbers and the small code strings other components search.
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/optlib/optlib.h"
#include "platform/vb/vb.h"

#include <array>

namespace VBGEOUT1 {

namespace {

struct Named {
    int list;
    const char* name;
};

// In lookup order; the enum follows this table.
constexpr Named kNamed[NamedFunctionCount] = {
    {1, "LEFT_JAMB"},
    {1, "RIGHT_JAMB"},
    {1, "FEMALE VERTICAL"},
    {1, "MALE VERTICAL"},
    {1, "FEMALE EXPAN_MULL"},
    {1, "MALE_EXPAN_MULL"},
    {1, "DOOR_JAMB_COMPANION"},
    {1, "HEAD_CHANNEL"},
    {1, "HEAD"},
    {1, "CORNER POST"},
    {1, "SILL_CHANNEL"},
    {1, "SILL"},
    {1, "FEMALE_HORIZONTAL"},
    {1, "MALE HORIZONTAL"},
    {1, "LEFT_JAMB_CHANNEL"},
    {1, "RIGHT_JAMB_CHANNEL"},
    {1, "MALE_VERTICAL_COUPLING_MULL"},
    {1, "FEMALE_VERTICAL_COUPLING_MULL"},
    {1, "PHANTOM_JAMB"},
    {1, "VENT_ADAPTER"},
    {1, "TUBE_MULL"},
    {1, "THERM_BREAK"},
    {1, "ANGLE_STICK"},
    {1, "CHANNEL"},
    {1, "BAR"},
    {1, "STOOL_TRIM"},
    {1, "RAFTER"},
    {1, "PURLIN"},
    {1, "VERTICAL_MUNTIN"},
    {1, "HORIZONTAL_MUNTIN"},
    {1, "MISC"},
    {1, "RIGHT_POST"},
    {1, "LEFT_POST"},
    {1, "INTERIOR_VERTICAL"},
    {1, "INTERIOR_HORIZONTAL"},
    {1, "VERTICAL_EXPANSION_MULL"},
    {1, "MISC_GAP"},
    {0, "FEMALE CORNER POST"},
    {0, "MALE CORNER POST"},
    {2, "PHANTOM_JAMB"},
    {2, "HIGH_SIDELITE_BASE"},
    {2, "{TERMINATING JAMB} LEFT LOCK"},
    {2, "{TERMINATING JAMB} RIGHT LOCK"},
    {2, "{TERMINATING JAMB} LEFT HINGE"},
    {2, "{TERMINATING JAMB} RIGHT HINGE"},
    {2, "{SIDELITE JAMB} LEFT LOCK"},
    {2, "{SIDELITE JAMB} RIGHT LOCK"},
    {2, "{SIDELITE JAMB} LEFT HINGE"},
    {2, "{SIDELITE JAMB} RIGHT HINGE"},
    {2, "TRANSOM HEADER"},
    {2, "HEADER"},
    {2, "SIDELITE HEADER"},
    {2, "THRESHOLD"},
    {2, "{INTERIOR JAMB} LEFT LOCK"},
    {2, "{INTERIOR JAMB} LEFT HINGE"},
    {2, "{INTERIOR JAMB} RIGHT LOCK"},
    {2, "{INTERIOR JAMB} RIGHT HINGE"},
    {2, "LEFT {LOCK STILE}"},
    {2, "LEFT {HINGE STILE}"},
    {2, "LEFT {BOTTOM RAIL}"},
    {2, "LEFT {TOP RAIL}"},
    {2, "RIGHT {LOCK STILE}"},
    {2, "RIGHT {HINGE STILE}"},
    {2, "RIGHT {BOTTOM RAIL}"},
    {2, "RIGHT {TOP RAIL}"},
    {2, "HEAD COMPANION"},
    {2, "MISC"},
    {2, "CENTER_DOOR_GAP"},
    {2, "LEFT_DOOR_GAP"},
    {2, "RIGHT_DOOR_GAP"},
    {2, "LEFT_{BOTTOM_RAIL}_DOOR_GAP"},
    {2, "LEFT_{TOP_RAIL}_DOOR_GAP"},
    {2, "RIGHT_{TOP_RAIL}_DOOR_GAP"},
    {2, "RIGHT_{BOTTOM_RAIL}_DOOR_GAP"},
    {3, "WINDOW_ADAPTER"},
    {3, "SASH_TOP_RAIL"},
    {3, "SASH_BOTTOM_RAIL"},
    {3, "SASH_PULL_RAIL"},
    {3, "SASH_KEEPER_RAIL"},
    {3, "SASH_LOCK_RAIL"},
    {3, "SASH_RAIL"},
    {3, "SASH_POCKET_STILE"},
    {3, "SASH_INTERLOCK_STILE"},
    {3, "SASH_KEEPER_STILE"},
    {3, "SASH_LOCK_STILE"},
    {3, "SASH_HANDLE_STILE"},
    {3, "SASH_LEFT_STILE"},
    {3, "SASH_RIGHT_STILE"},
    {3, "SASH_STILE"},
    {3, "SASH_BULB_SEAL"},
    {3, "SASH_RETAINER"},
    {3, "SASH_SWEEP"},
    {3, "SASH_STABILIZER_BAR"},
    {3, "SCREEN_VERTICAL_FRAMING"},
    {3, "SCREEN_HORIZONTAL_FRAMING"},
    {3, "WIN_HEAD"},
    {3, "WIN_SILL"},
    {3, "WIN_LEFT_JAMB"},
    {3, "WIN_RIGHT_JAMB"},
    {3, "WIN_MALE_VERTICAL"},
    {3, "WIN_FEMALE_VERTICAL"},
    {3, "WIN_MALE_HORIZONTAL"},
    {3, "WIN_FEMALE_HORIZONTAL"},
    {3, "WIN_HEAD_EXPANDER"},
    {3, "WIN_SILL_ANGLE"},
    {3, "WIN_SLIDER_TRACK"},
    {3, "WIN_SLIDER_HEAD"},
    {3, "WIN_LEFT_COUPLING_MULL"},
    {3, "WIN_RIGHT_COUPLING_MULL"},
    {3, "WIN_BOTTOM_COUPLING_MULL"},
    {3, "WIN_TOP_COUPLING_MULL"},
    {3, "WIN_SCREEN_CHANNEL"},
    {3, "WIN_SASH_RETAINER"},
    {3, "WIN_BALANCE_COVER"},
    {3, "WIN_NAIL_FIN"},
    {3, "WIN_HEAD_ADAPTER"},
    {3, "WIN_BRICK_MOLD"},
    {3, "WIN_VERT_STIFF"},
    {3, "WIN_BULB_SEAL"},
    {3, "MISC"},
};

std::array<std::int32_t, NamedFunctionCount> g_codes{};
std::array<std::string, 4> g_grammar;
std::array<std::string, 4> g_expanded;

// The recursive step of the grammar expansion; each level keeps its own
// prefix and alternatives.  Depth is bounded by the groups of one entry.
void expandEntry(const std::string& prefix, const std::string& rest, const std::string& baseWord, std::string& result)
{
    if (rest.empty()) return;
    const char sep = rest.back();
    const std::size_t p = rest.find(sep);
    const std::string alternatives = rest.substr(p + 1);
    const std::string head = rest.substr(0, p);
    if (alternatives.empty()) return;
    const std::string delim(1, alternatives.back());
    const std::int32_t n = VBGENIN::COUNT_CHARACTER(alternatives, static_cast<unsigned char>(alternatives.back()));
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::string next = vb::Trim(prefix) + " " + VBGENIN::FIELD_OF(alternatives, j, delim);
        if (!head.empty())
            expandEntry(next, head, baseWord, result);
        else
            result += vb::Trim(next) + " " + vb::Trim(baseWord) + "\\";
    }
}

}   // namespace

const char* FunctionName(NamedFunction f)
{
    if (f < 0 || f >= NamedFunctionCount) vb::raise(vb::ErrSubscript);
    return kNamed[f].name;
}

int FunctionListOf(NamedFunction f)
{
    if (f < 0 || f >= NamedFunctionCount) vb::raise(vb::ErrSubscript);
    return kNamed[f].list;
}

std::int32_t FunctionCode(NamedFunction f)
{
    if (f < 0 || f >= NamedFunctionCount) vb::raise(vb::ErrSubscript);
    return g_codes[static_cast<std::size_t>(f)];
}

std::string& PartFunctionGrammar(int list)
{
    if (list < 1 || list > 3) vb::raise(vb::ErrSubscript);
    return g_grammar[static_cast<std::size_t>(list)];
}

std::string& ExpandedPartFunctionNames(int list)
{
    if (list < 1 || list > 3) vb::raise(vb::ErrSubscript);
    return g_expanded[static_cast<std::size_t>(list)];
}

void SET_PART_FUNCTION_CODES()
{
    using namespace frame_state;
    MemberClassList =
        "BACK MEMBER\\STOP\\ADAPTER\\FACE MEMBER\\PRESSURE PLATE\\RECEPTOR\\WEATHERING\\STIFFENER\\FILLER\\";
    for (int i = 0; i < NamedFunctionCount; ++i)
        g_codes[static_cast<std::size_t>(i)] = VBFRMPRT::PART_FUNCTION_(kNamed[i].name, kNamed[i].list);

    ExtrusionFunctionCodes.clear();
    const std::string words = "EXTRUSION\\ADAPTER\\FLASHING\\STOP\\";
    const std::int32_t n = VBGENIN::COUNT_CHARACTER(words, '\\');
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t pos = VBGENIN::WORD_INDEX(VBGENIN::FIELD_OF(words, k, "\\"), CatalogFunctionList);
        ExtrusionFunctionCodes += static_cast<char>(pos > 255 ? 0 : pos);
    }

    std::int32_t* columns[] = {&STK_PANEL,
                               &STK_ROW,
                               &STK_LEVEL,
                               &STK_ORIENT,
                               &STK_CONTROL,
                               &STK_REL_Y,
                               &STK_REL_Z,
                               &STK_NL,
                               &STK_NR,
                               &STK_NPTS,
                               &STK_REL_X,
                               &STK_FIXED_X,
                               &STK_FIXED_Y,
                               &STK_ATTR_14,
                               &STK_SPLICE_GAP,
                               &STK_LEFT_BUTT_1,
                               &STK_RIGHT_BUTT_1,
                               &STK_PERIM_SIDE,
                               &STK_LEFT_BUTT_2,
                               &STK_RIGHT_BUTT_2,
                               &STK_RIGHT_BUTT_1_PT,
                               &STK_LEFT_BUTT_1_PT,
                               &STK_ATTR_23,
                               &STK_ATTR_24,
                               &STK_LEFT_FIXED_LEN,
                               &STK_RIGHT_FIXED_LEN,
                               &STK_LEFT_EXTEND,
                               &STK_RIGHT_EXTEND,
                               &STK_LEFT_BUTT_2_PT,
                               &STK_RIGHT_BUTT_2_PT,
                               &STK_LENGTH,
                               &STK_ATTR_32,
                               &STK_LEFT_END_X,
                               &STK_LEFT_END_Y,
                               &STK_RIGHT_END_X,
                               &STK_RIGHT_END_Y,
                               &STK_LEFT_SPLICE,
                               &STK_RIGHT_SPLICE,
                               &STK_LEFT_BUTTS,
                               &STK_RIGHT_BUTTS,
                               &STK_SIDE_CODE,
                               &STK_QUANTITY,
                               &STK_FIXED_LENGTH};
    std::int32_t number = 1;
    for (std::int32_t* c : columns) *c = number++;
    StickAttributeCount = 43;

    DoorGapCodes.clear();
    for (NamedFunction f : {LEFT_DOOR_GAP, RIGHT_DOOR_GAP, LEFT_TOP_RAIL_DOOR_GAP, LEFT_BOTTOM_RAIL_DOOR_GAP,
                            RIGHT_TOP_RAIL_DOOR_GAP, RIGHT_BOTTOM_RAIL_DOOR_GAP, CENTER_DOOR_GAP}) {
        std::string t;
        VBGENIN::ENCODE_3(FunctionCode(f), t);
        DoorGapCodes += t.substr(0, 3);
    }

    auto col = [](std::int32_t c) { return static_cast<std::int16_t>(c); };
    RoundCornerClearColumns =
        optlib::C_CHRSEQ(col(STK_CONTROL), col(STK_REL_X), col(STK_REL_Y), col(STK_FIXED_X), col(STK_FIXED_Y),
                         col(STK_ATTR_14), col(STK_ATTR_23), col(STK_REL_Z), col(STK_SPLICE_GAP),
                         col(STK_LEFT_FIXED_LEN), col(STK_RIGHT_FIXED_LEN)) +
        optlib::C_CHRSEQ(col(STK_LEFT_EXTEND), col(STK_RIGHT_EXTEND), col(STK_LENGTH), col(STK_LEFT_END_X),
                         col(STK_LEFT_END_Y), col(STK_RIGHT_END_X), col(STK_RIGHT_END_Y), col(STK_LEFT_SPLICE),
                         col(STK_RIGHT_SPLICE), col(STK_LEFT_BUTTS), col(STK_RIGHT_BUTTS)) +
        optlib::C_CHRSEQ(col(STK_SIDE_CODE), col(STK_FIXED_LENGTH), col(STK_ATTR_24), col(STK_LEFT_BUTT_1),
                         col(STK_RIGHT_BUTT_1), col(STK_LEFT_BUTT_2), col(STK_RIGHT_BUTT_2), col(STK_LEFT_BUTT_1_PT),
                         col(STK_LEFT_BUTT_2_PT), col(STK_RIGHT_BUTT_1_PT), col(STK_RIGHT_BUTT_2_PT));
}

void EXPAND_PART_FUNCTION_NAMES()
{
    for (int list = 1; list <= 3; ++list) VBFRMPRT::PartFunctionCodes(list).clear();
    PartFunctionGrammar(3).clear();
    for (int list = 1; list <= 3; ++list) {
        EXPAND_GRAMMAR_LIST(PartFunctionGrammar(list), ExpandedPartFunctionNames(list));
        CODE_NAME_LIST(ExpandedPartFunctionNames(list), list);
    }
}

void EXPAND_GRAMMAR_LIST(const std::string& grammar, std::string& list)
{
    std::string result;
    const std::int32_t entries = VBGENIN::COUNT_CHARACTER(grammar, '\\');
    for (std::int32_t i = 1; i <= entries; ++i) {
        const std::string entry = VBGENIN::FIELD_OF(grammar, i, "\\");
        const std::size_t c = entry.find(',');
        if (c == std::string::npos) continue;   // not a grammar entry
        expandEntry("", entry.substr(c), entry.substr(0, c), result);
    }
    list = std::move(result);
}

void CODE_NAME_LIST(const std::string& list, std::int32_t listNumber)
{
    const std::int32_t n = VBGENIN::COUNT_CHARACTER(list, '\\');
    for (std::int32_t i = 1; i <= n; ++i) VBFRMPRT::PART_FUNCTION_(VBGENIN::FIELD_OF(list, i, "\\"), listNumber);
}

}   // namespace VBGEOUT1
