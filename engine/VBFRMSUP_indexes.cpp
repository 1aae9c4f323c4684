#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/frame_state.h"

#include <algorithm>

namespace VBFRMSUP {

void SET_STICK_INDEXS(std::int32_t stick, std::int32_t newStick, std::int32_t panel, std::int32_t row, std::int32_t ixl,
                      std::int32_t iyl, std::int32_t ixr, std::int32_t iyr, std::int32_t position)
{
    using namespace frame_state;
    if (stick < 1 || newStick < 1) return;
    auto& A = StickAttributeTable;
    if (stick != newStick) {
        std::string columns = VBFRMPRT::WholeStickAttributeColumns;
        if (position == 1) columns += VBFRMPRT::LeftEndAttributeColumns;
        if (position == 3) columns += VBFRMPRT::RightEndAttributeColumns;
        for (char c : columns) {
            const std::int32_t col = static_cast<unsigned char>(c);
            if (col == STK_FIXED_X || col == STK_FIXED_Y) {
                // The position is taken over as it stands: the new stick is not moved to it.
                A(newStick, col) = A(stick, col);
                if (A(stick, col) != 0) SetRecordChar(newStick, RecFixed, 1);
                continue;
            }
            VBFACEMM::stick_index_(newStick, col, A(stick, col));
        }
    }
    VBFACEMM::stick_index_(newStick, STK_PANEL, panel);
    VBFACEMM::stick_index_(newStick, STK_ROW, row);
    auto clearEnd = [&](bool left) {
        const std::int32_t cols[] = {left ? STK_LEFT_BUTTS : STK_RIGHT_BUTTS,
                                     left ? STK_LEFT_BUTT_1 : STK_RIGHT_BUTT_1,
                                     left ? STK_LEFT_BUTT_2 : STK_RIGHT_BUTT_2,
                                     left ? STK_LEFT_SPLICE : STK_RIGHT_SPLICE,
                                     left ? STK_LEFT_EXTEND : STK_RIGHT_EXTEND,
                                     left ? STK_LEFT_FIXED_LEN : STK_RIGHT_FIXED_LEN,
                                     STK_LENGTH};
        for (std::int32_t col : cols) VBFACEMM::stick_index_(newStick, col, 0);
    };
    if (position == 1 || position == 2) clearEnd(false);
    if (position == 3 || position == 2) clearEnd(true);
    const std::int64_t x0 = std::min(ixl, ixr) - 100LL, x1 = std::max(ixl, ixr) + 100LL;
    const std::int64_t y0 = std::min(iyl, iyr) - 100LL, y1 = std::max(iyl, iyr) + 100LL;
    auto outside = [](std::int32_t v, std::int64_t lo, std::int64_t hi) { return v != 0 && (v < lo || v > hi); };
    if (outside(A(newStick, STK_FIXED_X), x0, x1)) VBFACEMM::stick_index_(newStick, STK_FIXED_X, 0);
    if (outside(A(newStick, STK_FIXED_Y), y0, y1)) VBFACEMM::stick_index_(newStick, STK_FIXED_Y, 0);
    const std::pair<std::int32_t, std::int32_t> ends[] = {
        {STK_LEFT_END_X, ixl}, {STK_LEFT_END_Y, iyl}, {STK_RIGHT_END_X, ixr}, {STK_RIGHT_END_Y, iyr}};
    for (const auto& [col, at] : ends)
        if (A(newStick, col) != 0 && A(newStick, col) < static_cast<std::int64_t>(at) - 100)
            VBFACEMM::stick_index_(newStick, col, 0);
}

}   // namespace VBFRMSUP
