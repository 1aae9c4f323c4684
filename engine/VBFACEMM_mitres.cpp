// The recorded mitre joints re-applied after a frame was rebuilt.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

namespace VBFACEMM {

void execute_mitre_joints()
{
    using namespace frame_state;
    auto butts = [](std::int32_t s, std::int32_t other) {
        for (std::int32_t col : {STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_LEFT_BUTT_1, STK_LEFT_BUTT_2})
            if (StickAttributeTable(s, col) == other) return true;
        return false;
    };
    std::size_t u = 0;
    while (u + 6 <= MitreJointList.size()) {
        std::int32_t s1 = 0, s2 = 0;
        VBGENIN::DECODE_2(s1, std::string_view(MitreJointList).substr(u, 2));
        VBGENIN::DECODE_2(s2, std::string_view(MitreJointList).substr(u + 3, 2));
        const bool inTables = s1 <= StickCapacity() && s2 <= StickCapacity();
        if (s1 == s2 || s1 == 0 || s2 == 0 || !inTables || StickAttributeTable(s1, STK_LEVEL) > 249 ||
            StickAttributeTable(s2, STK_LEVEL) >= 250) {
            MitreJointList.replace(u, 6, std::string(6, static_cast<char>(255)));
            u += 6;
            continue;
        }
        if (!butts(s1, s2) && !butts(s2, s1)) {
            // The sticks have parted: the entry goes and the scan starts again.
            MitreJointList.erase(u, 6);
            u = 0;
            continue;
        }
        auto endOf = [](std::int32_t s, std::int32_t other, char code) {
            if (code != 0) return static_cast<std::int32_t>(static_cast<unsigned char>(code));
            if (StickAttributeTable(s, STK_LEFT_BUTT_1) == other) return 2;
            if (StickAttributeTable(s, STK_RIGHT_BUTT_1) == other) return 1;
            return 0;
        };
        const std::int32_t e1 = endOf(s1, s2, MitreJointList[u + 2]), e2 = endOf(s2, s1, MitreJointList[u + 5]);
        if (e1 != 0 && e2 != 0) {
            stick_index_(s1, e1 == 1 ? STK_RIGHT_BUTTS : STK_LEFT_BUTTS, s2);
            stick_index_(s2, e2 == 1 ? STK_RIGHT_BUTTS : STK_LEFT_BUTTS, s1);
        }
        u += 6;
    }
    std::string kept;
    for (char c : MitreJointList)
        if (c != static_cast<char>(255)) kept += c;
    MitreJointList = kept;
}

}   // namespace VBFACEMM
