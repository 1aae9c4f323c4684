// Joint counts, lengths and pieces of the sticks of a part function or a
// catalog part, the joints of one stick with terminating sticks, and the
// frame summary.
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

namespace VBFRMPRT {

using namespace frame_state;

namespace {

const char C252 = static_cast<char>(252);
const char C253 = static_cast<char>(253);

// The stick of the record holding string offset p.
std::int32_t stickAt(std::size_t p)
{
    const std::size_t width = StickRecordWidth > 0 ? static_cast<std::size_t>(StickRecordWidth) : 20;
    return static_cast<std::int32_t>((p + 1) / width) + 1;
}

// Visits the live members of a function, in record order: the records
// opened by chr(253) and the function's code whose level character (after
// the first chr(252)) is at most 249 and whose inserted mark (before the next
// chr(253)) is not chr(0).
template <typename F>
void eachLiveMember(std::int32_t function, F&& visit)
{
    const std::string key = std::string(1, C253) + packedCode(function);
    const std::string& r = StickRecordString;
    for (std::size_t m = r.find(key); m != std::string::npos; m = r.find(key, m + 1)) {
        const std::size_t marker = r.find(C252, m);
        if (marker == std::string::npos || marker + 1 >= r.size()) continue;
        if (static_cast<unsigned char>(r[marker + 1]) > 249) continue;
        const std::size_t next = r.find(C253, m + 1);
        if (next == std::string::npos || next == 0 || r[next - 1] == '\0') continue;
        const std::int32_t k = stickAt(m);
        if (k <= StickCapacity()) visit(k);
    }
}

std::int32_t functionOf(std::int32_t function, const std::string& name, std::int32_t listType)
{
    return function != 0 ? function : PART_FUNCTION_(name, listType);
}

bool counted(std::int32_t k)
{
    return RecordChar(k, RecInUse) != 0 && StickAttributeTable(k, STK_LEVEL) <= 249;
}

// Visits the counted sticks of a part (O4 not 0: twice for a stick whose
// two items are both the part) or of a function.
template <typename F>
void eachPiece(std::int32_t function, std::int32_t O4, F&& visit)
{
    if (O4 == 0) {
        const std::string key = std::string(1, C253) + packedCode(function);
        for (std::size_t m = StickRecordString.find(key); m != std::string::npos;
             m = StickRecordString.find(key, m + 1)) {
            const std::int32_t k = stickAt(m);
            if (k <= StickCapacity() && counted(k)) visit(k, 1);
        }
        return;
    }
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        const std::int32_t v = StickOutlineX(k, 0);
        std::int32_t times = v == O4 ? 1 : 0;
        if (times == 0 && v > 9999) {
            const std::int32_t hi = v / 10000, lo = v - hi * 10000;
            times = (hi == O4 ? 1 : 0) + (lo == O4 ? 1 : 0);
        }
        if (times > 0 && counted(k)) visit(k, times);
    }
}

}   // namespace

std::int32_t NUMBER_OF_STICKS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE)
{
    std::int32_t count = 0;
    eachLiveMember(functionOf(function_NO, name, BV_LTYPE), [&](std::int32_t) { ++count; });
    return count;
}

std::int32_t NUMBER_OF_BUTT_JOINTS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE)
{
    std::int32_t count = 0;
    eachLiveMember(functionOf(function_NO, name, BV_LTYPE), [&](std::int32_t k) {
        for (std::int32_t j = 1; j <= StickCount() && j <= StickCapacity(); ++j) {
            if (StickAttributeTable(j, STK_LEVEL) > 249 || RecordChar(j, RecInUse) == 0) continue;
            if (StickAttributeTable(j, STK_LEFT_BUTT_1) == k || StickAttributeTable(j, STK_LEFT_BUTT_2) == k) ++count;
            if (StickAttributeTable(j, STK_RIGHT_BUTT_1) == k || StickAttributeTable(j, STK_RIGHT_BUTT_2) == k) ++count;
        }
    });
    return count;
}

std::int32_t NUMBER_OF_SPLICE_JOINTS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE)
{
    std::int32_t count = 0;
    eachLiveMember(functionOf(function_NO, name, BV_LTYPE), [&](std::int32_t k) {
        if (StickAttributeTable(k, STK_LEFT_SPLICE) > 0) ++count;
        if (StickAttributeTable(k, STK_RIGHT_SPLICE) > 0) ++count;
    });
    return count;
}

std::int32_t NUMBER_OF_END_JOINTS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE)
{
    std::int32_t count = 0;
    eachLiveMember(functionOf(function_NO, name, BV_LTYPE), [&](std::int32_t k) {
        if (StickAttributeTable(k, STK_LEFT_BUTT_1) > 0 || StickAttributeTable(k, STK_LEFT_BUTT_2) > 0) ++count;
        if (StickAttributeTable(k, STK_RIGHT_BUTT_1) > 0 || StickAttributeTable(k, STK_RIGHT_BUTT_2) > 0) ++count;
    });
    return count;
}

std::int32_t LENGTH_OF_STICK_FUNCTION_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE)
{
    std::int32_t total = 0;
    static thread_local vb::Array<std::int32_t> x, y, z;
    eachLiveMember(functionOf(function_NO, name, BV_LTYPE), [&](std::int32_t k) {
        SET_VEC(k, x, y, z);
        double length = 0;
        VBSHPSTK::COMPUTE_LENGTH(x, y, StickOutlineX(k, 100), nspts_(k), nl_(k), nr_(k), length);
        total = vb::CLng(total + length);
    });
    return total;
}

std::int32_t total_length_of(std::int32_t THE_FUNCTION, std::int32_t O4)
{
    std::int32_t total = 0;
    eachPiece(THE_FUNCTION, O4, [&](std::int32_t k, std::int32_t times) {
        total = vb::CLng(static_cast<double>(total) + static_cast<double>(times) * StickAttributeTable(k, STK_LENGTH));
    });
    return total;
}

std::int32_t total_number_of_pieces(std::int32_t THE_FUNCTION, std::int32_t O4)
{
    std::int32_t count = 0;
    eachPiece(THE_FUNCTION, O4, [&](std::int32_t, std::int32_t times) { count += times; });
    return count;
}

std::int32_t number_of_joints_of_type(std::int32_t first_function, std::int32_t second_function)
{
    // The butts of the members of one function into sticks of the other (any
    // stick when the other is 0); with two functions both ways round.
    const auto pass = [](std::int32_t members, std::int32_t other) {
        const std::string wanted = other > 0 ? packedCode(other) : std::string(3, '\0');
        std::int32_t count = 0;
        eachLiveMember(members, [&](std::int32_t k) {
            const std::int32_t l1 = StickAttributeTable(k, STK_LEFT_BUTT_1),
                               l2 = StickAttributeTable(k, STK_LEFT_BUTT_2);
            const std::int32_t r1 = StickAttributeTable(k, STK_RIGHT_BUTT_1),
                               r2 = StickAttributeTable(k, STK_RIGHT_BUTT_2);
            for (const std::int32_t b : {l1, l2 != l1 ? l2 : 0, r1, r2 != r1 ? r2 : 0}) {
                if (b <= 0 || RecordChar(b, RecFunction) < 0) continue;
                const std::size_t p = static_cast<std::size_t>(b - 1) * static_cast<std::size_t>(StickRecordWidth);
                if (wanted == std::string(3, '\0') || StickRecordString.compare(p + RecFunction, 3, wanted) == 0)
                    ++count;
            }
        });
        return count;
    };
    if (second_function <= 0) return pass(first_function, 0);
    return pass(first_function, second_function) + pass(second_function, first_function);
}

std::int32_t NUMBER_OF_STICK_JOINTS_(std::int32_t STK_ID_BUTTING_UP, std::int32_t PENETRATING_FUNCTION,
                                     std::int32_t PENETRATING_DOOR_ID, std::int32_t TERM_FUNCTION,
                                     std::int32_t TERM_DOOR_ID)
{
    if (STK_ID_BUTTING_UP >= 1) {
        const std::int32_t s = STK_ID_BUTTING_UP;
        if (!VBFRQUEN::VALID_STICK_(s)) return 0;
        if (PENETRATING_FUNCTION != 0 && stick_contains(s, PENETRATING_FUNCTION, PENETRATING_DOOR_ID,
                                                        type_of_infill_part_(PENETRATING_DOOR_ID, 0), -1, 0, 0) == 0)
            return 0;
        std::int32_t count = 0;
        const auto end = [&](std::int32_t b, bool left) {
            if (b <= 0 || !VBFRQUEN::VALID_STICK_(b)) return;
            std::int32_t g = 0;
            const std::int32_t f = left ? RIGHT_STICK_FUNCTION(b, g) : LEFT_STICK_FUNCTION(b, g);
            if (f == TERM_FUNCTION && ((g > 0 && TERM_DOOR_ID > 0) || (g == 0 && TERM_DOOR_ID == 0))) ++count;
        };
        end(StickAttributeTable(s, STK_LEFT_BUTT_1), true);
        end(StickAttributeTable(s, STK_RIGHT_BUTT_1), false);
        return count;
    }
    const std::int32_t group =
        PENETRATING_DOOR_ID >= 0 && static_cast<std::size_t>(PENETRATING_DOOR_ID) < DoorGroupByDoor.size()
            ? static_cast<unsigned char>(DoorGroupByDoor[static_cast<std::size_t>(PENETRATING_DOOR_ID)])
            : 0;
    const std::string key = std::string(1, C253) + packedCode(PENETRATING_FUNCTION) + static_cast<char>(group);
    for (std::size_t m = StickRecordString.find(key); m != std::string::npos; m = StickRecordString.find(key, m + 1)) {
        const std::int32_t k = stickAt(m);
        if (!VBFRQUEN::VALID_STICK_(k)) continue;
        std::int32_t count = 0;
        if (StickAttributeTable(k, STK_LEFT_BUTT_1) > 0) count += StickAttributeTable(k, STK_QUANTITY);
        if (StickAttributeTable(k, STK_RIGHT_BUTT_1) != 0) count += StickAttributeTable(k, STK_QUANTITY);
        return count;
    }
    return 0;
}

void SUMMARIZE_FRAME(const std::string& /*stickData*/, const std::string& /*glazingData*/, std::string& OR_VINYL_DATA_,
                     const std::string& /*hardwareData*/, std::string& OR_DOOR_DATA_, const std::string& /*labourData*/)
{
    FrameVinylData = OR_VINYL_DATA_;
    FrameDoorPartData = OR_DOOR_DATA_;
}

}   // namespace VBFRMPRT
