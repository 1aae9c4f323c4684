// Text routines of the optimiser library: code sequences, field insertion,
// character removal and the item searches.  Every scan is one pass over the
// text (or over its window).
#include "platform/optlib/optlib.h"

#include <algorithm>
#include <cstring>

namespace optlib {

namespace {

unsigned char* g_setupBuffer = nullptr;

// Compares n bytes as unsigned codes: <0, 0, >0.
inline int compareCodes(const char* a, const char* b, std::size_t n)
{
    return n == 0 ? 0 : std::memcmp(a, b, n);
}

// The window of an item search, 1-based and inclusive.  False when empty.
bool itemWindow(std::string_view text, std::int32_t start, std::int32_t span, std::int64_t& s, std::int64_t& e)
{
    const auto len = static_cast<std::int64_t>(text.size());
    if (len == 0) return false;
    s = start < 1 ? 1 : start;
    e = span < 1 ? len : std::min<std::int64_t>(len, s + static_cast<std::int64_t>(span) - 1);
    return s <= e;
}

// Generic item scan: qualifies(cmp) decides whether an item counts, where cmp
// is the item compared with the key.
template <class Qualifies>
std::int32_t nthItem(std::string_view text, std::string_view key, std::int32_t start, std::int32_t span,
                     std::int32_t step, std::int32_t n, Qualifies qualifies)
{
    if (n == 0 || step == 0 || key.empty()) return 0;
    if (n < 0) n = 1;
    std::int64_t s = 0, e = 0;
    if (!itemWindow(text, start, span, s, e)) return 0;
    const auto k = static_cast<std::int64_t>(key.size());
    if (e - s + 1 < k) return 0;
    std::int32_t count = 0;
    if (step > 0) {
        for (std::int64_t p = s; p + k - 1 <= e; p += step) {
            if (qualifies(compareCodes(text.data() + p - 1, key.data(), key.size())) && ++count == n)
                return static_cast<std::int32_t>(p);
        }
    } else {
        for (std::int64_t p = e - k + 1; p >= s; p += step) {
            if (qualifies(compareCodes(text.data() + p - 1, key.data(), key.size())) && ++count == n)
                return static_cast<std::int32_t>(p);
        }
    }
    return 0;
}

// Extreme item among those that qualify: larger = true keeps the largest.
template <class Qualifies>
std::int32_t extremeItem(std::string_view text, std::string_view key, std::int32_t start, std::int32_t span,
                         std::int32_t step, std::int32_t n, bool larger, Qualifies qualifies)
{
    if (n == 0 || step == 0 || key.empty()) return 0;
    std::int64_t s = 0, e = 0;
    if (!itemWindow(text, start, span, s, e)) return 0;
    const auto k = static_cast<std::int64_t>(key.size());
    if (e - s + 1 < k) return 0;
    std::int64_t best = 0;
    auto visit = [&](std::int64_t p) {
        const char* item = text.data() + p - 1;
        if (!qualifies(compareCodes(item, key.data(), key.size()))) return;
        if (best == 0) {
            best = p;
            return;
        }
        const int c = compareCodes(item, text.data() + best - 1, key.size());
        if (larger ? c > 0 : c < 0) best = p;
    };
    if (step > 0) {
        for (std::int64_t p = s; p + k - 1 <= e; p += step) visit(p);
    } else {
        for (std::int64_t p = e - k + 1; p >= s; p += step) visit(p);
    }
    return static_cast<std::int32_t>(best);
}

}   // namespace

std::int32_t C_SETUP_BUF(void* buffer)
{
    g_setupBuffer = static_cast<unsigned char*>(buffer);
    return 0;
}

std::string C_CHRSEQ(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4, std::int16_t c5,
                     std::int16_t c6, std::int16_t c7, std::int16_t c8, std::int16_t c9, std::int16_t c10,
                     std::int16_t c11, std::int16_t c12, std::int16_t c13, std::int16_t c14, std::int16_t c15,
                     std::int16_t c16, std::int16_t c17, std::int16_t c18, std::int16_t c19, std::int16_t c20)
{
    const std::int16_t codes[20] = {c1,  c2,  c3,  c4,  c5,  c6,  c7,  c8,  c9,  c10,
                                    c11, c12, c13, c14, c15, c16, c17, c18, c19, c20};
    std::string out;
    out.reserve(20);
    for (std::int16_t c : codes) {
        if (c < 0) break;
        if (c > 255) vb::raise(vb::ErrInvalidCall, "C_CHRSEQ: code above 255");
        out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    }
    return out;
}

std::size_t countByte(std::string_view text, unsigned char c)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) count += (p[i] == c);
    return count;
}

std::size_t nthByte(std::string_view text, unsigned char c, std::size_t n)
{
    if (n == 0) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t len = text.size();
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    // Count whole blocks (vectorises) until the block that holds the n-th.
    while (i + kBlock <= len) {
        std::size_t count = 0;
        for (std::size_t j = 0; j < kBlock; ++j) count += (p[i + j] == c);
        if (count >= n) break;
        n -= count;
        i += kBlock;
    }
    for (; i < len; ++i) {
        if (p[i] == c && --n == 0) return i + 1;
    }
    return 0;
}

namespace {

// Scans delimiter occurrences (overlapping ones count) and records the
// positions (0-based) of the (n-1)-th and n-th.
struct DelimiterScan {
    std::size_t n;
    std::size_t count = 0;
    std::int64_t last = -1;   // position of the latest occurrence seen
    std::int64_t prev = -1;   // the one before it
    bool done = false;
    void consider(std::size_t pos)
    {
        prev = last;
        last = static_cast<std::int64_t>(pos);
        if (++count == n) done = true;
    }
};

}   // namespace

void insertFieldInPlace(std::string& s, std::string_view value, std::int32_t n, std::string_view delimiter)
{
    if (delimiter.empty()) return;
    if (n < 1) n = 1;
    const std::size_t L = delimiter.size();
    DelimiterScan scan{static_cast<std::size_t>(n)};

    if (L == 1) {
        const auto c = static_cast<unsigned char>(delimiter[0]);
        const std::size_t d = nthByte(s, c, scan.n);
        if (d != 0) {
            scan.last = static_cast<std::int64_t>(d - 1);
            if (scan.n >= 2) {
                // The (n-1)-th is the last delimiter before d.
                const auto before = std::string_view(s).substr(0, d - 1).rfind(static_cast<char>(c));
                scan.prev = static_cast<std::int64_t>(before);
            }
        } else {
            // Fewer than n: add the missing delimiters after the last one.
            const std::size_t have = countByte(s, c);
            const auto lastPos = std::string_view(s).rfind(static_cast<char>(c));
            const std::size_t q = (lastPos == std::string_view::npos) ? 0 : lastPos + 1;
            const std::size_t missing = scan.n - have;
            s.insert(q, missing, static_cast<char>(c));
            scan.last = static_cast<std::int64_t>(q + missing - 1);
            if (scan.n >= 2)
                scan.prev = missing >= 2
                                ? scan.last - 1
                                : (lastPos == std::string_view::npos ? -1 : static_cast<std::int64_t>(lastPos));
        }
    } else {
        std::string_view sv(s);
        for (std::size_t pos = sv.find(delimiter); pos != std::string_view::npos; pos = sv.find(delimiter, pos + 1)) {
            scan.consider(pos);
            if (scan.done) break;
        }
        if (!scan.done) {
            // Usually each inserted delimiter is simply the next one: insert
            // all the missing ones at once and check that the region around
            // them holds exactly those occurrences.  Every window of L
            // characters there also occurs after each single insertion, so
            // the one-at-a-time steps would find the same delimiters.
            const std::size_t missing = scan.n - scan.count;
            const std::size_t q = scan.last < 0 ? 0 : static_cast<std::size_t>(scan.last) + L;
            std::string block;
            block.reserve(missing * L);
            for (std::size_t i = 0; i < missing; ++i) block.append(delimiter);
            s.insert(q, block);
            const std::size_t from = scan.last < 0 ? 0 : static_cast<std::size_t>(scan.last) + 1;
            const std::size_t to = std::min(q + missing * L + L - 1, s.size() - L);
            bool simple = true;
            std::size_t expected = q;
            for (std::size_t p = from; p <= to && simple; ++p) {
                if (s.compare(p, L, delimiter) != 0) continue;
                if (p != expected || expected >= q + missing * L) simple = false;
                expected += L;
            }
            if (simple && expected == q + missing * L) {
                for (std::size_t i = 0; i < missing; ++i) scan.consider(q + i * L);
            } else {
                s.erase(q, block.size());
            }
        }
        while (!scan.done) {
            // Insert one delimiter right after the last one (at the start when
            // there is none); only occurrences from just after the old last
            // one to the end of the inserted delimiter can be new.
            const std::size_t q = scan.last < 0 ? 0 : static_cast<std::size_t>(scan.last) + L;
            s.insert(q, delimiter);
            const std::size_t from = scan.last < 0 ? 0 : static_cast<std::size_t>(scan.last) + 1;
            const std::size_t to = std::min(q + L - 1, s.size() - L);
            for (std::size_t p = from; p <= to && !scan.done; ++p) {
                if (s.compare(p, L, delimiter) == 0) scan.consider(p);
            }
        }
    }

    const std::size_t d = static_cast<std::size_t>(scan.last);
    const std::size_t first = (n == 1) ? 0 : static_cast<std::size_t>(scan.prev) + L;
    const std::size_t endExclusive = d + L - 1;   // through the (L-1)-th character of delimiter n
    s.replace(first, endExclusive - first, value);
}

std::string C_INSERT(std::string_view value, std::string_view list, std::int32_t n, std::string_view delimiter)
{
    std::string s(list);
    insertFieldInPlace(s, value, n, delimiter);
    return s;
}

std::string C_STRING_SUBTRACT(std::string_view text, std::string_view set)
{
    bool drop[256] = {};
    for (char c : set) drop[static_cast<unsigned char>(c)] = true;
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!drop[static_cast<unsigned char>(c)]) out.push_back(c);
    }
    return out;
}

std::int32_t C_FIND_EQ(std::string_view text, std::string_view key, std::int32_t start, std::int32_t span,
                       std::int32_t step, std::int32_t n)
{
    if (n == 0 || step == 0 || key.empty()) return 0;
    if (n < 0) n = 1;
    std::int64_t s = 0, e = 0;
    if (!itemWindow(text, start, span, s, e)) return 0;
    if (e - s + 1 < static_cast<std::int64_t>(key.size())) return 0;
    const std::string_view window = text.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(e - s + 1));
    if (step == 1) {
        if (key.size() == 1) {
            const std::size_t p = nthByte(window, static_cast<unsigned char>(key[0]), static_cast<std::size_t>(n));
            return p == 0 ? 0 : static_cast<std::int32_t>(s - 1 + static_cast<std::int64_t>(p));
        }
        std::int32_t count = 0;
        for (std::size_t p = window.find(key); p != std::string_view::npos; p = window.find(key, p + 1)) {
            if (++count == n) return static_cast<std::int32_t>(s + static_cast<std::int64_t>(p));
        }
        return 0;
    }
    if (step == -1) {
        std::int32_t count = 0;
        std::size_t from = window.size() - key.size();
        for (;;) {
            const std::size_t p = window.rfind(key, from);
            if (p == std::string_view::npos) return 0;
            if (++count == n) return static_cast<std::int32_t>(s + static_cast<std::int64_t>(p));
            if (p == 0) return 0;
            from = p - 1;
        }
    }
    return nthItem(text, key, start, span, step, n, [](int c) { return c == 0; });
}

std::int32_t C_FIND_GT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                       std::int32_t step, std::int32_t n)
{
    if (key.size() == 1 && step == 1 && n > 0) {
        // The common "first marker above chr(249)" search: one byte loop.
        std::int64_t s = 0, e = 0;
        if (!itemWindow(text, start, span, s, e)) return 0;
        const auto k = static_cast<unsigned char>(key[0]);
        std::int32_t count = 0;
        for (std::int64_t p = s; p <= e; ++p) {
            if (static_cast<unsigned char>(text[static_cast<std::size_t>(p - 1)]) > k && ++count == n)
                return static_cast<std::int32_t>(p);
        }
        return 0;
    }
    return nthItem(text, key, start, span, step, n, [](int c) { return c > 0; });
}

std::int32_t C_FIND_GE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                       std::int32_t step, std::int32_t n)
{
    return nthItem(text, key, start, span, step, n, [](int c) { return c >= 0; });
}

std::int32_t C_FIND_LE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                       std::int32_t step, std::int32_t n)
{
    return nthItem(text, key, start, span, step, n, [](int c) { return c <= 0; });
}

std::int32_t findNthDifferent(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                              std::int32_t step, std::int32_t n)
{
    return nthItem(text, key, start, span, step, n, [](int c) { return c != 0; });
}

std::int32_t C_FIND_MAX_GT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n)
{
    return extremeItem(text, key, start, span, step, n, true, [](int c) { return c > 0; });
}

std::int32_t C_FIND_MIN_GT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n)
{
    return extremeItem(text, key, start, span, step, n, false, [](int c) { return c > 0; });
}

std::int32_t C_FIND_MAX_LT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n)
{
    return extremeItem(text, key, start, span, step, n, true, [](int c) { return c < 0; });
}

std::int32_t C_FIND_MIN_GE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n)
{
    return extremeItem(text, key, start, span, step, n, false, [](int c) { return c >= 0; });
}

std::int32_t C_FIND_MAX_LE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n)
{
    return extremeItem(text, key, start, span, step, n, true, [](int c) { return c <= 0; });
}

}   // namespace optlib
