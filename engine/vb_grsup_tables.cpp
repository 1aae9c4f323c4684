#include "engine/vb_grsup.h"

#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vb_grsup {

namespace {

const char kEnd = static_cast<char>(255);
const std::string kEndText(1, kEnd);

using VBFRMPRT::packedCode;

std::string signed4(std::int32_t value)
{
    std::string text;
    VBGENIN::ENCODE_SIGNED_4(value, text);
    return text.substr(0, 4);
}

// The last two base-250 digits of an item address (the key of the name and
// assembly lists).
std::string packed2(std::int32_t value)
{
    return VBFRMPRT::packedO4(value).substr(2, 2);
}

// Function list of a door group: 1 frame parts, 2 door parts (1..99), 3 (above 100).
std::int32_t functionClass(std::int32_t doorGroup)
{
    if (doorGroup > 0 && doorGroup < 100) return 2;
    if (doorGroup > 100) return 3;
    return 1;
}

std::int32_t wholeNumber(const std::string& field)
{
    return vb::CLng(VBGENIN::SAFE_VALUE(field));
}

// The frame-state values that loading a group changes, put back when the
// load ends with an error.
class Rollback {
public:
    explicit Rollback(std::vector<std::string*> texts) : m_texts(std::move(texts))
    {
        for (std::string* t : m_texts) m_saved.push_back(*t);
        m_spacing = frame_state::ExpansionMullionSpacing;
    }
    Rollback(const Rollback&) = delete;
    Rollback& operator=(const Rollback&) = delete;
    ~Rollback()
    {
        if (m_done) return;
        for (std::size_t i = 0; i < m_texts.size(); ++i) *m_texts[i] = m_saved[i];
        frame_state::ExpansionMullionSpacing = m_spacing;
    }
    void commit() { m_done = true; }

private:
    std::vector<std::string*> m_texts;
    std::vector<std::string> m_saved;
    std::int32_t m_spacing = 0;
    bool m_done = false;
};

// Sets a value for the duration of a scope.
template <class T>
class Hold {
public:
    Hold(T& target, T value) : m_target(target), m_saved(target) { m_target = std::move(value); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { m_target = m_saved; }

private:
    T& m_target;
    T m_saved;
};

// Property values of the parts that the frame support makes up itself.
struct MadeUpPart {
    std::int32_t framingWidth = 0;
    std::int32_t pockets = 2;
    std::int32_t primaryPocket = 82;
    std::int32_t secondaryPocket = 82;
    std::int32_t depth = 0;
    std::int32_t maximumLength = 0;
};

void registerItem(std::int32_t& o4, std::int32_t function, std::int32_t doorGroup)
{
    VBFRMPRT::aSsign_A_part_no(o4, function, doorGroup);
}

void registerPart(std::int32_t function, std::int32_t o4, std::int32_t catalogFunction, std::int32_t uom,
                  const MadeUpPart& p, std::string& table, std::int32_t J, std::int32_t doorGroup,
                  std::int32_t pocket1Override, std::int32_t pocket2Override)
{
    VBFRMPRT::PartValues values;
    values.catalogFunction = catalogFunction;
    values.unitOfMeasure = uom;
    values.framingWidth = p.framingWidth;
    values.pockets = p.pockets;
    values.primaryPocket = p.primaryPocket;
    values.secondaryPocket = p.secondaryPocket;
    values.depth = p.depth;
    values.maxLength = p.maximumLength;
    VBFRMPRT::aSsign_part_no(function, o4, values, table, J, std::string(), doorGroup, pocket1Override,
                             pocket2Override);
}

// Registers the phantom jamb: item address 9,999, or one below the smallest
// address above 9,300 of the part list (9,999 when that is 10,000 or more).
void REGISTER_PHANTOM_JAMB(std::string& table, std::int32_t J, std::int32_t doorGroup)
{
    using frame_state::PartListOfFrame;
    std::int32_t smallest = 0;
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8) {
        std::int32_t o4 = 0;
        VBGENIN::DECODE_4(o4, std::string_view(PartListOfFrame).substr(p + 4, 4));
        if (o4 > 9300 && (smallest == 0 || o4 < smallest)) smallest = o4;
    }
    std::int32_t o4 = 9999;
    if (smallest > 0 && smallest < 10000) o4 = smallest - 1;
    const std::int32_t function =
        doorGroup > 0 ? VBFRMPRT::PART_FUNCTION_("PHANTOM_JAMB", 0) : VBGEOUT1::FunctionCode(VBGEOUT1::PHANTOM_JAMB);
    MadeUpPart jamb;
    jamb.framingWidth = 165;
    registerPart(function, o4, 1, 1, jamb, table, J, doorGroup, 0, 0);
}

// The field delimiter of group data: its lowest character of code 250 or
// above; 0 when it has none.
int fieldDelimiterOf(const std::string& data)
{
    int lowest = 0;
    for (const char c : data) {
        const int code = static_cast<unsigned char>(c);
        if (code >= 250 && (lowest == 0 || code < lowest)) lowest = code;
    }
    return lowest;
}

// The hourglass, and for long vinyl lists the progress window, while a
// group's records are stored; both go when the storing ends, however it ends.
class BusySignals {
public:
    explicit BusySignals(bool progress) : m_progress(progress)
    {
        mainWindowLink::setHourglass(true);
        if (m_progress) ui::progress().show("CREATING FRAME INFORMATION", false);
    }
    BusySignals(const BusySignals&) = delete;
    BusySignals& operator=(const BusySignals&) = delete;
    ~BusySignals()
    {
        if (m_progress) ui::progress().close();
        mainWindowLink::setHourglass(false);
    }
    void advance(std::int32_t done, std::int32_t total)
    {
        if (m_progress && total > 0)
            ui::progress().value(static_cast<int>(static_cast<std::int64_t>(done) * 100 / total));
    }

private:
    bool m_progress;
};

bool hasNameFor(const std::string& names, const std::string& key)
{
    // Entries are key, chr(253), name, with no separator between them.
    return names.find(key + static_cast<char>(253)) != std::string::npos;
}

}   // namespace

void STORE_TABLE_DATA(const std::string& PART_NAME_, std::string& GROUP_DATA_, std::string& TABLE_, std::int32_t J,
                      std::int32_t DOOR_GROUP)
{
    using namespace frame_state;
    const std::int32_t listType = functionClass(DOOR_GROUP);
    const int delimiterCode = fieldDelimiterOf(GROUP_DATA_);
    if (delimiterCode == 0) return;
    if (GROUP_DATA_.back() != kEnd) GROUP_DATA_ += kEnd;
    if (DOOR_GROUP < 0 || DOOR_GROUP > 255)
        vb::raise(vb::ErrInvalidCall, "Door group " + std::to_string(DOOR_GROUP) + " out of range", "vb_grsup");

    std::string map;
    VBSTISUP::get_map(J, map);
    const std::string D(1, static_cast<char>(delimiterCode));
    const std::string& fieldCounts = VBFRMPRT::TableKeyFields;
    const std::int32_t assemblyField = J >= 1 && J <= static_cast<std::int32_t>(fieldCounts.size())
                                           ? static_cast<unsigned char>(fieldCounts[static_cast<std::size_t>(J - 1)])
                                           : 0;
    const auto locationAt = map.find(static_cast<char>(7));
    const std::int32_t locationField = locationAt == std::string::npos ? 0 : static_cast<std::int32_t>(locationAt) + 3;
    const bool stopOrVinyl = PART_NAME_ == "STOP" || PART_NAME_ == "VINYL";
    const std::string zero3(3, '\0');
    const std::string group(1, static_cast<char>(DOOR_GROUP));

    std::string table = TABLE_;
    Rollback rollback({&PartListOfFrame, &PartNameList, &FrameAssemblyList});

    const std::int32_t records = VBGENIN::COUNT_CHARACTER(GROUP_DATA_, 255);
    BusySignals busy(J == 7 && records > 300);
    std::vector<std::string> queue;
    for (std::int32_t k = 1;; ++k) {
        const std::string raw = VBGENIN::FIELD_OF(GROUP_DATA_, k, kEndText);
        if (raw.empty()) break;
        busy.advance(k, records);
        queue.assign(1, VBGENIN::UPPER_CASE_KEEP_MARKS(raw));
        bool split = false;
        for (std::size_t q = 0; q < queue.size(); ++q) {
            std::string record = queue[q];
            const std::string function = vb::Trim(VBGENIN::FIELD_OF(record, 1, D));
            const bool all = function == "ALL";
            std::string f1 = all ? zero3 : packedCode(VBFRMPRT::PART_FUNCTION_(function, listType));
            std::string f2 =
                all ? zero3 : packedCode(VBFRMPRT::PART_FUNCTION_(vb::Trim(function + " " + PART_NAME_), listType));

            if (stopOrVinyl && assemblyField > 1) {
                std::int32_t count = wholeNumber(VBGENIN::FIELD_OF(record, assemblyField - 1, D));
                if (count >= gbl::ModelUnitsPerInch || count <= -gbl::ModelUnitsPerInch)
                    count /= gbl::ModelUnitsPerInch;
                VBGENIN::SET_FIELD("1", record, assemblyField, D);
                // The inside copy of a split record keeps its location.
                if (count == 2 && locationField > 0 && q == 0) VBGENIN::SET_FIELD("BOTH", record, locationField, D);
                if (locationField > 0) {
                    std::string location = vb::Trim(VBGENIN::FIELD_OF(record, locationField, D));
                    if (location == "BOTH" && !split) {
                        split = true;
                        std::string inside = record;
                        VBGENIN::SET_FIELD("INSIDE", inside, locationField, D);
                        queue.push_back(inside);
                        location = "OUTSIDE";
                    }
                    VBGENIN::SET_FIELD(std::to_string(VBGENIN::WORD_INDEX(location, "INSIDE\\MIDDLE\\OUTSIDE\\")),
                                       record, locationField, D);
                    if (!all)
                        f2 = packedCode(
                            VBFRMPRT::PART_FUNCTION_(vb::Trim(function + " " + location + " " + PART_NAME_), listType));
                }
            }

            const std::string item = VBGENIN::FIELD_OF(record, 2, D);
            std::int32_t o4 = wholeNumber(item);
            const auto slash = item.find('\\');
            const std::string name = slash == std::string::npos ? std::string() : item.substr(slash + 1);
            table += f1 + group + static_cast<char>(251) + f2 + group + static_cast<char>(252) + signed4(o4) +
                     static_cast<char>(253);
            const std::string key = packed2(o4);
            if (!hasNameFor(PartNameList, key)) PartNameList += key + static_cast<char>(253) + name;

            VBFRMSUP::store_table_information(record, J, table, map);
            std::int32_t f2Code = 0;
            VBGENIN::DECODE_3(f2Code, f2);
            registerItem(o4, f2Code, DOOR_GROUP);

            if (assemblyField > 0) {
                const std::string assembly = VBGENIN::FIELD_OF(record, assemblyField, D);
                std::string bare;
                for (const char c : assembly)
                    if (static_cast<unsigned char>(c) < 250) bare += c;
                if (bare.size() > 20) {
                    if (FrameAssemblyList.empty() || FrameAssemblyList[0] != static_cast<char>(254))
                        FrameAssemblyList.insert(0, 1, static_cast<char>(254));
                    const std::string entryKey = static_cast<char>(254) + key + static_cast<char>(252);
                    if (FrameAssemblyList.find(entryKey) == std::string::npos)
                        FrameAssemblyList += key + static_cast<char>(252) + assembly + static_cast<char>(254);
                }
            }
        }
    }
    TABLE_ = table;
    rollback.commit();
}

void ASSIGN_COMBO(const std::string& THE_FUNCTION, const std::string& f1, const std::string& f2,
                  std::int32_t catalog_function, std::int32_t UOM, std::string& TABLE_, std::int32_t J,
                  std::int32_t DOOR_GROUP, std::int32_t COMBO_FW, std::int32_t POCK1, std::int32_t POCK2)
{
    const std::int32_t listType = functionClass(DOOR_GROUP);
    const std::int32_t p1 = VBFRMPRT::PART_NO_(VBFRMPRT::PART_FUNCTION_(f1, listType), DOOR_GROUP);
    const std::int32_t p2 = VBFRMPRT::PART_NO_(VBFRMPRT::PART_FUNCTION_(f2, listType), DOOR_GROUP);
    if (p1 <= 0 || p2 <= 0) return;
    const std::int64_t combination = static_cast<std::int64_t>(p1) * 10000 + p2;
    if (combination > std::numeric_limits<std::int32_t>::max())
        vb::raise(vb::ErrOverflow,
                  "Combination part " + THE_FUNCTION + " of items " + std::to_string(p1) + " and " +
                      std::to_string(p2) + " does not fit a Long",
                  "vb_grsup");
    MadeUpPart combo;
    combo.framingWidth = COMBO_FW;
    combo.pockets = combo.primaryPocket = combo.secondaryPocket = 0;
    combo.maximumLength = 2880000;
    registerPart(-VBFRMPRT::PART_FUNCTION_(THE_FUNCTION, listType), static_cast<std::int32_t>(combination),
                 catalog_function, UOM, combo, TABLE_, J, DOOR_GROUP, POCK1, POCK2);
}

void GENERATE_metal_group_parameters(const std::string& BV_METAL_GROUP_NAME_, const std::string& METAL_DATA_,
                                     std::int32_t& NEW_GROUP, std::int32_t CHANGE_METAL_GROUP_OUT)
{
    using namespace frame_state;
    Hold<std::string> current(MetalGroupName, BV_METAL_GROUP_NAME_);
    const std::string& name = BV_METAL_GROUP_NAME_;

    if (CHANGE_METAL_GROUP_OUT == 0) {
        std::string cached;
        VBDATBAS::RECALL_TEMP_DATA(name + "-METAL", cached, 0);
        if (cached.size() > 15) {
            std::string parts, names;
            VBDATBAS::RECALL_TEMP_DATA(name + "-O4", parts, 0);
            VBDATBAS::RECALL_TEMP_DATA(name + "-NAMES", names, 0);
            MetalPartTable = cached;
            PartListOfFrame = parts;
            PartNameList = names;
            NEW_GROUP = 1;
            return;
        }
    }

    Rollback rollback({&MetalPartTable, &PartListOfFrame, &PartNameList, &FrameAssemblyList});
    MetalPartTable.clear();
    REGISTER_PHANTOM_JAMB(MetalPartTable, 1, 0);
    PartNameList.clear();
    std::string data = METAL_DATA_;
    STORE_TABLE_DATA("", data, MetalPartTable, 1, 0);

    struct Combination {
        const char* function;
        const char* first;
        const char* second;
    };
    static const Combination combinations[] = {
        {"INTERIOR_VERTICAL", "MALE VERTICAL", "FEMALE VERTICAL"},
        {"INTERIOR_HORIZONTAL", "FEMALE_HORIZONTAL", "MALE HORIZONTAL"},
        {"VERTICAL_EXPANSION_MULL", "MALE_EXPAN_MULL", "FEMALE EXPAN_MULL"},
        {"CORNER POST", "MALE CORNER POST", "FEMALE CORNER POST"},
    };
    for (const Combination& c : combinations)
        ASSIGN_COMBO(c.function, c.first, c.second, 1, 1, MetalPartTable, 1, 0, 0, 0, 0);
    if (VBFRMPRT::PART_NO_(VBFRMPRT::PART_FUNCTION_("VERTICAL_EXPANSION_MULL", 1), 0) == 0) ExpansionMullionSpacing = 0;

    VBDATBAS::STORE_TEMP_DATA(name + "-METAL", MetalPartTable, 0);
    VBDATBAS::STORE_TEMP_DATA(name + "-O4", PartListOfFrame, 0);
    VBDATBAS::STORE_TEMP_DATA(name + "-NAMES", PartNameList, 0);
    rollback.commit();
}

void GENERATE_UTILITY_DATA(const std::string& PART_NAME_, const std::string& BV_METAL_GROUP_NAME_,
                           const std::string& DATA_, std::string& TABLE_)
{
    const std::int32_t J = VBGENIN::WORD_INDEX(PART_NAME_, MemberKindList);
    if (J == 0) vb::raise(vb::ErrInvalidCall, "Unknown part kind \"" + PART_NAME_ + "\"", "vb_grsup");
    std::string name = BV_METAL_GROUP_NAME_;
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
    Hold<std::string> current(frame_state::MetalGroupName, name);
    const std::string key = name + "-" + PART_NAME_;

    std::string table;
    VBDATBAS::RECALL_TEMP_DATA(key, table, 0);
    if (table.size() <= 3 && fieldDelimiterOf(DATA_) != 0) {
        Rollback rollback({&frame_state::PartListOfFrame, &PartNameList, &frame_state::FrameAssemblyList});
        table.clear();
        std::string data = DATA_;
        STORE_TABLE_DATA(PART_NAME_, data, table, J, 0);
        if (J != 1) {
            // A kind that has parts for a female member serves the interior
            // member made of it too, unless it names parts for that as well.
            static const char* const pairs[][2] = {{"FEMALE VERTICAL", "INTERIOR VERTICAL"},
                                                   {"FEMALE HORIZONTAL", "INTERIOR HORIZONTAL"},
                                                   {"FEMALE EXPANSION MULL", "VERTICAL EXPANSION MULL"},
                                                   {"FEMALE CORNER POST", "CORNER POST"}};
            for (const auto& pair : pairs) {
                const std::string female =
                    packedCode(VBFRMPRT::PART_FUNCTION_(pair[0], 0)) + '\0' + static_cast<char>(251);
                const std::string interior = packedCode(VBFRMPRT::PART_FUNCTION_(pair[1], 0));
                const auto at = table.find(female);
                if (at == std::string::npos ||
                    table.find(interior + '\0' + static_cast<char>(251)) != std::string::npos)
                    continue;
                const auto previousEnd = at == 0 ? std::string::npos : table.rfind(kEnd, at - 1);
                const std::size_t start = previousEnd == std::string::npos ? 0 : previousEnd + 1;
                auto end = table.find(kEnd, at);
                if (end == std::string::npos) end = table.size();
                std::string copy = table.substr(start, end - start);
                copy.replace(0, 4, interior + '\0');
                table += copy + kEnd;
            }
        }
        VBDATBAS::STORE_TEMP_DATA(key, table, 0);
        rollback.commit();
    }
    TABLE_ = table;
}

void generate_misc_part(std::int32_t misc_part_no, std::int32_t& THE_PART_FUNCTION, std::int32_t catalog_function,
                        std::int32_t UOM, std::int32_t DOOR_ID)
{
    using frame_state::DoorIdTable;
    const std::int32_t doorGroup = DOOR_ID >= 0 && static_cast<std::size_t>(DOOR_ID) < DoorIdTable.size()
                                       ? static_cast<unsigned char>(DoorIdTable[static_cast<std::size_t>(DOOR_ID)])
                                       : 0;
    std::int32_t function = THE_PART_FUNCTION;
    if (function != 0) {
        if (VBFRMPRT::PART_NO_(function, doorGroup) == misc_part_no) return;
    } else {
        for (std::int32_t code = 1; code <= 2000 && function == 0; ++code) {
            const std::int32_t part = VBFRMPRT::PART_NO_(code, doorGroup);
            if (part == misc_part_no) {
                THE_PART_FUNCTION = code;
                return;
            }
            if (code >= 251 && part == 0) function = code;
        }
        if (function == 0) function = 2001;
    }
    registerPart(function, misc_part_no, catalog_function, UOM, MadeUpPart{}, frame_state::MetalPartTable, 1, doorGroup,
                 0, 0);
    THE_PART_FUNCTION = function;
}

void update_function(std::int32_t C9, std::int32_t STK_ID, std::int32_t DOOR_GROUP)
{
    using namespace frame_state;
    if (C9 == 0) return;
    if (STK_ID < 1) vb::raise(vb::ErrInvalidCall, "Stick " + std::to_string(STK_ID) + " out of range", "vb_grsup");
    const std::string code = packedCode(C9) + vb::Chr(DOOR_GROUP);
    const auto p = static_cast<std::size_t>(STK_ID - 1) * static_cast<std::size_t>(StickRecordWidth);
    if (StickRecordString.size() < p + 5) StickRecordString.resize(p + 5, '\0');
    StickRecordString.replace(p + 1, 4, code);
}

}   // namespace vb_grsup
