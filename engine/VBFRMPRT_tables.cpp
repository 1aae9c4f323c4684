// Part property tables of the frame: lookups with their wildcard fall-backs,
// the per-property accessors (combination parts answer from their two
// items), in-place updates, whole-record readers and the framing width of a
// part with its cache.
#include "catalog/partdata/FLDATUTILS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string_view>

namespace VBFRMPRT {

using namespace frame_state;

namespace {

const char C250 = static_cast<char>(250);
const char C251 = static_cast<char>(251);
const char C252 = static_cast<char>(252);
const char C253 = static_cast<char>(253);
const char C255 = static_cast<char>(255);
const std::string Wild4(4, '\0');

std::string ch(std::int32_t code)
{
    return std::string(1, static_cast<char>(code & 0xFF));
}

// The numeric value of a field text as a whole number (halves to even).
std::int32_t fieldValue(std::string_view field)
{
    return vb::CLng(VBGENIN::SAFE_VALUE(field));
}

// Field n of the text from `from` to the next chr(255) (or the end).
std::string fieldFrom(const std::string& table, std::size_t from, std::int32_t n)
{
    const std::size_t end = table.find(C255, from);
    const std::string_view record =
        std::string_view(table).substr(from, end == std::string::npos ? std::string::npos : end - from);
    return VBGENIN::FIELD_OF(record, n, std::string_view(&C250, 1));
}

// The door-group character of the first part-list entry carrying the item
// address (o4 > 0) or the function (o4 = 0); -1 when there is none.
std::int32_t partListDoorGroup(std::int32_t o4, std::int32_t function)
{
    const std::string key = o4 > 0 ? packedO4(o4) : packedCode(function);
    const std::size_t at = o4 > 0 ? 4 : 0;
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8)
        if (PartListOfFrame.compare(p + at, key.size(), key) == 0)
            return static_cast<unsigned char>(PartListOfFrame[p + 3]);
    return -1;
}

// The search key of a lookup; empty when there is nothing to look up.  For
// a stick, g becomes the stick's door group.
std::string propertyKey(std::int32_t stick, std::int32_t o4, std::int32_t function, std::int32_t& g)
{
    if (stick > 0) {
        if (RecordChar(stick, RecDoorGroup) < 0) return {};
        const std::size_t p = static_cast<std::size_t>(stick - 1) * static_cast<std::size_t>(StickRecordWidth);
        g = RecordChar(stick, RecDoorGroup);
        std::string key = StickRecordString.substr(p + RecFunction, 3) + ch(g) + C251;
        if (function > 0) key += packedCode(function) + ch(g) + C252;
        return key;
    }
    if (o4 > 0) {
        const std::int32_t byO4 = partListDoorGroup(o4, 0);
        if (byO4 >= 0) g = byO4;
    }
    if (g == 0 && function > 0) {
        const std::int32_t byFunction = partListDoorGroup(0, function);
        if (byFunction >= 0) g = byFunction;
    }
    if (function > 0 && o4 > 0) return packedCode(function) + ch(g) + C252 + packedO4(o4) + C253;
    if (function > 0) return packedCode(function) + ch(g) + C252;
    if (o4 > 0) return packedO4(o4) + C253;
    return {};
}

// The lookup in one table: the key as it stands, then with the wildcard in
// its first four characters, then without its first five characters.
bool findValueInTable(const std::string& table, std::string key, std::int32_t field, std::int32_t& value)
{
    while (key.size() >= 5) {
        const std::size_t at = table.find(key);
        if (at != std::string::npos) {
            value = field > 0 ? fieldValue(fieldFrom(table, at, field)) : 0;
            return true;
        }
        if (key[4] == C253 || (key[4] != C251 && key[4] != C252)) return false;
        if (key.compare(0, 4, Wild4) != 0)
            key.replace(0, 4, Wild4);
        else
            key.erase(0, 5);
    }
    return false;
}

// The accessor of one property with the combination rule of its kind.
enum class Combine { None, Sum, Larger };

std::int32_t accessor(std::int32_t stick, std::int32_t o4, std::int32_t function, std::int32_t g, std::int32_t table,
                      std::int32_t field, Combine combine)
{
    if (stick > 0) {
        if (stick > StickCapacity()) return 0;
        o4 = StickOutlineX(stick, 0);
    }
    if (combine == Combine::None || o4 <= 10000) return TABLE_VALUE_FOUND(stick, o4, function, g, field, table);
    const std::int32_t itemTable = table == 15 ? (g > 0 ? 10 : 1) : table;
    const std::int32_t a = TABLE_VALUE_FOUND(0, o4 / 10000, 0, g, field, itemTable);
    const std::int32_t b = TABLE_VALUE_FOUND(0, o4 % 10000, 0, g, field, itemTable);
    if (combine == Combine::Larger) return std::max({a, b, 0});
    return vb::CLng(static_cast<double>(a) + static_cast<double>(b));
}

// Writes field n of the record matching the key (or the wildcard record of
// its kind) in one table; false when the table has no such record.
bool putValueInTable(std::string& table, const std::string& key, std::int32_t field, std::int32_t value)
{
    if (field <= 0 || key.empty()) return false;
    std::size_t at = table.find(key);
    if (at == std::string::npos) {
        if (key.back() == C253 || key.compare(0, 4, Wild4) == 0) return false;
        at = table.find(Wild4 + key.back());
        if (at == std::string::npos) return false;
    }
    std::size_t end = table.find(C255, at);
    if (end == std::string::npos) end = table.size();
    std::string record = table.substr(at, end - at);
    VBGENIN::SET_FIELD(std::to_string(value), record, field, std::string_view(&C250, 1));
    table = table.substr(0, at) + record + table.substr(end);
    return true;
}

}   // namespace

std::string packedCode(std::int32_t function)
{
    std::string text;
    VBGENIN::ENCODE_3(function < 0 ? -function : function, text);
    return text.substr(0, 3);
}

std::string packedO4(std::int32_t o4)
{
    std::string text;
    VBGENIN::ENCODE_4(o4, text);
    return text.substr(0, 4);
}

std::int32_t TABLE_VALUE_FOUND(std::int32_t stick, std::int32_t O4, std::int32_t function, std::int32_t doorGroup,
                               std::int32_t field, std::int32_t table)
{
    std::int32_t g = doorGroup;
    const std::string key = propertyKey(stick, O4, function, g);
    if (key.empty()) return 0;
    std::int32_t value = 0;
    if (stick > 0) {
        const std::string* t = PartPropertyTable(g > 0 ? 10 : 1);
        return findValueInTable(*t, key, field, value) ? value : 0;
    }
    if (table == 0) table = 15;
    if (table >= 1 && table <= 12) return findValueInTable(*PartPropertyTable(table), key, field, value) ? value : 0;
    if (table < 0 || table == 13 || table == 14) return 0;
    for (int j = 1; j <= 12; ++j)
        if (findValueInTable(*PartPropertyTable(j), key, field, value)) return value;
    return 0;
}

// ---- accessors ---------------------------------------------------------------------------------

std::int32_t FINISH_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldFinish, Combine::None);
}

std::int32_t FWID_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    if (s == 0 && o == 0 && f == 0) return 0;
    const std::int32_t own = s > 0 && s <= StickCapacity() ? StickOutlineX(s, 0) : o;
    if (own > 0 && own <= 10000) {
        // Recalling the name runs the catalog's export check on the part.
        std::string name, uom, function, description;
        FLDATUTILS::RECALL_PART_NAME(own, name, uom, function, description);
    }
    return accessor(s, o, f, g, t, FieldFramingWidth, Combine::Sum);
}

std::int32_t fdepth_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldDepth, Combine::Larger);
}

std::int32_t MAX_LENGTH_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldMaxLength, Combine::None);
}

std::int32_t UNDERCUT_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldUndercut, Combine::None);
}

std::int32_t LOCATION_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldLocation, Combine::None);
}

std::int32_t no_of_pockets_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    // Without a stick a combination address is looked up as it stands.
    return accessor(s, o, f, g, t, FieldPockets, s > 0 ? Combine::Sum : Combine::None);
}

std::int32_t CATALOG_FUNCTION_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldCatalogFunction, Combine::None);
}

std::int32_t UOM_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldUnitOfMeasure, Combine::None);
}

std::int32_t V_LIFT_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVerticalLift, Combine::None);
}

double sxx_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldSxx, Combine::Sum);
}

double syy_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldSyy, Combine::Sum);
}

double ssx_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    // A combination's Ssx is the sum of its items' Sxx.
    if (s > 0) {
        if (s > StickCapacity()) return 0;
        o = StickOutlineX(s, 0);
    }
    if (o > 10000) return sxx_(0, o, f, g, t);
    return accessor(s, o, f, g, t, FieldSsx, Combine::None);
}

std::int32_t GAP_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldGap, Combine::None);
}

std::int32_t JOINT_RULE_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldJointRule, Combine::None);
}

std::int32_t V_EXTEND_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVerticalExtension, Combine::None);
}

std::int32_t END_EXTEND_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVerticalExtension, Combine::None);
}

std::int32_t H_EXTEND_AT_JAMB_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldHExtensionAtJamb, Combine::None);
}

std::int32_t H_EXTEND_AT_VERT_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldHExtensionAtVertical, Combine::None);
}

std::int32_t H_EXTEND_AT_EXPAN_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldHExtensionAtExpansion, Combine::None);
}

std::int32_t S_POCKET_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldSecondaryPocket, Combine::None);
}

std::int32_t PENETRATE_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldPenetration, Combine::None);
}

std::int32_t V_EXTEN_AT_HEAD_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVExtensionAtHead, Combine::None);
}

std::int32_t V_EXTEN_AT_SILL_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVExtensionAtSill, Combine::None);
}

std::int32_t V_EXTEN_AT_FEMALE_HORIZONTAL_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g,
                                           std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVExtensionAtFemaleHorizontal, Combine::None);
}

std::int32_t V_EXTEN_AT_INTERIOR_HORIZONTAL_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g,
                                             std::int32_t t)
{
    return accessor(s, o, f, g, t, FieldVExtensionAtInteriorHorizontal, Combine::None);
}

std::int32_t P_POCKET_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t,
                       std::int32_t side)
{
    if (side == 0) return TABLE_VALUE_FOUND(s, o, f, g, FieldPrimaryPocket, t);
    if (s <= 0) {
        if (f > 0 && f == VBGEOUT1::FunctionCode(VBGEOUT1::HEADER) && g > 0 && side == 2)
            return S_POCKET_(0, o, f, g, t);
        return TABLE_VALUE_FOUND(s, o, f, g, FieldPrimaryPocket, t);
    }
    if (s > StickCapacity()) return 0;
    const std::int32_t own = StickOutlineX(s, 0);
    if (own > 100000) return TABLE_VALUE_FOUND(s, o, f, g, FieldPrimaryPocket, t);
    if ((side == 1 && is_vertical(s)) || (side == 2 && is_horizontal(s))) {
        const std::int32_t secondary = TABLE_VALUE_FOUND(0, own, f, g, FieldSecondaryPocket, t);
        if (secondary != 0) return secondary;
    }
    return TABLE_VALUE_FOUND(s, o, f, g, FieldPrimaryPocket, t);
}

// ---- updates and whole-record readers ----------------------------------------------------------

void INSERT_VALUE_INTO_TABLE(std::int32_t field, std::int32_t value, std::int32_t function, std::int32_t doorGroup,
                             std::int32_t O4, std::int32_t table, std::int32_t backMemberFunction)
{
    const std::int32_t g = doorGroup;
    std::string key;
    if (backMemberFunction > 0) {
        key = packedCode(backMemberFunction) + ch(g) + C251;
        if (function > 0) {
            key += packedCode(function) + ch(g) + C252;
            const std::int32_t o = O4 > 0 ? O4 : PART_NO_(function, g);
            if (o > 0) key += packedO4(o) + C253;
        }
    } else if (function > 0) {
        if (O4 > 0)
            key = packedCode(function) + ch(g) + C252 + packedO4(O4) + C253;
        else
            key = packedO4(PART_NO_(function, g)) + C253;
    } else {
        return;   // neither a function nor a back-member function
    }
    if (table == 0) {
        for (int j = 1; j <= 12; ++j)
            if (putValueInTable(*PartPropertyTable(j), key, field, value)) return;
        return;
    }
    if (table >= 1 && table <= 12) putValueInTable(*PartPropertyTable(table), key, field, value);
}

void GENERATE_PROPERTIES_OF(std::int32_t table, std::int32_t baseFunction, std::int32_t doorGroup,
                            std::string& properties)
{
    using namespace VBGEOUT1;
    properties.clear();
    const std::string* t = PartPropertyTable(table);
    if (t == nullptr) return;
    // A combination member reads the record of its female member.
    const struct {
        NamedFunction combination, female;
    } females[] = {{INTERIOR_VERTICAL, FEMALE_VERTICAL},
                   {INTERIOR_HORIZONTAL, FEMALE_HORIZONTAL},
                   {VERTICAL_EXPANSION_MULL, FEMALE_EXPAN_MULL},
                   {CORNER_POST, FEMALE_CORNER_POST}};
    std::int32_t a = baseFunction;
    for (const auto& f : females)
        if (a > 0 && a == FunctionCode(f.combination)) {
            a = FunctionCode(f.female);
            break;
        }
    const std::string code = packedCode(a);
    std::size_t at = t->find(code + ch(doorGroup) + C251);
    if (at == std::string::npos && code != std::string(3, '\0'))
        at = t->find(std::string(3, '\0') + ch(doorGroup) + C251);
    if (at == std::string::npos) return;
    std::size_t end = t->find(C255, at);
    if (end == std::string::npos) end = t->size();
    properties = at + 5 <= end ? t->substr(at + 5, end - at - 5) : std::string();
}

std::int32_t return_value_of(const std::string& table, std::int32_t field, std::int32_t /*unused*/,
                             std::int32_t baseFunction, std::int32_t doorGroup, std::int32_t O4)
{
    std::size_t at = std::string::npos;
    if (O4 != 0) {
        at = table.find(packedO4(O4) + C253);
    } else {
        const std::string code = packedCode(baseFunction);
        at = table.find(code + ch(doorGroup) + C251);
        if (at == std::string::npos && code != std::string(3, '\0'))
            at = table.find(std::string(3, '\0') + ch(doorGroup) + C251);
    }
    if (at == std::string::npos) return 0;
    std::size_t end = table.find(C255, at);
    if (end == std::string::npos) end = table.size();
    const std::size_t keyEnd = table.find(C253, at);
    if (keyEnd == std::string::npos || keyEnd >= end) return 0;
    // The text after the key's chr(253) starts with the key's own chr(250), so
    // its fields keep the record's numbers.
    const std::string_view rest = std::string_view(table).substr(keyEnd + 1, end - keyEnd - 1);
    return fieldValue(VBGENIN::FIELD_OF(rest, field, std::string_view(&C250, 1)));
}

std::int32_t COMPANION_O4_OF_STICK(std::int32_t stick, const std::string& table)
{
    if (RecordChar(stick, RecDoorGroup) < 0) return 0;
    const std::size_t p = static_cast<std::size_t>(stick - 1) * static_cast<std::size_t>(StickRecordWidth);
    std::size_t at = table.find(StickRecordString.substr(p + RecFunction, 4) + C251);
    if (at == std::string::npos) at = table.find(Wild4 + C251);
    if (at == std::string::npos || at + 14 > table.size()) return 0;
    std::int32_t o4 = 0;
    VBGENIN::DECODE_4(o4, std::string_view(table).substr(at + 10, 4));
    return o4;
}

void ASSIGN_TABLE(std::int32_t table, std::string& text)
{
    const std::string* t = PartPropertyTable(table);
    text = t != nullptr ? *t : std::string();
}

// ---- framing width ---------------------------------------------------------------------------------

namespace {

double catalogWidth(std::int32_t o4)
{
    std::string none;
    return FLDATUTILS::RECALL_FRAMING_WIDTH(o4, none);
}

}   // namespace

std::int32_t FR_WID(std::int32_t c, std::int32_t& override)
{
    using namespace VBGEOUT1;
    const std::string key = packedO4(c) + C250;
    for (std::size_t p = 0; p + 8 <= FramingWidthCache.size(); p += 8) {
        if (FramingWidthCache.compare(p, 5, key) == 0) {
            std::int32_t w = 0;
            VBGENIN::DECODE_3(w, std::string_view(FramingWidthCache).substr(p + 5, 3));
            return w;
        }
    }
    if (c == 0) return 0;
    if ((OmitLeftJamb && c == PART_NO_(FunctionCode(LEFT_JAMB), 0)) ||
        (OmitRightJamb && c == PART_NO_(FunctionCode(RIGHT_JAMB), 0)) ||
        (OmitHead &&
         (c == PART_NO_(FunctionCode(HEAD), 0) || (FramePanels == 1 && c == PART_NO_(FunctionCode(HEADER), 0)))) ||
        (OmitSill && (c == PART_NO_(FunctionCode(SILL), 0) || c == PART_NO_(FunctionCode(THRESHOLD), 1))))
        return 0;
    // The member's table: the door table when it lists the part, with the
    // door group written before the part's key.
    std::int32_t table = 15, g = 0;
    const std::string listed = std::string(1, C252) + packedO4(c) + C253;
    if (MetalPartTable.find(listed) != std::string::npos) table = 1;
    const std::size_t inDoor = DoorPartTable.find(listed);
    if (inDoor != std::string::npos) {
        table = 10;
        g = inDoor > 0 ? static_cast<unsigned char>(DoorPartTable[inDoor - 1]) : 0;
    }
    const double unit = gbl::ModelUnitsPerInch;
    std::int32_t width = 0;
    if (c <= 10000) {
        width = FWID_(0, c, 0, g, table);
        if (override != 0) width = override;
        if (width == 0) width = vb::CLng(unit * catalogWidth(c));
    } else {
        width = vb::CLng(static_cast<double>(FWID_(0, c / 10000, 0, g, table)) + FWID_(0, c % 10000, 0, g, table));
        if (width == 0) width = vb::CLng(unit * catalogWidth(c % 10000) + unit * catalogWidth(c / 10000));
    }
    // A width of 0 is not kept: the part may get a width once its tables or
    // catalog data are there.  (Nor is one that the 3-character cache entry
    // cannot hold.)
    if (width > 0 && width < 15625000) {
        std::string w3;
        VBGENIN::ENCODE_3(width, w3);
        FramingWidthCache += key + w3.substr(0, 3);
    }
    return width;
}

}   // namespace VBFRMPRT
