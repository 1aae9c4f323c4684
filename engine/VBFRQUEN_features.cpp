// The stick record of a new stick and the clearing of a stick.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRQUEN.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <string>

namespace VBFRQUEN {

using namespace frame_state;

void SET_FEATURES(std::int32_t stick, std::int32_t level, std::int32_t orient, std::int32_t function,
                  std::int32_t doorId, std::int32_t position)
{
    if (stick < 1) vb::raise(vb::ErrInvalidCall, "SET_FEATURES: no stick 0");
    const auto& A = StickAttributeTable;
    std::string code;
    VBGENIN::ENCODE_3(function, code);
    const std::int32_t group = doorId >= 0 && static_cast<std::size_t>(doorId) < DoorGroupByDoor.size()
                                   ? static_cast<unsigned char>(DoorGroupByDoor[static_cast<std::size_t>(doorId)])
                                   : 0;
    const std::int32_t control = A(stick, STK_CONTROL);
    const bool fixed =
        (A(stick, STK_PERIM_SIDE) != 0 && doorId < 1) || A(stick, STK_FIXED_X) != 0 || A(stick, STK_FIXED_Y) != 0;
    const std::int32_t chars[] = {253,
                                  static_cast<unsigned char>(code[0]),
                                  static_cast<unsigned char>(code[1]),
                                  static_cast<unsigned char>(code[2]),
                                  group,
                                  A(stick, STK_ROW),
                                  A(stick, STK_PANEL),
                                  252,
                                  std::min(level, 255),
                                  orient,
                                  251,
                                  (control / 250) % 256,
                                  control % 250,
                                  fixed ? 1 : 0,
                                  1,
                                  position,
                                  0,
                                  0,
                                  doorId,
                                  0};
    for (int i = 0; i < 20; ++i) SetRecordChar(stick, i, chars[i]);
    const std::size_t end = static_cast<std::size_t>(stick) * static_cast<std::size_t>(StickRecordWidth);
    if (StickRecordString.size() <= end) StickRecordString.resize(end + 1, '\0');
    StickRecordString.back() = static_cast<char>(253);
}

void zero_stick(std::int32_t stick)
{
    if (stick < 1 || stick > StickCapacity()) return;
    for (std::int32_t c :
         {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTTS, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS})
        VBFACEMM::stick_index_(stick, c, 0);
    for (long c = 0; c <= StickAttributeCount; ++c) StickAttributeTable(stick, c) = 0;
    for (long s = 1; s <= 99; ++s) StickOutlineX(stick, s) = StickOutlineY(stick, s) = 0;
}

}   // namespace VBFRQUEN
