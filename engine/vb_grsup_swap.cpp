// Exchanging the identities of two sticks: their mitre joints, the control
// links of the sticks that follow either, their attributes, records,
// outlines and end-butt entries.
#include "engine/VBFACEMM.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <algorithm>
#include <array>

namespace vb_grsup {

using namespace detail;

namespace {

const std::string kMark(2, static_cast<char>(255));

// The end-butt entry of stick k (6 characters), the list lengthened with chr(0).
std::string& butEntryRoom(std::string& list, std::int32_t upTo)
{
    const std::size_t need = static_cast<std::size_t>(upTo) * 6;
    if (list.size() < need) list.resize(need, '\0');
    return list;
}

}   // namespace

void SWAP_TWO_STICKS(std::int32_t l, std::int32_t r)
{
    using namespace frame_state;
    if (l < 1 || r < 1 || l == r || l > StickCapacity() || r > StickCapacity()) return;
    const std::string pl = packed2(l), pr = packed2(r);

    // Mitre joints: R's halves marked, L's become R's, the marks become L's.
    for (const auto& [from, to] :
         std::array<std::pair<std::string, std::string>, 3>{{{pr, kMark}, {pl, pr}, {kMark, pl}}})
        for (std::size_t p = 0; p + 3 <= MitreJointList.size(); p += 3)
            if (MitreJointList.compare(p, 2, from) == 0) MitreJointList.replace(p, 2, to);

    // Control links of the sticks that follow either, in the same three passes.
    const std::int32_t count = StickCount();
    auto relink = [&](const std::string& from, const std::string& to, std::int32_t newControl) {
        for (std::int32_t k = 1; k <= count; ++k) {
            if (RecordChar(k, RecControlMarker) != 251) continue;
            const std::size_t at = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(StickRecordWidth) +
                                   static_cast<std::size_t>(RecControl);
            if (StickRecordString.compare(at, 2, from) != 0) continue;
            StickRecordString.replace(at, 2, to);
            if (newControl > 0) VBFACEMM::stick_index_(k, STK_CONTROL, newControl);
        }
    };
    relink(pr, kMark, 0);
    relink(pl, pr, r);
    relink(kMark, pl, l);

    // The records, outlines and end-butt entries as they are now: the
    // attribute writes below mirror into the records, move a stick to a fixed
    // location and rewrite its point count and butt entries, and each stick
    // must end with the other's as they were.
    const auto& X = StickOutlineX;
    const auto& Y = StickOutlineY;
    std::array<std::int32_t, 101> lx{}, ly{}, rx{}, ry{};
    for (std::int32_t i = 0; i <= 100; ++i) {
        lx[i] = X(l, i);
        ly[i] = Y(l, i);
        rx[i] = X(r, i);
        ry[i] = Y(r, i);
    }
    const std::string recordL = recordOf(l), recordR = recordOf(r);
    const std::int32_t upTo = std::max(l, r);
    const std::size_t el = static_cast<std::size_t>(l - 1) * 6, er = static_cast<std::size_t>(r - 1) * 6;
    const std::string leftL = butEntryRoom(LeftEndButtList, upTo).substr(el, 6);
    const std::string leftR = LeftEndButtList.substr(er, 6);
    const std::string rightL = butEntryRoom(RightEndButtList, upTo).substr(el, 6);
    const std::string rightR = RightEndButtList.substr(er, 6);

    for (std::int32_t c = 1; c <= STK_FIXED_LENGTH; ++c) {
        const std::int32_t was = StickAttributeTable(l, c);
        VBFACEMM::stick_index_(l, c, StickAttributeTable(r, c));
        VBFACEMM::stick_index_(r, c, was);
    }

    setRecordOf(l, recordR);
    setRecordOf(r, recordL);

    for (std::int32_t i = 0; i <= 100; ++i) {
        StickOutlineX(l, i) = rx[i];
        StickOutlineY(l, i) = ry[i];
        StickOutlineX(r, i) = lx[i];
        StickOutlineY(r, i) = ly[i];
    }

    butEntryRoom(LeftEndButtList, upTo).replace(el, 6, leftR);
    LeftEndButtList.replace(er, 6, leftL);
    butEntryRoom(RightEndButtList, upTo).replace(el, 6, rightR);
    RightEndButtList.replace(er, 6, rightL);
}

}   // namespace vb_grsup
