#include "engine/vb_grsup.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vb_grsup {

namespace {

constexpr std::size_t kEntry = 12;
const std::string kField(1, static_cast<char>(250));

std::string packed(std::int32_t value, std::size_t width)
{
    return VBFRMPRT::packedO4(value).substr(4 - width, width);
}

// The 2-character packed item address; none for an address that two
// characters cannot hold (no glazing of the list has it).
std::optional<std::string> addressKey(std::int32_t o4)
{
    if (o4 <= -62500 || o4 >= 62500) return std::nullopt;
    return packed(o4 < 0 ? -o4 : o4, 2);
}

std::int32_t wholeNumber(const std::string& field)
{
    return vb::CLng(VBGENIN::SAFE_VALUE(field));
}

// Entry number (from 1) of the glazing with the address; 0 when none.
std::int32_t entryOf(const std::string& key)
{
    const std::string& list = frame_state::FrameGlazingList;
    for (std::size_t p = 0; p + 2 <= list.size(); p += kEntry)
        if (list.compare(p, 2, key) == 0) return static_cast<std::int32_t>(p / kEntry) + 1;
    return 0;
}

// Characters [offset, offset + length) of the glazing's entry: the first
// with the address when o4 is not 0, else entry prt_id unchecked (empty
// beyond the list).  Nothing when both are 0 or the address is not listed.
std::optional<std::string> entryPart(std::int32_t o4, std::int32_t prt_id, std::size_t offset, std::size_t length)
{
    std::int32_t entry = 0;
    if (o4 != 0) {
        const auto key = addressKey(o4);
        entry = key ? entryOf(*key) : 0;
        if (entry == 0) return std::nullopt;
    } else if (prt_id != 0) {
        entry = prt_id;
    } else {
        return std::nullopt;
    }
    return vb::Mid(frame_state::FrameGlazingList,
                   static_cast<long>(kEntry) * (entry - 1) + 1 + static_cast<long>(offset), static_cast<long>(length));
}

}   // namespace

void GENERATE_GLAZING_PARAMETERS(const std::string& GLAZING_DATA_)
{
    const std::int32_t R = VBGENIN::COUNT_CHARACTER(GLAZING_DATA_, 255);
    const std::int32_t H = R % 2 == 0 ? R / 2 : R;
    std::string list;
    for (std::int32_t k = 1; k <= R; ++k) {
        const std::string record = VBGENIN::FIELD_OF(GLAZING_DATA_, k, std::string(1, static_cast<char>(255)));
        const std::int32_t address = wholeNumber(VBGENIN::FIELD_OF(record, 1, kField));
        const std::int32_t thickness = wholeNumber(VBGENIN::FIELD_OF(record, 2, kField));
        const std::string symbol = (VBGENIN::FIELD_OF(record, 3, kField) + "  ").substr(0, 2);
        const std::int32_t weight = vb::CLng(VBGENIN::SAFE_VALUE(VBGENIN::FIELD_OF(record, 4, kField)) / 10);
        const auto key = addressKey(address);
        if (!key)
            vb::raise(vb::ErrOverflow, "Glazing item address " + std::to_string(address) + " out of range", "vb_grsup");
        list += *key + packed(thickness, 4) + symbol + packed(weight, 4);
    }
    // Every group sets its own defaults: a group without tempered
    // counterparts has no tempered entry, and its default glazing is its
    // first glazing.
    frame_state::FrameGlazingList = list;
    AnnealedGlazingList = list.substr(0, kEntry * static_cast<std::size_t>(H));
    TemperedGlazingEntry = H < R ? list.substr(kEntry * static_cast<std::size_t>(H), kEntry) : std::string();
    frame_state::DefaultGlazingCode = AnnealedGlazingList.substr(0, 2);
}

std::int32_t GLAZING_THICKNESS_OF_(std::int32_t o4, std::int32_t prt_id)
{
    std::int32_t value = 0;
    if (const auto part = entryPart(o4, prt_id, 2, 4)) VBGENIN::DECODE_4(value, *part);
    return value;
}

std::int32_t GLAZING_weight_per_unit_OF_(std::int32_t o4, std::int32_t prt_id)
{
    std::int32_t value = 0;
    if (const auto part = entryPart(o4, prt_id, 8, 4)) VBGENIN::DECODE_4(value, *part);
    return value;
}

std::string GLAZING_SYMBOL_OF_(std::int32_t o4, std::int32_t prt_id)
{
    if (o4 == 0 && prt_id == 0) return "UN";
    const auto part = entryPart(o4, prt_id, 6, 2);
    return part ? *part : std::string("UK");
}

std::string GLAZING_NAME_OF_(std::int32_t /*o4*/)
{
    return "UNKNOWN";
}

void INITIALIZE_GLAZING(std::int32_t GLAZING_O4, std::int32_t GLAZING_THICKNESS, const std::string& SYMBOL_,
                        std::int32_t GLAZING_WEIGHT_PER_UNIT, std::int32_t& prt_no)
{
    using namespace frame_state;
    const auto key = addressKey(GLAZING_O4);
    if (!key)
        vb::raise(vb::ErrOverflow, "Glazing item address " + std::to_string(GLAZING_O4) + " out of range", "vb_grsup");
    if (const std::int32_t entry = entryOf(*key)) {
        prt_no = entry;
        return;
    }
    const std::string entry = *key + packed(GLAZING_THICKNESS, 4) + (SYMBOL_ + std::string(2, '\0')).substr(0, 2) +
                              packed(GLAZING_WEIGHT_PER_UNIT, 4);
    bool weighed = false;
    for (std::size_t p = 0; p + 2 <= GlazingWeightList.size() && !weighed; p += 6)
        weighed = GlazingWeightList.compare(p, 2, *key) == 0;
    if (!weighed) GlazingWeightList += *key + packed(GLAZING_WEIGHT_PER_UNIT, 4);
    prt_no = static_cast<std::int32_t>(FrameGlazingList.size() / kEntry) + 1;
    FrameGlazingList += entry;
}

void SET_GLAZING_RULES(const std::string& RULES_)
{
    const double U = gbl::ModelUnitsPerInch;
    const double area = VBGENIN::SAFE_VALUE(VBGENIN::FIELD_OF(RULES_, 1, kField)) * 144 * U * U;
    const std::int32_t door = vb::CLng(VBGENIN::SAFE_VALUE(VBGENIN::FIELD_OF(RULES_, 3, kField)) * U);
    const std::int32_t bottom = vb::CLng(VBGENIN::SAFE_VALUE(VBGENIN::FIELD_OF(RULES_, 4, kField)) * U);
    TemperingAreaLimit = area;
    TemperingDoorDistance = door;
    TemperingBottomHeight = bottom;
}

void get_glazing_at(std::int32_t x1, std::int32_t Y1, std::int32_t& O4, std::string& description_,
                    vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y, std::int32_t& N, double& Area)
{
    using namespace frame_state;
    if (GlazedOpeningCount == 0) {
        std::int32_t code = 0;
        VBGENIN::DECODE_2(code, DefaultGlazingCode);
        VBFRQUEN::compute_LINEAR_glazing(code, "", 1);
    }
    vb::Array<std::int32_t> Z, xd, yd, zd;
    for (std::int32_t id = 1; id <= GlazedOpeningCount; ++id) {
        std::int32_t nd = 0, entry = 0, panel = 0, row = 0, width = 0, height = 0, cx = 0, cy = 0, thickness = 0;
        std::int32_t perimeter = 0;
        std::string symbol;
        double area = 0;
        VBFRMPRT::GENERATE_THE_GLAZING_PARAMETERS(id, X, Y, Z, N, xd, yd, zd, nd, entry, symbol, panel, row, width,
                                                  height, cx, cy, thickness, perimeter, area);
        if (N > 0 && VBGEOUTE::POINT_WITHIN_OUTLINE_(X, Y, Z, N, x1, Y1, 0) == 1) {
            // An opening without a glazing of the frame's list has none.
            O4 = 0;
            description_.clear();
            if (entry > 0) {
                VBFRMPRT::DETERMINE_GLAZING_PRODUCT_CODE(entry, O4);
                description_ = symbol;
            }
            const double U = gbl::ModelUnitsPerInch;
            Area = area / (U * U);
            return;
        }
    }
    O4 = 0;
    N = 0;
    Area = 0;
    description_ = "NONE FOUND";
}

}   // namespace vb_grsup
