// Fixed and relative sticks: which stick holds a stick in place, the stick
// that finally controls a chain of relative links, linking, fixing and
// releasing sticks, and which of two sticks stays when a daylight change ties
// them together.
//
// Every walk along control links visits a stick at most once, so a loop of
// links (a stick that, through others, names itself) ends the walk where it
// closes, as a pair of sticks that name each other does.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vb_grsup {

namespace {

using namespace frame_state;

// The sticks a walk has passed.
class Visited {
public:
    // False when the stick was passed before.
    bool enter(std::int32_t stick)
    {
        if (std::find(m_sticks.begin(), m_sticks.end(), stick) != m_sticks.end()) return false;
        m_sticks.push_back(stick);
        return true;
    }

private:
    std::vector<std::int32_t> m_sticks;
};

// The control field of the stick's record (0 when none or no record).
std::int32_t recordControl(std::int32_t stick)
{
    const std::int32_t hi = RecordChar(stick, RecControl), lo = RecordChar(stick, RecControl + 1);
    if (hi < 0 || lo < 0) return 0;
    return hi * 250 + lo;
}

bool recordFixed(std::int32_t stick)
{
    return RecordChar(stick, RecFixed) > 0;
}

bool hasRecord(std::int32_t stick)
{
    return RecordChar(stick, RecInUse) >= 0;
}

std::int32_t attr(std::int32_t stick, std::int32_t column)
{
    return StickAttributeTable(stick, column);
}

std::int32_t difference(std::int64_t a, std::int64_t b)
{
    return vb::CLng(static_cast<double>(a - b));
}

std::int32_t framingWidthOf(std::int32_t stick)
{
    std::int32_t noOverride = 0;
    return VBFRMPRT::FR_WID(StickOutlineX(stick, 0), noOverride);
}

bool held(std::int32_t stick, std::int32_t x, std::int32_t y)
{
    return fixed_(stick, x, y) != 0;
}

}   // namespace

bool isPerimeterFunction(std::int32_t code)
{
    using namespace VBGEOUT1;
    for (NamedFunction f : {HEAD, SILL, LEFT_JAMB, RIGHT_JAMB, TRANSOM_HEADER, THRESHOLD, HEADER})
        if (FunctionCode(f) == code) return true;
    return false;
}

std::int32_t fixed_(std::int32_t STK_ID, std::int32_t XONLY, std::int32_t YONLY)
{
    if (StickRecordString.empty()) return 0;
    std::int32_t s = std::abs(STK_ID);
    Visited passed;
    for (bool first = true; passed.enter(s); first = false) {
        const bool flag = recordFixed(s);
        if (flag && ((XONLY == 0 && YONLY == 0) || (XONLY != 0 && attr(s, STK_FIXED_X) != 0) ||
                     (YONLY != 0 && attr(s, STK_FIXED_Y) != 0)))
            return s;
        if (first && STK_ID < 0) return 0;
        const std::int32_t c = recordControl(s);
        if (c == 0 || attr(c, STK_CONTROL) == s) return 0;
        const bool bothOrNeither = (XONLY != 0) == (YONLY != 0);
        if (!bothOrNeither && !(XONLY != 0 && attr(s, STK_REL_X) != 0) && !(YONLY != 0 && attr(s, STK_REL_Y) != 0))
            return 0;
        s = c;
    }
    return 0;   // the links closed a loop
}

std::int32_t control_stick_of_(std::int32_t STK_ID)
{
    std::int32_t s = STK_ID;
    Visited passed;
    passed.enter(s);
    for (;;) {
        const std::int32_t c = attr(s, STK_CONTROL);
        if (c == 0 || attr(c, STK_CONTROL) == s) return s;
        if (!passed.enter(c)) return c;   // the first stick of the loop met
        s = c;
    }
}

void MAKE_STICK_RELATIVE(std::int32_t CONTROL_STK_ID, std::int32_t RELATIVE_STK_ID, std::int32_t RELATIVE_X,
                         std::int32_t RELATIVE_Y)
{
    const std::int32_t c = CONTROL_STK_ID, r = RELATIVE_STK_ID;
    if (RELATIVE_X == -2) {
        RELATIVE_X = difference(std::llabs(static_cast<std::int64_t>(StickOutlineX(r, 1))),
                                std::llabs(static_cast<std::int64_t>(StickOutlineX(c, 1))));
        if (RELATIVE_X == 0) RELATIVE_X = 1;
    }
    if (RELATIVE_Y == -2) {
        RELATIVE_Y = difference(StickOutlineY(r, 1), StickOutlineY(c, 1));
        if (RELATIVE_Y == 0) RELATIVE_Y = 1;
    }
    VBFACEMM::stick_index_(r, STK_CONTROL, c);
    if (RELATIVE_X != -1) VBFACEMM::stick_index_(r, STK_REL_X, RELATIVE_X);
    if (RELATIVE_Y != -1) VBFACEMM::stick_index_(r, STK_REL_Y, RELATIVE_Y);
}

void release_fixed_stick(std::int32_t STK_ID, std::int32_t THIS_STICK_ONLY)
{
    // The sticks to free, up the chain of control sticks; the highest is freed first.
    std::vector<std::int32_t> chain;
    Visited passed;
    std::int32_t s = STK_ID;
    bool only = THIS_STICK_ONLY != 0;
    while (s != 0 && passed.enter(s)) {
        const std::int64_t maxX = FrameMaxX, maxY = FrameMaxY;
        if (attr(s, STK_FIXED_X) != 0 && (StickOutlineX(s, 99) > maxX - 100 || StickOutlineX(s, 98) < 100)) break;
        if (attr(s, STK_FIXED_Y) != 0 && (StickOutlineY(s, 99) > maxY - 100 || StickOutlineY(s, 98) < 100)) break;
        chain.push_back(s);
        const std::int32_t c = recordControl(s);
        if (c == 0 || only) break;
        only = false;
        s = c;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::int32_t k = *it;
        if (hasRecord(k)) {
            SetRecordChar(k, RecControl, 0);
            SetRecordChar(k, RecControl + 1, 0);
            SetRecordChar(k, RecFixed, 0);
        }
        for (std::int32_t column : {STK_FIXED_X, STK_FIXED_Y, STK_CONTROL, STK_REL_X, STK_REL_Y})
            VBFACEMM::stick_index_(k, column, 0);
    }
}

void fix_stick(std::int32_t STK_ID, std::int32_t x1, std::int32_t Y1)
{
    // A relative stick passes the request on to its control stick.
    std::int32_t s = STK_ID;
    Visited passed;
    while (passed.enter(s)) {
        const std::int32_t c = attr(s, STK_CONTROL);
        if (x1 != -1 && attr(s, STK_REL_X) != 0 && c > 0) {
            Y1 = -1;
        } else if (Y1 != -1 && attr(s, STK_REL_Y) != 0 && c > 0) {
            x1 = -1;
        } else {
            break;
        }
        s = c;
    }
    SetRecordChar(s, RecFixed, 1);
    if (x1 == -1 && Y1 == -1) return;
    const std::int64_t fw = framingWidthOf(s);
    if (x1 != -1) {
        std::int64_t v = 0;
        if (x1 == -2)
            v = std::max(std::llabs(static_cast<std::int64_t>(StickOutlineX(s, 1))),
                         std::llabs(static_cast<std::int64_t>(StickOutlineX(0, 98))) + 1);
        else
            v = std::min<std::int64_t>(std::max<std::int64_t>(1, x1), FrameMaxX - fw);
        VBFACEMM::stick_index_(s, STK_FIXED_X, vb::CLng(static_cast<double>(v)));
    }
    if (Y1 != -1) {
        std::int64_t v = 0;
        if (Y1 == -2)
            v = std::min<std::int64_t>(FrameMaxY, std::max<std::int64_t>(fw + 1, StickOutlineY(s, 1)));
        else
            v = std::max<std::int64_t>(fw + 1, Y1);
        VBFACEMM::stick_index_(s, STK_FIXED_Y, vb::CLng(static_cast<double>(v)));
    }
}

void determine_dominance(std::int32_t BOTTOM_STK_ID, std::int32_t BV_TOP_STK_ID, std::int32_t& DOMINANT_STK_ID,
                         std::int32_t& RELATIVE_STK_ID, std::int32_t& ERR_FLAG, std::int32_t BV_XONLY,
                         std::int32_t BV_YONLY)
{
    std::int32_t d = BOTTOM_STK_ID, r = BV_TOP_STK_ID;
    ERR_FLAG = 0;
    std::int32_t x = BV_XONLY, y = BV_YONLY;
    if (x == 0 && y == 0 && attr(d, STK_ORIENT) == attr(r, STK_ORIENT)) {
        if (attr(d, STK_ORIENT) == OrientVertical) x = 1;
        if (attr(d, STK_ORIENT) == OrientHorizontal) y = 1;
    }
    if (attr(d, STK_CONTROL) == r) {
        std::swap(d, r);
    } else if (attr(r, STK_CONTROL) != d) {
        // Each pass either decides or exchanges the two after lowering a level
        // or releasing a stick; the bound only guards against tables that
        // contradict themselves.
        const std::int32_t passes = 4 * std::max<std::int32_t>(StickCount(), 1) + 8;
        bool decided = false;
        for (std::int32_t pass = 0; pass < passes && !decided; ++pass) {
            const std::int32_t c = recordControl(r);
            const bool dHeld = held(d, x, y), rHeld = held(r, x, y);
            decided = true;
            if (dHeld && !rHeld) {
            } else if (rHeld && !dHeld) {
                std::swap(d, r);
            } else if (c != 0 && c != d) {
                if (!dHeld)
                    std::swap(d, r);
                else
                    ERR_FLAG = 1;
            } else if (!dHeld && !rHeld) {
            } else if (attr(d, STK_LEVEL) < attr(r, STK_LEVEL)) {
                if (fixed_(r, 0, 0) != 0) ERR_FLAG = VBFRQUEN::redundant_assignment(d, r);
            } else if (attr(d, STK_LEVEL) > attr(r, STK_LEVEL)) {
                std::swap(d, r);
                decided = false;
            } else if (isPerimeterFunction(VBFRMPRT::FUNCTION_OF_STICK_(d))) {
                release_fixed_stick(r, 0);
            } else if (isPerimeterFunction(VBFRMPRT::FUNCTION_OF_STICK_(r))) {
                std::swap(d, r);
                release_fixed_stick(r, 0);
                decided = false;
            }
        }
        if (!decided) ERR_FLAG = 1;
    }
    DOMINANT_STK_ID = d;
    RELATIVE_STK_ID = r;
}

}   // namespace vb_grsup
