// Keeping a frame consistent after an outline changed or a stick was replaced
// by another: the clean-up of one stick's outline with its butt points, the
// transfer of every reference from one stick to another, and the thinning of
// a polyline held as packed text.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace VBGEOUT1 {

namespace {

using frame_state::StickAttributeTable;

// The work lists the outline of the stick being re-pointed against is held in.
struct WorkLists {
    vb::Array<std::int32_t> x{0, 100}, y{0, 100}, z{0, 100};
};
WorkLists& work()
{
    static WorkLists w;
    return w;
}

std::int32_t packed2(const std::string& s, std::size_t pos)
{
    if (pos + 1 >= s.size()) return 0;
    return static_cast<unsigned char>(s[pos]) * 250 + static_cast<unsigned char>(s[pos + 1]);
}

void put2(std::string& s, std::size_t pos, std::int32_t v)
{
    s[pos] = static_cast<char>(v / 250);
    s[pos + 1] = static_cast<char>(v % 250);
}

// The sticks whose left-end or right-end butt entries name stick s, each once,
// left list first.
void sticksButtingInto(std::int32_t s, std::vector<std::int32_t>& out)
{
    out.clear();
    for (const std::string* list : {&frame_state::LeftEndButtList, &frame_state::RightEndButtList}) {
        const std::size_t entries = list->size() / 6;
        for (std::size_t e = 0; e < entries; ++e) {
            const std::size_t p = e * 6;
            if (packed2(*list, p) != s && packed2(*list, p + 3) != s) continue;
            const auto u = static_cast<std::int32_t>(e + 1);
            bool seen = false;
            for (std::int32_t v : out) seen = seen || v == u;
            if (!seen) out.push_back(u);
        }
    }
}

// Re-points u's butt attributes that name s against s's outline in the work
// lists (m points): the index of the segment nearest the corner of u at that
// butt.
void repoint(std::int32_t u, std::int32_t s, std::int32_t m)
{
    using namespace frame_state;
    if (u < 1 || u > StickCapacity()) return;
    WorkLists& w = work();
    const std::int32_t nu = VBFRMPRT::NPTS_(u), su = VBFRMPRT::nspts_(u);
    const std::int32_t nlu = VBFRMPRT::nl_(u), nru = VBFRMPRT::nr_(u);
    const struct {
        std::int32_t butt, point, corner;
    } rows[] = {{STK_LEFT_BUTT_1, STK_LEFT_BUTT_1_PT, 1},
                {STK_LEFT_BUTT_2, STK_LEFT_BUTT_2_PT, nu - nlu + 2},
                {STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_1_PT, su},
                {STK_RIGHT_BUTT_2, STK_RIGHT_BUTT_2_PT, su + nru - 1}};
    for (const auto& r : rows) {
        if (StickAttributeTable(u, r.butt) != s) continue;
        const std::int32_t c = r.corner < 1 ? 1 : (r.corner > 96 ? 96 : r.corner);
        const std::int32_t cx = std::abs(StickOutlineX(u, c)), cy = StickOutlineY(u, c);
        VBFACEMM::stick_index_(u, r.point, VBGEOUTE::CLOSEST_SEGMENT_(cx, cy, w.x, w.y, m, -1));
    }
}

}   // namespace

void SIMPLIFY_STRING_LINE(std::string& line)
{
    if (line.size() <= 17) return;
    const auto points = static_cast<std::int32_t>(line.size() / 8);
    auto negative = [&](std::int32_t k) {
        const std::size_t p = static_cast<std::size_t>(k - 1) * 8;
        return p < line.size() && static_cast<unsigned char>(line[p]) >= 100;
    };
    std::vector<std::int32_t> keep{1};
    for (std::int32_t k = 1; k <= points;) {
        if (!negative(k)) {
            ++k;
            continue;
        }
        keep.push_back(k);
        std::int32_t j = k + 2;
        bool ended = false;
        while (negative(j)) {
            // Another arc starts where this one ends: its points are kept too.
            if (static_cast<std::int64_t>(line.size()) <= 8LL * (j - 1) + 4) {
                ended = true;
                break;
            }
            j += 2;
        }
        if (ended || j > points) break;
        keep.push_back(j);
        k = j + 1;
    }
    keep.push_back(points);
    for (std::size_t i = 0; i + 1 < keep.size(); i += 2) {
        const std::int32_t a = keep[i], b = keep[i + 1];
        for (std::int32_t q = a + 1; q <= b - 1; ++q)
            line.replace(static_cast<std::size_t>(q - 1) * 8, 8, 8, static_cast<char>(255));
    }
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (static_cast<unsigned char>(c) != 255) out += c;
    line.swap(out);
}

void UPDATE_STICK_OUTLINE(std::int32_t s)
{
    using namespace frame_state;
    const std::int32_t n0 = StickOutlineX(s, 100);
    std::int32_t nl = StickAttributeTable(s, STK_NL), nr = StickAttributeTable(s, STK_NR);
    // Outlines that cleaning cannot thin further.
    if (n0 == 4) return;
    if (n0 == 6 && StickOutlineX(s, 1) < 0) return;
    if (n0 == 5 && StickOutlineX(s, 2) < 0 && nl == 2 && nr == 3) return;
    if (n0 == 5 && StickOutlineX(s, 4) < 0 && nl == 3 && nr == 2) return;
    WorkLists& w = work();
    VBFRMPRT::SET_VEC(s, w.x, w.y, w.z);
    std::int32_t n = n0, side = VBFRMPRT::nspts_(s);
    CLEAN_UP_STICK_OUTLINE(w.x, w.y, w.z, n, side, nl, nr);
    if (n < VBFRMPRT::NPTS_(s)) VBFRMPRT::RESET_VEC(s, w.x, w.y, w.z, n);
    VBFACEMM::stick_index_(s, STK_NL, nl);
    VBFACEMM::stick_index_(s, STK_NR, nr);
    VBFACEMM::stick_index_(s, STK_NPTS, n);
    std::vector<std::int32_t> butting;
    sticksButtingInto(s, butting);
    VBFRMPRT::SET_VEC(s, w.x, w.y, w.z);
    const std::int32_t m = StickOutlineX(s, 100);
    for (std::int32_t u : butting) repoint(u, s, m);
}

void TRANSFER_STICK_CONNECTIONS(std::int32_t oldStick, std::int32_t newStick)
{
    using namespace frame_state;
    if (oldStick == 0 || newStick == 0) return;
    WorkLists& w = work();
    VBFRMPRT::SET_VEC(newStick, w.x, w.y, w.z);
    const std::int32_t m = StickOutlineX(newStick, 100);
    if (oldStick != newStick) {
        // Explicit butts: the entries whose first stick is the old one.
        for (std::size_t p = 0; p + 3 < FixedButtList.size(); p += 4) {
            if (packed2(FixedButtList, p) != oldStick) continue;
            put2(FixedButtList, p, newStick);
            const std::int32_t partner = packed2(FixedButtList, p + 2);
            if (partner < 1 || partner > StickCapacity()) continue;
            if (StickAttributeTable(partner, STK_RIGHT_BUTTS) == oldStick)
                VBFACEMM::stick_index_(partner, STK_RIGHT_BUTTS, newStick);
            if (StickAttributeTable(partner, STK_LEFT_BUTTS) == oldStick)
                VBFACEMM::stick_index_(partner, STK_LEFT_BUTTS, newStick);
        }
        // ... and whose second stick is the old one.
        for (std::size_t p = 0; p + 3 < FixedButtList.size(); p += 4) {
            if (packed2(FixedButtList, p + 2) != oldStick) continue;
            const std::int32_t partner = packed2(FixedButtList, p);
            if (StickAttributeTable(oldStick, STK_RIGHT_BUTTS) != partner) continue;
            put2(FixedButtList, p + 2, newStick);
            VBFACEMM::stick_index_(newStick, STK_RIGHT_BUTTS, partner);
        }
        const std::string columns = VBFRMPRT::ButtAttributeColumns;
        for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k)
            for (char c : columns) {
                const std::int32_t col = static_cast<unsigned char>(c);
                if (StickAttributeTable(k, col) == oldStick) VBFACEMM::stick_index_(k, col, newStick);
            }
    }
    std::vector<std::int32_t> butting;
    sticksButtingInto(oldStick, butting);
    for (std::int32_t u : butting) {
        if (u > StickCapacity() || StickAttributeTable(u, STK_LEVEL) > 249 || u == newStick) continue;
        if (StickAttributeTable(u, STK_LEFT_BUTT_1) == oldStick) {
            VBFACEMM::stick_index_(u, STK_LEFT_BUTT_1, newStick);
            repoint(u, newStick, m);
        }
        if (StickAttributeTable(u, STK_LEFT_BUTTS) == oldStick) VBFACEMM::stick_index_(u, STK_LEFT_BUTTS, newStick);
        if (StickAttributeTable(u, STK_LEFT_BUTT_2) == oldStick) {
            VBFACEMM::stick_index_(u, STK_LEFT_BUTT_2, newStick);
            repoint(u, newStick, m);
        }
        if (StickAttributeTable(u, STK_RIGHT_BUTT_1) == oldStick) {
            VBFACEMM::stick_index_(u, STK_RIGHT_BUTT_1, newStick);
            repoint(u, newStick, m);
        }
        if (StickAttributeTable(u, STK_RIGHT_BUTT_2) == oldStick) {
            VBFACEMM::stick_index_(u, STK_RIGHT_BUTT_2, newStick);
            repoint(u, newStick, m);
        }
        VBSHPSTI::update_butts(u);
    }
}

}   // namespace VBGEOUT1
