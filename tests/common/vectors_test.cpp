#include "common/INTVEC.h"
#include "common/gbl.h"
#include "common/intvec2.h"
#include "common/realvec.h"
#include "common/realvec2.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using INTVEC::IntVector;
using realvec::RealVector;

constexpr vecrange::R8 kWhole1{0, -1, 0, -1, 0, -1, 0, -1};

template <class T>
vb::Array<T> list(long lower, std::initializer_list<T> values)
{
    vb::Array<T> a(lower, lower + static_cast<long>(values.size()) - 1);
    long i = lower;
    for (T v : values) a(i++) = v;
    return a;
}

template <class T>
std::vector<T> contents(const vb::Array<T>& a)
{
    return a.raw();
}

using testsupport::errorOf;

TEST(IntVec, AssignmentRepeatsAShorterSourceCyclically)
{
    IntVector dest = list<std::int32_t>(0, {0, 0, 0, 0, 0, 0, 0, 0});
    IntVector src = list<std::int32_t>(0, {1, 2, 3});
    INTVEC::IVEC_AS(dest, src, {1, 7, 0, -1});
    EXPECT_EQ(contents(dest), (std::vector<std::int32_t>{0, 1, 2, 3, 1, 2, 3, 1}));

    // A longer source is cut off.
    IntVector small = list<std::int32_t>(0, {0, 0});
    INTVEC::IVEC_AS(small, src, {0, -1, 0, -1});
    EXPECT_EQ(contents(small), (std::vector<std::int32_t>{1, 2}));
}

TEST(IntVec, ShiftAList)
{
    // Elements 1..n shifted by a constant: result of the range, then assigned back.
    IntVector pts = list<std::int32_t>(0, {99, 10, 20, 30, 77});
    IntVector shifted = intvec2::IVEC_OP_CONST(pts, "-", 5, {1, 3, 0, -1, 0, -1, 0, -1});
    EXPECT_EQ(shifted.LBound(), 0);
    EXPECT_EQ(contents(shifted), (std::vector<std::int32_t>{5, 15, 25}));
    INTVEC::IVEC_AS(pts, shifted, {1, 3, 0, -1});
    EXPECT_EQ(contents(pts), (std::vector<std::int32_t>{99, 5, 15, 25, 77}));

    intvec2::IVEC_AS_OP_CONST(pts, "*", 2, {0, 1, 0, -1, 0, -1, 0, -1});
    EXPECT_EQ(contents(pts), (std::vector<std::int32_t>{198, 10, 15, 25, 77}));
}

TEST(IntVec, MinMaxSetFoundIndex)
{
    IntVector a = list<std::int32_t>(0, {5, 2, 9, 2});
    EXPECT_EQ(INTVEC::MIN_IVEC(a, kWhole1), 2);
    EXPECT_EQ(gbl::FoundIndex, 2);
    EXPECT_EQ(INTVEC::MAX_IVEC(a, kWhole1), 9);
    EXPECT_EQ(gbl::FoundIndex, 3);

    // The place of the smallest absolute value.
    IntVector b = list<std::int32_t>(0, {-7, 4, -1, 3});
    IntVector abs = INTVEC::IVEC_ABS(b, kWhole1);
    EXPECT_EQ(contents(abs), (std::vector<std::int32_t>{7, 4, 1, 3}));
    EXPECT_EQ(INTVEC::MIN_IVEC(abs, kWhole1), 1);
    EXPECT_EQ(gbl::FoundIndex - 1, 2);
}

TEST(IntVec, SumFillOpAndTwoDimensions)
{
    IntVector grid;
    grid.ReDim({{0, 1}, {0, 2}});
    INTVEC::IVEC_AS_CONST(grid, 4, {0, -1, 1, 2, 0, -1, 0, -1});
    EXPECT_EQ(INTVEC::SUM_IVEC(grid, kWhole1), 16);
    grid(1, 0) = -3;
    EXPECT_EQ(INTVEC::MIN_IVEC(grid, kWhole1), -3);
    EXPECT_EQ(gbl::FoundIndex, 4);   // position 3 in row order: (0,0) (0,1) (0,2) (1,0)

    IntVector a = list<std::int32_t>(1, {1, 2, 3});
    IntVector b = list<std::int32_t>(0, {10, 20, 30});
    EXPECT_EQ(contents(INTVEC::IVEC_OP(a, "+", b, {1, -1, 0, -1})), (std::vector<std::int32_t>{11, 22, 33}));
    EXPECT_EQ(contents(INTVEC::IVEC_OP(a, "-", b, {1, -1, 0, -1})), (std::vector<std::int32_t>{-9, -18, -27}));

    IntVector huge = list<std::int32_t>(0, {2147483647, 1});
    EXPECT_EQ(errorOf([&] { INTVEC::SUM_IVEC(huge, kWhole1); }), vb::ErrOverflow);
}

TEST(IntVec, BadRangesRaiseSubscriptAfterPartialWrites)
{
    IntVector a = list<std::int32_t>(0, {1, 2, 3});
    EXPECT_EQ(errorOf([&] { INTVEC::IVEC_AS_CONST(a, 9, {1, 5, 0, -1, 0, -1, 0, -1}); }), vb::ErrSubscript);
    EXPECT_EQ(contents(a), (std::vector<std::int32_t>{1, 9, 9}));
    EXPECT_EQ(errorOf([&] { INTVEC::MAX_IVEC(a, {-1, 2, 0, -1, 0, -1, 0, -1}); }), vb::ErrSubscript);
    // An array never sized has nothing to scan: 0, with no element found.
    IntVector none;
    EXPECT_EQ(INTVEC::MIN_IVEC(none, kWhole1), 0);
    EXPECT_EQ(gbl::FoundIndex, 0);
    // An empty range writes nothing.
    INTVEC::IVEC_AS_CONST(a, 0, {2, 1, 0, -1, 0, -1, 0, -1});
    EXPECT_EQ(contents(a), (std::vector<std::int32_t>{1, 9, 9}));
}

TEST(IntVec, SwapEntries)
{
    IntVector a = list<std::int32_t>(0, {1, 2, 3});
    INTVEC::SWAP_IVEC_ENTRIES(a, a, 1, 1);
    EXPECT_EQ(contents(a), (std::vector<std::int32_t>{1, 2, 3}));
    INTVEC::SWAP_IVEC_ENTRIES(a, a, 0, 2);
    EXPECT_EQ(contents(a), (std::vector<std::int32_t>{3, 2, 1}));

    IntVector big(0, 70);
    EXPECT_EQ(errorOf([&] { INTVEC::SWAP_IVEC_ENTRIES(big, big, 61, 0); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { INTVEC::SWAP_IVEC_ENTRIES(a, a, 0, 3); }), vb::ErrSubscript);
}

TEST(IntVec, ListScans)
{
    struct {
        std::vector<std::int32_t> values;
        std::int32_t n, s, expected, position;
    } positives[] = {
        {{9, 5, 3, 7, 0}, 0, 1, 3, 2},  {{9, 0}, 0, 1, 0, 0},
        {{4, 6, -1, 2, 0}, 3, 0, 2, 3}, {{4, 6, -1, 2, 0}, 0, 0, 4, 0},   // without a count a negative ends the list
        {{-2, 6}, 0, 0, -2, 0},
    };
    for (const auto& c : positives) {
        IntVector a(0, static_cast<long>(c.values.size()) - 1);
        a.raw() = c.values;
        std::int32_t p = -9;
        EXPECT_EQ(INTVEC::MIN_POSITIVE_IVEC(a, c.n, c.s, p), c.expected);
        EXPECT_EQ(p, c.position);
    }

    struct {
        std::vector<std::int32_t> values;
        std::int32_t expected, end;
    } nonzero[] = {
        {{4, 6, 2, 0, 1}, 2, 4},
        {{4, 6, -3, 8}, -3, 3},
        {{0, 5}, 0, 1},
    };
    for (const auto& c : nonzero) {
        IntVector a(0, static_cast<long>(c.values.size()) - 1);
        a.raw() = c.values;
        std::int32_t p = -9;
        EXPECT_EQ(INTVEC::MIN_NONZERO_IVEC(a, p), c.expected);
        EXPECT_EQ(p, c.end);
    }

    // A list without its terminator runs off the end: subscript error, not a stray read.
    IntVector open = list<std::int32_t>(0, {5, 6, 7});
    std::int32_t p = 0;
    EXPECT_EQ(errorOf([&] { INTVEC::MIN_NONZERO_IVEC(open, p); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { INTVEC::MIN_POSITIVE_IVEC(open, 0, 0, p); }), vb::ErrSubscript);
}

TEST(IntVec, CopyAndShapeProbe)
{
    IntVector src;
    src.ReDim({{2, 4}, {-1, 1}});
    src(3, 0) = 8;
    IntVector dst = list<std::int32_t>(0, {1});
    INTVEC::COPY_IVEC(dst, src);
    EXPECT_EQ(dst.dimensions(), 2);
    EXPECT_EQ(dst.LBound(1), 2);
    EXPECT_EQ(dst.UBound(2), 1);
    EXPECT_EQ(dst(3, 0), 8);

    vb::Array<std::int32_t> bounds;
    std::int32_t count = -1;
    intvec2::VEC_DIMS(src, bounds, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bounds(1), 4);
    EXPECT_EQ(bounds(2), 1);
    EXPECT_EQ(bounds(3), 0);
}

TEST(RealVec, Assignment)
{
    RealVector dest(0, 4);
    realvec::RVEC_AS(dest, list<double>(0, {10, 20}), {0, -1, 0, -1});
    EXPECT_EQ(contents(dest), (std::vector<double>{10, 20, 10, 20, 10}));

    RealVector grid;
    grid.ReDim({{0, 1}, {0, 2}});
    double v = 1;
    for (long i = 0; i <= 1; ++i)
        for (long j = 0; j <= 2; ++j) grid(i, j) = v++;
    RealVector flat(0, 5);
    realvec::RVEC_AS(flat, grid, {0, -1, 0, -1, 0, -1});
    EXPECT_EQ(contents(flat), (std::vector<double>{1, 2, 3, 4, 5, 6}));

    // Back from one dimension into a sub-range of two.
    RealVector back;
    back.ReDim({{0, 2}, {0, 2}});
    realvec::RVEC_AS(back, flat, {1, 2, 1, 2, 2, 5});
    EXPECT_EQ(back(1, 1), 3);
    EXPECT_EQ(back(1, 2), 4);
    EXPECT_EQ(back(2, 1), 5);
    EXPECT_EQ(back(2, 2), 6);
    EXPECT_EQ(back(0, 0), 0);
}

TEST(RealVec, AbsMinMax)
{
    RealVector a = list<double>(0, {-9, -2, 5, -7});
    EXPECT_EQ(contents(realvec::RVEC_ABS(a, {1, 3, 0, -1, 0, -1, 0, -1})), (std::vector<double>{2, 5, 7}));

    RealVector b = list<double>(0, {3.5, 1.25, 1.25, 8});
    EXPECT_EQ(realvec::MIN_RVEC(b, kWhole1), 1.25);
    EXPECT_EQ(gbl::FoundIndex, 2);
    EXPECT_EQ(realvec::MAX_RVEC(b, kWhole1), 8);
    EXPECT_EQ(gbl::FoundIndex, 4);

    EXPECT_EQ(realvec::MAX_RVEC_LONG(list<double>(0, {2.5, 1}), kWhole1), 2);
    EXPECT_EQ(gbl::FoundIndex, 1);
    EXPECT_EQ(realvec::MAX_RVEC_LONG(list<double>(0, {3.5, 0.5}), kWhole1), 4);
    EXPECT_EQ(realvec::MIN_RVEC_LONG(list<double>(0, {-2.5, 0.5}), kWhole1), -2);
    EXPECT_EQ(errorOf([&] { realvec::MAX_RVEC_LONG(list<double>(0, {3e10, 1}), kWhole1); }), vb::ErrOverflow);

    RealVector g;
    g.ReDim({{0, 1}, {0, 1}});
    g(0, 0) = 5;
    g(0, 1) = 1;
    g(1, 0) = 0.5;
    g(1, 1) = 7;
    EXPECT_EQ(realvec::MIN_RVEC(g, kWhole1), 0.5);
    EXPECT_EQ(gbl::FoundIndex, 3);

    // Largest absolute coordinate.
    EXPECT_EQ(realvec::MAX_RVEC_LONG(realvec::RVEC_ABS(a, kWhole1), kWhole1), 9);
}

TEST(RealVec, ListScans)
{
    struct {
        std::vector<double> values;
        double expected;
        std::int32_t found;
    } cases[] = {
        {{4, 2.5, 0, 1}, 2.5, 1},
        {{4, 3, -1}, -1, 2},
        {{0, 7}, 0, 0},
    };
    for (const auto& c : cases) {
        RealVector a(0, static_cast<long>(c.values.size()) - 1);
        a.raw() = c.values;
        EXPECT_EQ(realvec::MIN_POSITIVE_RVEC(a), c.expected);
        EXPECT_EQ(gbl::FoundIndex, c.found);
    }
    RealVector a = list<double>(0, {4, 1, 0.5});
    gbl::FoundIndex = 77;
    EXPECT_EQ(realvec::MIN_OF_RVEC(a, 0), 4);
    EXPECT_EQ(realvec::MIN_OF_RVEC(a, -3), 4);
    EXPECT_EQ(realvec::MIN_OF_RVEC(a, 1), 1);
    EXPECT_EQ(gbl::FoundIndex, 77);
    EXPECT_EQ(errorOf([&] { realvec::MIN_OF_RVEC(a, 3); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { realvec::MIN_POSITIVE_RVEC(list<double>(0, {3, 2})); }), vb::ErrSubscript);
}

TEST(RealVec, OperatorWithConstant)
{
    struct {
        std::vector<double> in;
        std::string op;
        double c;
        std::vector<double> out;
    } cases[] = {
        {{1, 2, 3}, ">=", 2, {0, 1, 1}}, {{1, 2, 3}, "<>", 2, {1, 0, 1}}, {{1, 2, 3}, "=", 2, {0, 1, 0}},
        {{1, 2, 3}, "<", 2, {1, 0, 0}},  {{1, 2}, "+", 0.5, {2, 2}},      {{1, 2}, "-", 0.5, {0, 2}},
        {{3, -3}, "*", 1.5, {4, -4}},    {{7, 9}, "/", 2, {4, 4}},        {{7, -7}, "DIV", 2.5, {3, -3}},
        {{7, -7}, "div", 2.5, {3, -3}},  {{7, -7}, "dIV", 2.5, {0, 0}},   // not one of the words: nothing computed
    };
    for (const auto& c : cases) {
        RealVector a(0, static_cast<long>(c.in.size()) - 1);
        a.raw() = c.in;
        EXPECT_EQ(contents(realvec2::RVEC_OP_CONST(a, c.op, c.c, kWhole1)), c.out) << c.op;
    }
    RealVector a = list<double>(0, {1, 2});
    EXPECT_EQ(errorOf([&] { realvec2::RVEC_OP_CONST(a, "/", 0, kWhole1); }), vb::ErrDivisionByZero);
    EXPECT_EQ(errorOf([&] { realvec2::RVEC_OP_CONST(a, "DIV", 0.4, kWhole1); }), vb::ErrDivisionByZero);
    EXPECT_EQ(errorOf([&] { realvec2::RVEC_OP_CONST(a, "*", 3e9, kWhole1); }), vb::ErrOverflow);
}

TEST(RealVec, ThreeDimensionsWithDefaults)
{
    RealVector cube;
    cube.ReDim({{0, 1}, {0, 2}, {0, 3}});
    double v = 0;
    for (auto& x : cube.raw()) x = v++;
    auto ge = realvec2::RVEC_OP_CONST(cube, ">=", 0, kWhole1);
    EXPECT_EQ(ge.dimensions(), 3);
    for (double x : ge.raw()) EXPECT_EQ(x, 1);
    // Arithmetic is computed for one and two dimensions only.
    const auto sum = realvec2::RVEC_OP_CONST(cube, "+", 1, kWhole1);
    EXPECT_EQ(sum.size(), 24u);
    for (double x : sum.raw()) EXPECT_EQ(x, 0);

    RealVector copy;
    copy.ReDim({{0, 1}, {0, 2}, {0, 3}});
    realvec::RVEC_AS(copy, cube, {0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1});
    EXPECT_EQ(copy.raw(), cube.raw());
    EXPECT_EQ(realvec::MAX_RVEC(cube, kWhole1), 23);
    EXPECT_EQ(gbl::FoundIndex, 24);
    EXPECT_EQ(realvec::RVEC_ABS(cube, kWhole1).size(), 24u);
    realvec::RVEC_AS_CONST(cube, 2, kWhole1);
    for (double x : cube.raw()) EXPECT_EQ(x, 2);
}

TEST(RealVec, ArraysWithoutAUsableShapeAreLeftAlone)
{
    RealVector none;
    realvec::RVEC_AS_CONST(none, 1, kWhole1);
    EXPECT_FALSE(none.dimensioned());
    EXPECT_FALSE(realvec::RVEC_ABS(none, kWhole1).dimensioned());
    RealVector dest(0, 2);
    realvec::RVEC_AS(dest, none, {0, -1, 0, -1});
    EXPECT_EQ(contents(dest), (std::vector<double>{0, 0, 0}));
}

}   // namespace
