// Small frames laid out stick by stick for the frame support tests: straight
// verticals and horizontals with four-point outlines, their records, levels
// and framing widths (through the framing-width cache, no catalog).
#pragma once

#include "engine_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

#include <algorithm>
#include <string>

namespace enginetest {

class SmallFrameTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        emptyFrame();
    }

    // An empty 120" x 96" frame.
    static void emptyFrame()
    {
        using namespace frame_state;
        ResetFrameLists();
        SizeStickArrays(500);
        FrameMaxX = 1200000;
        FrameMaxY = 960000;
        FrameWidth = 1200000;
        FrameHeight = 960000;
        StickOutlineX(0, 98) = 0;
        StickOutlineY(0, 98) = 0;
        StickOutlineX(0, 99) = FrameMaxX;
        StickOutlineY(0, 99) = FrameMaxY;
    }

    // Part `o4` is `width` units wide.
    static void partWidth(std::int32_t o4, std::int32_t width)
    {
        std::string address, w;
        VBGENIN::ENCODE_4(o4, address);
        VBGENIN::ENCODE_3(width, w);
        frame_state::FramingWidthCache += address.substr(0, 4) + static_cast<char>(250) + w.substr(0, 3);
    }

    // Stick s relative to control stick c with the offsets (0 leaves one out).
    static void link(std::int32_t s, std::int32_t c, std::int32_t rx, std::int32_t ry)
    {
        using namespace frame_state;
        VBFACEMM::stick_index_(s, STK_CONTROL, c);
        if (rx != 0) VBFACEMM::stick_index_(s, STK_REL_X, rx);
        if (ry != 0) VBFACEMM::stick_index_(s, STK_REL_Y, ry);
    }

    // Stick k: a vertical with its left side at x from y0 to y1, or a
    // horizontal with its top side at y1 from x0 to x1, `width` wide (part
    // number = k, its width entered in the cache).
    struct Stick {
        std::int32_t k;
        bool vertical;
        std::int32_t x0, y0, x1, y1;
        std::int32_t width = 20000;
        std::int32_t level = 1;
        VBGEOUT1::NamedFunction function = VBGEOUT1::MISC;
        int doorId = 0;
        int inUse = 1;
    };

    static void add(const Stick& s)
    {
        using namespace frame_state;
        const std::int32_t k = s.k, w = s.width;
        long px[4], py[4];
        if (s.vertical) {
            const long x[4] = {s.x0, s.x0, s.x0 + w, s.x0 + w}, y[4] = {s.y0, s.y1, s.y1, s.y0};
            std::copy(x, x + 4, px);
            std::copy(y, y + 4, py);
        } else {
            const long x[4] = {s.x0, s.x1, s.x1, s.x0}, y[4] = {s.y1, s.y1, s.y1 - w, s.y1 - w};
            std::copy(x, x + 4, px);
            std::copy(y, y + 4, py);
        }
        for (int i = 0; i < 4; ++i) {
            StickOutlineX(k, i + 1) = static_cast<std::int32_t>(px[i]);
            StickOutlineY(k, i + 1) = static_cast<std::int32_t>(py[i]);
        }
        StickOutlineX(k, 5) = StickOutlineX(k, 1);
        StickOutlineY(k, 5) = StickOutlineY(k, 1);
        StickOutlineX(k, 0) = k;
        StickOutlineX(k, 100) = 4;
        StickOutlineX(k, 98) = static_cast<std::int32_t>(*std::min_element(px, px + 4));
        StickOutlineX(k, 99) = static_cast<std::int32_t>(*std::max_element(px, px + 4));
        StickOutlineY(k, 98) = static_cast<std::int32_t>(*std::min_element(py, py + 4));
        StickOutlineY(k, 99) = static_cast<std::int32_t>(*std::max_element(py, py + 4));
        StickAttributeTable(k, STK_NL) = 2;
        StickAttributeTable(k, STK_NR) = 2;
        StickAttributeTable(k, STK_NPTS) = 4;
        StickAttributeTable(k, STK_ORIENT) = s.vertical ? OrientVertical : OrientHorizontal;
        StickAttributeTable(k, STK_LEVEL) = s.level;
        const std::size_t at = static_cast<std::size_t>(k - 1) * 20;
        if (StickRecordString.size() < at + 21) StickRecordString.resize(at + 21, '\0');
        StickRecordString.replace(at, 20,
                                  stickRecord(VBGEOUT1::FunctionCode(s.function), 0, std::min(s.level, 255),
                                              s.vertical ? 1 : 0, s.doorId, s.inUse));
        StickRecordString.back() = static_cast<char>(253);
        partWidth(k, w);
    }
};

// A small frame laid out by the fixture's own static build() before each
// test (and again wherever a case wants it fresh).
template <class Fixture>
class LaidOutFrameTest : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        Fixture::build();
    }
};

}   // namespace enginetest
