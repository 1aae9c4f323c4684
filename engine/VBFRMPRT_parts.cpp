// Parts of the frame: the frame part list (which catalog item plays each part
// function), the numbering of parts the engine makes up, the assembly list
// and the registration of a part with its property record.
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBSTISUP.h"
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
const char C254 = static_cast<char>(254);
const char C255 = static_cast<char>(255);

std::int32_t entryO4(std::size_t p)
{
    std::int32_t o4 = 0;
    VBGENIN::DECODE_4(o4, std::string_view(PartListOfFrame).substr(p + 4, 4));
    return o4;
}

// The offset of the first entry whose O4 is the given one; npos when none.
std::size_t findO4(std::int32_t o4)
{
    const std::string key = packedO4(o4);
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8)
        if (PartListOfFrame.compare(p + 4, 4, key) == 0) return p;
    return std::string::npos;
}

bool utility(std::int32_t o4)
{
    return o4 >= 9701 && o4 <= 9999;
}

}   // namespace

std::int32_t PART_NO_(std::int32_t function, std::int32_t doorGroup)
{
    if (function <= 0) return 0;
    const std::string key = packedCode(function) + static_cast<char>(doorGroup & 0xFF);
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8)
        if (PartListOfFrame.compare(p, 4, key) == 0) return entryO4(p);
    return 0;
}

std::int32_t part_id_o4(std::int32_t PRT_ID)
{
    if (PRT_ID <= 0) return 0;
    const std::size_t p = static_cast<std::size_t>(PRT_ID - 1) * 8;
    if (p + 8 > PartListOfFrame.size()) return 0;
    return entryO4(p);
}

std::int32_t part_id_(std::int32_t stick, std::int32_t O4)
{
    if (O4 == 0 && stick > 0 && stick <= StickCapacity()) O4 = StickOutlineX(stick, 0);
    if (O4 == 0) return 0;
    const std::size_t p = findO4(O4);
    return p == std::string::npos ? 0 : static_cast<std::int32_t>(p / 8 + 1);
}

void COPY_PART(std::int32_t newFunction, std::int32_t newDoorGroup, std::int32_t sourceFunction, std::int32_t sourceO4,
               std::int32_t sourceDoorGroup)
{
    const std::int32_t o4 = sourceO4 != 0 ? sourceO4 : PART_NO_(sourceFunction, sourceDoorGroup);
    PartListOfFrame += packedCode(newFunction) + static_cast<char>(newDoorGroup & 0xFF) + packedO4(o4);
}

std::int32_t aSsign_A_part_no(std::int32_t& O4, std::int32_t function, std::int32_t doorGroup)
{
    const std::string head = packedCode(function) + static_cast<char>(doorGroup & 0xFF);
    std::int32_t current = O4;
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8)
        if (PartListOfFrame.compare(p, 8, head + packedO4(current)) == 0) return O4;
    // A utility number in use by another entry walks down to the next free one.
    const bool wasUtility = utility(current);
    while (utility(current) && findO4(current) != std::string::npos) {
        current -= 2;
        std::int32_t smallest = 0;
        for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8) {
            const std::int32_t o = entryO4(p);
            if (o > current && (smallest == 0 || o < smallest)) smallest = o;
        }
        current = smallest - 2;
    }
    if (wasUtility && !utility(current) && findO4(current) != std::string::npos)
        vb::raise(vb::ErrOverflow,
                  "Every utility part number is in use: no number is left for the part made up by the frame",
                  "VBFRMPRT");
    const std::string entry = head + packedO4(current);
    if (function < 0) {
        bool replaced = false;
        for (std::size_t p = 0; p + 8 <= PartListOfFrame.size() && !replaced; p += 8)
            if (PartListOfFrame.compare(p, 4, head) == 0) {
                PartListOfFrame.replace(p + 4, 4, packedO4(current));
                replaced = true;
            }
        if (!replaced) PartListOfFrame += entry;
    } else {
        bool present = false;
        for (std::size_t p = 0; p + 8 <= PartListOfFrame.size() && !present; p += 8)
            present = PartListOfFrame.compare(p, 8, entry) == 0;
        if (!present) PartListOfFrame += entry;
    }
    O4 = current;
    return O4;
}

std::int32_t IS_ASSEMBLY_(const std::string& packedO4Text)
{
    const std::string key = std::string(1, C254) + packedO4Text.substr(0, 2) + C252;
    const std::size_t at = FrameAssemblyList.find(key);
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

// ---- registration ---------------------------------------------------------------------------

void aSsign_part_no(std::int32_t function, std::int32_t& O4, const PartValues& values, std::string& OR_TABLE_,
                    std::int32_t /*table*/, const std::string& assemblyData, std::int32_t BV_DOOR_GROUP,
                    std::int32_t& POCK1_OVERRIDE, std::int32_t& POCK2_OVERRIDE)
{
    const std::int32_t g = BV_DOOR_GROUP;
    // A list of nothing but chr(0) is a list never filled; it is emptied, and
    // the frame's records and tables are left as they are.
    if (!PartListOfFrame.empty() &&
        std::all_of(PartListOfFrame.begin(), PartListOfFrame.end(), [](char c) { return c == '\0'; }))
        PartListOfFrame.clear();
    if (function == 0) return;
    if (O4 < 1) {
        O4 = PART_NO_(function < 0 ? -function : function, g);
        if (O4 == 0) {
            O4 = 9998;
            while (findO4(O4) != std::string::npos) --O4;
        }
    }
    aSsign_A_part_no(O4, function, g);

    PartValues v = values;
    if (O4 > 10000) {
        const std::int32_t first = O4 / 10000, second = O4 % 10000, t = g < 1 ? 1 : 10;
        v.framingWidth = vb::CLng(static_cast<double>(FWID_(0, first, 0, g, t)) + FWID_(0, second, 0, g, t));
        v.primaryPocket = POCK1_OVERRIDE != 0
                              ? POCK1_OVERRIDE
                              : std::max(P_POCKET_(0, first, 0, g, t, 0), P_POCKET_(0, second, 0, g, t, 0));
        v.secondaryPocket = POCK2_OVERRIDE != 0 ? POCK2_OVERRIDE
                                                : std::max(S_POCKET_(0, first, 0, g, t), S_POCKET_(0, second, 0, g, t));
        MaximumFramingWidth = std::max(MaximumFramingWidth, v.framingWidth);
        v.pockets =
            vb::CLng(static_cast<double>(no_of_pockets_(0, first, 0, g, t)) + no_of_pockets_(0, second, 0, g, t));
        v.depth = std::max(fdepth_(0, first, 0, g, t), fdepth_(0, second, 0, g, t));
        v.sxx = sxx_(0, first, 0, g, t) + sxx_(0, second, 0, g, t);
        v.syy = syy_(0, first, 0, g, t) + syy_(0, second, 0, g, t);
        v.ssx = ssx_(0, first, 0, g, t) + ssx_(0, second, 0, g, t);
    }

    std::string signedO4;
    VBGENIN::ENCODE_SIGNED_4(O4, signedO4);
    std::string record = packedCode(function) + static_cast<char>(g & 0xFF) + C251 + packedCode(function) +
                         static_cast<char>(g & 0xFF) + C252 + signedO4.substr(0, 4) + C253 + C250;
    record += std::string(45 - record.size(), C250);
    const std::string_view delimiter(&C250, 1);
    auto put = [&](std::int32_t field, const std::string& text) { VBGENIN::SET_FIELD(text, record, field, delimiter); };
    if (v.catalogFunction > 0) {
        put(FieldCatalogFunction, std::to_string(v.catalogFunction));
        put(FieldUnitOfMeasure, std::to_string(v.unitOfMeasure));
    }
    if (v.maxLength > 0) put(FieldMaxLength, std::to_string(v.maxLength));
    if (v.framingWidth > 0) put(FieldFramingWidth, std::to_string(v.framingWidth));
    if (v.depth > 0) put(FieldDepth, std::to_string(v.depth));
    if (v.pockets > 0) {
        put(FieldPockets, std::to_string(v.pockets));
        put(FieldPrimaryPocket, std::to_string(v.primaryPocket));
        if (v.pockets > 1) put(FieldSecondaryPocket, std::to_string(v.secondaryPocket));
    }
    if (v.sxx != 0) put(FieldSxx, VBGENIN::NUMBER_TEXT(v.sxx));
    if (v.syy != 0) put(FieldSyy, VBGENIN::NUMBER_TEXT(v.syy));
    if (v.ssx != 0) put(FieldSsx, VBGENIN::NUMBER_TEXT(v.ssx));
    // A record already there keeps its values.
    if (OR_TABLE_.find(record.substr(0, 15)) == std::string::npos) OR_TABLE_ += record + C255;

    std::string data = assemblyData;
    data.erase(std::remove(data.begin(), data.end(), '\0'), data.end());
    if (!data.empty()) {
        std::string o4Text;
        VBGENIN::ENCODE_4(O4, o4Text);
        const std::string two = o4Text.substr(2, 2);
        if (FrameAssemblyList.find(std::string(1, C254) + two + C252) == std::string::npos)
            FrameAssemblyList += two + C252 + assemblyData + C254;
    }
}

void aSsign_UTILITY_part_no(std::int32_t function, std::int32_t O4, const PartValues& values, std::int32_t table,
                            const std::string& assemblyData, std::int32_t doorGroup)
{
    if (function == 0) {
        const std::int32_t listType = VBSTISUP::DOOR_FUNCTION_FLAG(doorGroup);
        function = PART_FUNCTION_(table == 12 ? "HARDWARE" : table == 7 ? "WEATHERING" : "EXTRUSION", listType);
    }
    std::string t;
    ASSIGN_TABLE(table, t);
    std::int32_t none1 = 0, none2 = 0;
    aSsign_part_no(function, O4, values, t, table, assemblyData, doorGroup, none1, none2);
    std::string* stored = PartPropertyTable(table);
    if (stored == nullptr) return;
    // Face members and pressure plates are kept only once they hold three records.
    if ((table == 4 || table == 5) && VBGENIN::COUNT_CHARACTER(t, 255) < 3) return;
    *stored = t;
}

void CREATE_A_NEW_PART(std::int32_t& O4, std::int32_t function, std::int32_t doorGroup, const PartValues& values,
                       const std::string& assemblyData)
{
    if (O4 != 9998) O4 = 9999;
    aSsign_A_part_no(O4, function, doorGroup);
    PartValues v = values;
    if (v.framingWidth == -1) v.framingWidth = vb::CLng(gbl::ModelUnitsPerInch);
    if (v.catalogFunction == 0) v.catalogFunction = 1;
    aSsign_UTILITY_part_no(function, O4, v, 1, assemblyData, doorGroup);
}

}   // namespace VBFRMPRT
