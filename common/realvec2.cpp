#include "common/realvec2.h"

#include <cmath>

namespace realvec2 {

namespace {
std::string g_scratch;
std::int32_t g_scratchLength = 0;

enum class Word { None, Eq, Ne, Lt, Gt, Le, Ge, Add, Sub, Mul, Div, IntDiv };

Word wordOf(const std::string& t)
{
    if (t == "=") return Word::Eq;
    if (t == "<>") return Word::Ne;
    if (t == "<") return Word::Lt;
    if (t == ">") return Word::Gt;
    if (t == "<=") return Word::Le;
    if (t == ">=") return Word::Ge;
    if (t == "+") return Word::Add;
    if (t == "-") return Word::Sub;
    if (t == "*") return Word::Mul;
    if (t == "/") return Word::Div;
    if (t == "DIV" || t == "Div" || t == "div") return Word::IntDiv;
    return Word::None;
}

bool arithmetic(Word w)
{
    return w >= Word::Add;
}

double apply(Word w, double x, double c)
{
    switch (w) {
    case Word::Eq:
        return x == c ? 1 : 0;
    case Word::Ne:
        return x != c ? 1 : 0;
    case Word::Lt:
        return x < c ? 1 : 0;
    case Word::Gt:
        return x > c ? 1 : 0;
    case Word::Le:
        return x <= c ? 1 : 0;
    case Word::Ge:
        return x >= c ? 1 : 0;
    case Word::Add:
        return vb::CLng(c + x);
    case Word::Sub:
        return vb::CLng(x - c);
    case Word::Mul:
        return vb::CLng(c * x);
    case Word::Div:
        if (c == 0) vb::raise(vb::ErrDivisionByZero);
        return vb::CLng(x / c);
    case Word::IntDiv: {
        const std::int64_t d = vb::CLng(c);
        if (d == 0) vb::raise(vb::ErrDivisionByZero);
        const std::int64_t q = vb::CLng(x) / d;
        return static_cast<double>(vb::CLng(static_cast<double>(q)));
    }
    case Word::None:
        break;
    }
    return 0;
}
}   // namespace

realvec::RealVector RVEC_OP_CONST(const realvec::RealVector& a, const std::string& op, double constant,
                                  const realvec::R8& range)
{
    const realvec::Shape s = realvec::probe(a);
    if (s.dims == 0) return {};
    const auto r = vecrange::makeRange(range.data(), s.dims, s.upper);
    realvec::RealVector out = vecrange::resultFor<double>(r);
    const Word w = wordOf(op);
    // Other words, and arithmetic beyond two dimensions, compute nothing.
    if (w == Word::None || (arithmetic(w) && s.dims > 2)) return out;
    vecrange::forEach(r, [&](const std::array<long, 4>& at) {
        vecrange::element(out, r.dims, vecrange::relative(r, at)) =
            apply(w, vecrange::element(a, r.dims, at), constant);
    });
    return out;
}

void prologue_realvec2()
{
    g_scratch.assign(11, '\0');
    g_scratchLength = 11;
}

}   // namespace realvec2
