// Start-up of the frame parts component and the stick record accessors.
#include "engine/VBFRMPRT.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/NEW_UTILS.h"
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace VBFRMPRT {

namespace {

// Keyword tables per list (index 1..3) and component.
std::array<std::array<KeywordTable, 5>, 4> g_tables;
std::array<std::string, 4> g_names;
std::array<std::string, 4> g_codes;

std::string chars(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

void setTable(int list, CodeComponent component, std::string text)
{
    KeywordTable& t = g_tables[static_cast<std::size_t>(list)][static_cast<std::size_t>(component)];
    SPLIT_KEYWORD_LIST(text, t.codes);
    t.words = std::move(text);
}

}   // namespace

const KeywordTable& keywordTable(int list, CodeComponent component)
{
    if (list < 1 || list > 3 || component < 0 || component > 4) vb::raise(vb::ErrSubscript);
    return g_tables[static_cast<std::size_t>(list)][static_cast<std::size_t>(component)];
}

std::string& PartFunctionNames(int list)
{
    if (list < 1 || list > 3) vb::raise(vb::ErrSubscript);
    return g_names[static_cast<std::size_t>(list)];
}

std::string& PartFunctionCodes(int list)
{
    if (list < 1 || list > 3) vb::raise(vb::ErrSubscript);
    return g_codes[static_cast<std::size_t>(list)];
}

void SPLIT_KEYWORD_LIST(std::string& list, std::string& codes)
{
    codes.clear();
    std::string out;
    std::size_t start = 0;
    const std::int32_t entries = VBGENIN::COUNT_CHARACTER(list, '\\');
    for (std::int32_t i = 0; i < entries; ++i) {
        const std::size_t end = list.find('\\', start);
        std::string entry = list.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string::npos) {
            codes += '\0';
        } else {
            const double v = vb::Val(entry.substr(colon + 1));
            codes += static_cast<char>(vb::CByte(v));
            entry.erase(colon);
        }
        out += entry;
        out += '\\';
    }
    out += list.substr(start);
    list = std::move(out);
}

void prologue_VBFRMPRT()
{
    using namespace frame_state;
    // The tables hold every attribute column from the start, so nothing
    // written before the frame builder's start-up is lost.
    StickAttributeCount = 43;
    SizeStickArrays(100);
    for (auto* v : {&StickWorkX, &StickWorkY, &StickWorkZ}) v->ReDim(0, 100);
    for (auto* a :
         {&PerimeterX, &PerimeterY, &PerimeterZ, &InteriorPerimeterX, &InteriorPerimeterY, &InteriorPerimeterZ})
        a->ReDim(0, 100);
    TableFieldCounts.ReDim(0, 10);

    DoorNameWords = "DOOR\\THRESHOLD\\MEETING\\RAIL\\STILE\\TRANSOM\\SIDELITE\\";
    WindowNameWords = "WIN\\SASH\\SCREEN\\";
    FramingWidthCache.clear();

    const std::int32_t counts[] = {111, 80, 76, 92, 92, 99, 28, 99, 63, 88};
    for (int i = 0; i < 10; ++i) TableFieldCounts(i + 1) = counts[i];
    TableKeyFields = chars({27, 21, 19, 23, 23, 24, 7, 24, 15, 22});

    // Perimeter, base, base location, attachment, attachment location; frame,
    // door, window within each.
    setTable(FrameList, Perimeter,
             "CHANNEL:1\\RECEP:1\\FLASH:3\\SUBFRAME:4\\FILLER:5\\STIFF:6\\SEAL:7\\COUPL:8\\PHANTOM:9\\COMP:10\\"
             "HARDWARE:11\\WEATHERING:12\\MISCEL:13\\ATTACHMENT:14\\MUNTIN:15\\");
    setTable(DoorList, Perimeter,
             "CHANNEL:1\\RECEP:1\\FLASH:2\\TRANSOM:3\\SIDELITE:4\\TERM:5\\STIFF:6\\FILLER:7\\SEAL:8\\COUPL:9\\"
             "GUARD:10\\PHANTOM:11\\COMP:12\\MUNTIN:13\\WEATHERING:13\\");
    setTable(WindowList, Perimeter,
             "HANDLE:1\\RECEP:2\\CHANNEL:2\\FLASH:3\\KEEPER:4\\INTERLOCK:5\\CHANNEL:6\\COUPL:7\\SEAL:8\\FILLER:9\\"
             "STIFF:10\\PHANTOM:11\\HARDWARE:12\\WEATHERING:13\\MISCEL:14\\MUNTIN:15\\");
    setTable(FrameList, Base,
             "VERT:3\\HORI:4\\EXTRU:7\\EXPAN:11\\:12\\STILE:10\\RAIL:9\\POST:13\\BASE:14\\JAMB:1\\SILL:5\\HEAD:6\\");
    setTable(DoorList, Base,
             "VERT:1\\HOR:2\\EXTRU:3\\:0\\:4\\BOTTOM SWEEP:5\\XRAIL:61\\{CROSS RAIL}:7\\{BOTTOM RAIL}:8\\"
             "{TOP RAIL}:9\\{HINGE STILE}:10\\{LOCK STILE}:11\\STILE:12\\{SIDELITE JAMB}:13\\"
             "{TERMINATING JAMB}:14\\{JAMB COMPANION}:16\\{INTERIOR JAMB}:15\\"
             "RAIL:19\\POST:20\\JAMB:21\\THRESH:22\\HEAD:23\\HANDLE:24\\LOCK:25\\{BOTTOM HINGE}:26\\"
             "{MIDDLE HINGE}:27\\{TOP HINGE}:28\\HINGE:29\\LEAF:30\\PUSH BAR:31\\BAR:32\\");
    setTable(WindowList, Base,
             "VERT:3\\HOR:4\\EXTRU:7\\:0\\:11\\{LOCK STILE}:1\\{HINGE STILE}:2\\STILE:12\\RAIL:10\\POST:9\\JAMB:13\\"
             "THRESH:6\\{TRANSOM HEADER}:7\\HEAD:5\\:0\\COVER:16\\HANDLE:17\\STABILIZER:18\\");
    setTable(FrameList, BaseLocation,
             "FEMALE:1\\MALE:2\\LEFT:3\\RIGHT:4\\TOP:5\\BOTTOM:6\\BOT:6\\EXT:7\\INT:8\\CEN:9\\");
    setTable(DoorList, BaseLocation,
             "FEMALE:1\\MALE:2\\TOP:3\\BOTTOM:4\\BOT:4\\EXT:5\\TERM:6\\INT:7\\SIDELITE:13\\HOR:8\\VERT:9\\LEFT:10\\"
             "RIGHT:11\\MEETING:12\\");
    setTable(WindowList, BaseLocation,
             "FEMALE:1\\MALE:2\\LEFT:3\\RIGHT:4\\TOP:5\\BOTTOM:6\\BOT:6\\EXT:7\\TERM:8\\INT:9\\INSIDE:9\\");
    setTable(FrameList, Attachment,
             "STOP:1\\INSERT:2\\STIFF:3\\PP:4\\PPLATE:4\\PRESSURE:4\\FACE:5\\GAP:6\\WEATHERING:7\\ADAPT:8\\"
             "NOTCHED:9\\");
    setTable(DoorList, Attachment,
             "INSERT:1\\STIFF:2\\RECEP:3\\CHANNEL:3\\PP:4\\PPLATE:4\\PRESSURE:4\\FACE:5\\PANIC:6\\FINGER:7\\GAP:8\\"
             "WEATHERING:9\\ADAPT:10\\{DOOR STOP}:11\\NOTCHED:12\\STOP:13\\HINGE:14\\LOCK:15\\HARDWARE:16\\"
             "MISCEL:17\\ATTACHMENT:18\\PUSH:19\\PULL:20\\{PUSH PULL}:21\\");
    setTable(WindowList, Attachment,
             "STOP:1\\INSERT:2\\STIFF:3\\CHANNEL:4\\RECEP:4\\BULB:5\\RETAINER:6\\FACE:7\\GAP:8\\WEATHERING:9\\"
             "ADAPT:10\\NOTCHED:11\\LOCK:12\\HINGE:13\\{PUSH PULL}:14\\PUSH:15\\PULL:16\\");
    setTable(FrameList, AttachmentLocation,
             "INTERIOR:1\\INT:1\\PERIMETER:2\\BOTH:3\\INSIDE:1\\OUTSIDE:5\\OUT:5\\MIDDLE:6\\MID:6\\LEFT:7\\RIGHT:8\\"
             "BOT:9\\TOP:10\\");
    setTable(DoorList, AttachmentLocation,
             "INTERIOR:1\\INT:1\\SIDELITE:4\\PERIMETER:2\\BOTH:3\\INSIDE:1\\OUTSIDE:5\\OUT:5\\MIDDLE:7\\MID:7\\"
             "CROSS:8\\LEFT:9\\RIGHT:10\\TOP:11\\BOTTOM:6\\BOT:6\\");
    setTable(WindowList, AttachmentLocation,
             "INTERIOR:1\\INT:1\\PERIMETER:2\\BOTH:3\\INSIDE:1\\OUTSIDE:5\\OUT:5\\MIDDLE:6\\MID:6\\CROSS:7\\LEFT:8\\"
             "RIGHT:9\\TOP:10\\BOT:11\\");

    PartFunctionWeights.ReDim(0, 6);
    const std::int32_t weights[] = {1, 15, 225, 3375, 135000, 5400000};
    for (int i = 0; i < 6; ++i) PartFunctionWeights(i + 1) = weights[i];

    INITIALIZE_DATA();

    DoorFrameMemberNames =
        "{TERMINATING JAMB} LEFT LOCK\\{TERMINATING JAMB} RIGHT LOCK\\{SIDELITE JAMB} LEFT LOCK\\"
        "{SIDELITE JAMB} RIGHT LOCK\\{TERMINATING JAMB} LEFT HINGE\\{TERMINATING JAMB} RIGHT HINGE\\"
        "{SIDELITE JAMB} LEFT HINGE\\{SIDELITE JAMB} RIGHT HINGE\\DOOR HEADER\\TRANSOM HEADER\\SIDELITE HEADER\\"
        "DOOR {JAMB COMPANION}\\";

    ButtAttributeColumns =
        chars({STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTTS, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS});

    VBGEOUT1::CLEAR_FRAME_WORK_DATA(0);

    LeftEndAttributeColumns =
        chars({STK_LEFT_SPLICE, STK_LEFT_END_Y, STK_LEFT_EXTEND, STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTT_1_PT,
               STK_LEFT_BUTT_2_PT, STK_LEFT_BUTTS, STK_NL, STK_LEFT_FIXED_LEN, STK_LEFT_END_X});
    RightEndAttributeColumns = chars({STK_RIGHT_SPLICE, STK_RIGHT_END_Y, STK_RIGHT_EXTEND, STK_RIGHT_BUTT_1,
                                      STK_RIGHT_BUTT_2, STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT, STK_RIGHT_BUTTS,
                                      STK_NR, STK_RIGHT_FIXED_LEN, STK_RIGHT_END_X});
    WholeStickAttributeColumns = chars(
        {STK_LEFT_SPLICE,  STK_RIGHT_SPLICE, STK_ATTR_24,        STK_RIGHT_END_X,     STK_LEFT_END_Y, STK_RIGHT_END_Y,
         STK_LEVEL,        STK_SIDE_CODE,    STK_FIXED_X,        STK_FIXED_Y,         STK_ATTR_23,    STK_LEFT_EXTEND,
         STK_RIGHT_EXTEND, STK_REL_X,        STK_REL_Y,          STK_REL_Z,           STK_ORIENT,     STK_SPLICE_GAP,
         STK_PERIM_SIDE,   STK_ATTR_32,      STK_LEFT_FIXED_LEN, STK_RIGHT_FIXED_LEN, STK_CONTROL});
    FarReach = 1000000.0;

    VBFRMUTL::VBFRMUTL_POST_PROLOGUE();
    VBFACEMM::FACEMM_POST_PROLOGUE();

    if (DesignStyle == 0) DesignStyle = 1;
}

void epilogue_VBFRMPRT() {}

void INITIALIZE_DATA()
{
    using namespace frame_state;
    for (int list = 1; list <= 3; ++list) {
        g_names[static_cast<std::size_t>(list)].clear();
        g_codes[static_cast<std::size_t>(list)].clear();
    }
    FrameGlazingList.clear();
    VBGEOUT1::EXPAND_PART_FUNCTION_NAMES();
    StickLevelOffset = 7;
    VBGEOUT1::SET_PART_FUNCTION_CODES();
}

void REC_SPINF(std::int32_t, std::int32_t) {}

std::int32_t stick_level_(std::int32_t stick)
{
    return frame_state::RecordChar(stick, frame_state::RecLevel);
}

std::int32_t stick_orientation_(std::int32_t stick)
{
    using namespace frame_state;
    if (stick <= 0) return 0;
    const std::string& records = StickRecordString;
    // 0-based index of the record's second character (position p + 1).
    const std::int64_t from = static_cast<std::int64_t>(stick - 1) * StickRecordWidth + 1;
    if (from >= static_cast<std::int64_t>(records.size())) return -1;
    const std::size_t marker = records.find(static_cast<char>(252), static_cast<std::size_t>(from));
    if (marker == std::string::npos || marker + 2 >= records.size()) return -1;
    return static_cast<unsigned char>(records[marker + 2]);
}

std::int32_t stick_relative_(std::int32_t stick)
{
    using namespace frame_state;
    if (stick < 1) return 0;
    const std::int64_t from = static_cast<std::int64_t>(stick - 1) * StickRecordWidth + 3;
    const std::string& records = StickRecordString;
    if (from >= static_cast<std::int64_t>(records.size())) return 0;
    const std::size_t marker = records.find(static_cast<char>(251), static_cast<std::size_t>(from));
    if (marker == std::string::npos) return 0;
    std::int32_t v = 0;
    VBGENIN::DECODE_2(v, std::string_view(records).substr(marker + 1, 2));
    return v;
}

std::int32_t DOOR_PART_(std::int32_t stick)
{
    return frame_state::RecordChar(stick, frame_state::RecDoorGroup);
}

std::int32_t door_component_(std::int32_t stick)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return 0;
    const std::int32_t group = RecordChar(stick, RecDoorGroup);
    const std::int32_t door = RecordChar(stick, RecDoorId);
    return (group != 0 && group != -1 && StickAttributeTable(stick, STK_LEVEL) > FrameLevel && door > 0) ? 1 : 0;
}

std::int32_t type_of_infill_part_(std::int32_t doorId, std::int32_t stick)
{
    using namespace frame_state;
    if (stick > 0 && (RecordChar(stick, RecDoorGroup) > 0 || RecordChar(stick, RecDoorId) > 0)) return 100;
    return doorId > 0 ? 100 : 0;
}

std::int32_t SET_POSITION(const std::string& side, std::int32_t flag)
{
    if (flag == 0) return 0;
    int base;
    if (side == "L" || side == "T")
        base = 1;
    else if (side == "R" || side == "B")
        base = 3;
    else if (side == "F")
        base = 5;
    else
        return 0;
    return flag == -1 ? base + 1 : base;
}

std::int32_t STICK_ID_OF(std::int32_t function, std::int32_t doorId, std::int32_t& k1)
{
    using namespace frame_state;
    std::string code;
    VBGENIN::ENCODE_3(function, code);
    char group = '\0';
    if (doorId > 0 && static_cast<std::size_t>(doorId) < DoorGroupByDoor.size())
        group = DoorGroupByDoor[static_cast<std::size_t>(doorId)];
    std::string key;
    key += static_cast<char>(253);
    key += code.substr(0, 3);
    key += group;
    if (k1 <= 0) k1 = 1;
    const std::string& records = StickRecordString;
    // Every pass moves at least one record on, so the search ends.
    while (true) {
        const std::size_t a = static_cast<std::size_t>(k1) <= records.size()
                                  ? records.find(key, static_cast<std::size_t>(k1) - 1)
                                  : std::string::npos;
        if (a == std::string::npos) {
            k1 = 0;
            return 0;
        }
        const std::int32_t pos = static_cast<std::int32_t>(a) + 1;
        const std::int32_t k = (pos - 1) / StickRecordWidth + 1;
        const std::size_t idPos = a + RecDoorId;
        const std::int32_t id = idPos < records.size() ? static_cast<unsigned char>(records[idPos]) : -1;
        if (id == doorId && k <= StickCapacity() && StickAttributeTable(k, STK_LEVEL) < 250) {
            k1 = pos;
            return k;
        }
        k1 = pos + StickRecordWidth;
    }
}

std::int32_t stick_limit()
{
    using namespace frame_state;
    std::string pair;
    pair += static_cast<char>(1);
    pair += static_cast<char>(253);
    const std::size_t p = StickRecordString.rfind(pair);
    return p == std::string::npos ? 0 : static_cast<std::int32_t>(p) + 1;
}

std::int32_t maximum_stick_level()
{
    using namespace frame_state;
    std::string key;
    key += static_cast<char>(252);
    key += static_cast<char>(240);
    const std::int32_t pos = VBSTRING::FIND_MAX_LT(StickRecordString, 1, 0, key, 1, 1);
    std::int32_t level = 0;
    if (pos > 0 && static_cast<std::size_t>(pos) < StickRecordString.size())
        level = static_cast<unsigned char>(StickRecordString[static_cast<std::size_t>(pos)]);
    if (FramePropertyString.size() < 5) FramePropertyString.resize(5, '\0');
    FramePropertyString[4] = static_cast<char>(level);
    MaxStickLevel = level;
    return level;
}

}   // namespace VBFRMPRT
