// The decoding of a shaped stick's packed record into its points and values.
#include "common/VBGENIN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

namespace VBGEOUTE {

namespace {

// The code of the character at 1-based position p; -1 beyond the end, error
// 5 before the start.
std::int32_t codeAt(const std::string& r, std::int64_t p)
{
    if (p < 1) vb::raise(vb::ErrInvalidCall);
    if (p > static_cast<std::int64_t>(r.size())) return -1;
    return static_cast<unsigned char>(r[static_cast<std::size_t>(p - 1)]);
}

// The text of up to `len` characters from position p ("" beyond the end).
std::string_view textAt(const std::string& r, std::int64_t p, std::int64_t len)
{
    if (p < 1) vb::raise(vb::ErrInvalidCall);
    if (p > static_cast<std::int64_t>(r.size()) || len <= 0) return {};
    return std::string_view(r).substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(len));
}

std::int32_t signedAt(const std::string& r, std::int64_t p)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_SIGNED_4(v, textAt(r, p, 4));
    return v;
}

// The item address of entry e of the frame's part list.
std::int32_t partAddress(std::int32_t e)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_4(v, textAt(frame_state::PartListOfFrame, (static_cast<std::int64_t>(e) - 1) * 8 + 5, 4));
    return v;
}

// A length-prefixed text at p; p moves past it.
std::string prefixedText(const std::string& r, std::int64_t& p)
{
    const std::int32_t k = codeAt(r, p);
    std::string t;
    if (k > 0) t = std::string(textAt(r, p + 1, k));
    p += 1 + (k > 0 ? k : 0);
    return t;
}

}   // namespace

void DECODE_SHAPED_STICK(std::int32_t stick, LongList& x, LongList& y, std::int32_t& npts, std::int32_t& nspts,
                         std::int32_t& nl, std::int32_t& nr, std::int32_t& o4, std::string& sideLetter,
                         std::int32_t& partId1, std::int32_t& partId2, std::int32_t& framingWidth, std::string& record,
                         std::int32_t& row, std::int32_t& panel, std::int32_t& isPerimeter, std::int32_t& perimeterSide,
                         std::int32_t& primaryPocket, std::int32_t& secondaryPocket)
{
    using namespace frame_state;
    if (stick > 0) VBSHPSTK::FETCH_STICK(SHPD_STKS_, record, stick);
    const std::string& r = record;
    npts = r.size() < 10 ? -1 : codeAt(r, 10);
    if (npts <= 0) return;
    const std::int64_t n = npts, L = static_cast<std::int64_t>(r.size());

    for (long i = x.LBound(); i <= x.UBound(); ++i) x(i) = 0;
    for (long i = y.LBound(); i <= y.UBound(); ++i) y(i) = 0;
    if (L - 10 >= 4 * n)
        for (std::int32_t i = 1; i <= npts; ++i) x(i) = signedAt(r, 11 + 4 * (i - 1));
    if (L - 10 - 4 * n >= 4 * n)
        for (std::int32_t i = 1; i <= npts; ++i) y(i) = signedAt(r, 11 + 4 * n + 4 * (i - 1));

    std::int32_t vbStk = 0;
    VBGENIN::DECODE_2(vbStk, textAt(r, 8 * n + 11, 2));
    ShapedVbStk = vbStk;
    std::int64_t p = 8 * n + 13;
    ShapedStickIndexText = prefixedText(r, p);
    ShapedFeatureText = prefixedText(r, p);

    nl = codeAt(r, L - 1);
    nr = codeAt(r, L);
    nspts = (npts - nl - nr + 4) / 2;
    perimeterSide = 0;
    if (codeAt(r, 8) > 0) partId1 = codeAt(r, 8);
    partId2 = codeAt(r, 9);
    o4 = partAddress(partId1);
    if (partId2 > 0) o4 = vb::CLng(static_cast<double>(o4) * 10000.0 + partAddress(partId2));
    VBGEOUT1::WRAP_POINT_LIST(x, y, npts);

    isPerimeter = textAt(r, L - 14, 1) == "P" ? -1 : 0;
    if (isPerimeter != 0) perimeterSide = codeAt(r, 5);
    sideLetter = std::string(textAt(r, 4, 1));
    row = codeAt(r, 2);
    panel = codeAt(r, 3);
    ShapedStickLength = signedAt(r, L - 5);
    primaryPocket = signedAt(r, L - 13);
    secondaryPocket = signedAt(r, L - 9);
    framingWidth = signedAt(r, L - 18);
    ShapedColourCode = codeAt(r, L - 23);
}

}   // namespace VBGEOUTE
