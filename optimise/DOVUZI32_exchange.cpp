// Exchange of pieces between single-stick patterns of a result: pieces are
// swapped one for one so that small drops fill up and the freed length
// gathers in sticks whose drop is already large enough to keep.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "optimise/DOVUZI32_engine.h"

#include <algorithm>

namespace optimise {

namespace {

const std::string kPatternEnd(1, static_cast<char>(255));
constexpr std::int32_t kSweeps = 3;
constexpr std::int32_t kMaxSwaps = 100000;   // swaps of one pass, a bound besides the drops' own

std::int32_t code(char c)
{
    return static_cast<unsigned char>(c);
}

}   // namespace

void DOVUZI32Engine::EXCHANGE_PATTERN_PIECES()
{
    // Patterns the tables describe in full.
    auto patterns = [&] {
        std::size_t n = static_cast<std::size_t>(std::max(PATTERN_COUNT, 0));
        n = std::min({n, PATTERN_STOCKS.size() / 2, PATTERN_USED.empty() ? 0 : PATTERN_USED.size() - 1,
                      PATTERN_DROP.empty() ? 0 : PATTERN_DROP.size() - 1});
        return static_cast<std::int32_t>(n);
    };
    auto sticks = [&](std::int32_t p) { return code(PATTERN_STOCKS[2 * static_cast<std::size_t>(p) - 1]); };
    auto single = [&](std::int32_t p) { return sticks(p) <= 1; };
    auto drop = [&](std::int32_t p) {
        const auto e = static_cast<std::size_t>(code(PATTERN_STOCKS[2 * static_cast<std::size_t>(p) - 2]));
        const std::int32_t L = e < STOCK_LENGTHS.size() ? STOCK_LENGTHS[e] : 0;
        return L - PATTERN_USED[static_cast<std::size_t>(p)];
    };
    auto pattern = [&](std::int32_t p) { return VBGENIN::FIELD_OF(PATTERN_LIST, p, kPatternEnd); };
    auto lengthOf = [&](char c) { return pieceLength(code(c)); };
    auto swapPieces = [&](std::int32_t p, std::size_t i, std::int32_t q, std::size_t j) {
        std::string a = pattern(p), b = pattern(q);
        const std::int32_t d = lengthOf(a[i]) - lengthOf(b[j]);
        std::swap(a[i], b[j]);
        VBGENIN::SET_FIELD(a, PATTERN_LIST, p, kPatternEnd);
        VBGENIN::SET_FIELD(b, PATTERN_LIST, q, kPatternEnd);
        PATTERN_USED[static_cast<std::size_t>(p)] -= d;
        PATTERN_DROP[static_cast<std::size_t>(p)] += d;
        PATTERN_USED[static_cast<std::size_t>(q)] += d;
        PATTERN_DROP[static_cast<std::size_t>(q)] -= d;
        EXCHANGE_MADE = true;
    };
    // Largest PATTERN_DROP first, equal drops in pattern order.
    auto order = [&] {
        std::vector<std::int32_t> list;
        DROP_ORDER.clear();
        for (std::int32_t i = 1; i <= patterns(); ++i) list.push_back(i);
        std::stable_sort(list.begin(), list.end(), [&](std::int32_t a, std::int32_t b) {
            return std::clamp(PATTERN_DROP[static_cast<std::size_t>(a)], 0, 62749) >
                   std::clamp(PATTERN_DROP[static_cast<std::size_t>(b)], 0, 62749);
        });
        for (std::int32_t i : list)
            DROP_ORDER += two(std::clamp(PATTERN_DROP[static_cast<std::size_t>(i)], 0, 62749)) + static_cast<char>(i);
        return list;
    };
    auto sweeps = [&](auto&& sweep) {
        EXCHANGE_SWEEP = 0;
        do {
            EXCHANGE_MADE = false;
            ++EXCHANGE_SWEEP;
            sweep();
        } while (EXCHANGE_MADE && EXCHANGE_SWEEP < kSweeps);
    };
    std::int32_t swaps = 0;

    // Pass 1: a small drop takes a longer piece from a single-stick pattern
    // whose drop is not larger.
    sweeps([&] {
        const auto list = order();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const std::int32_t p = *it;
            for (bool again = true; again && swaps < kMaxSwaps;) {
                again = false;
                const std::int32_t g = drop(p);
                if (g >= MIN_REMNANT || !single(p) || g < MIN_EXCHANGE_DROP) break;
                const std::string own = pattern(p);
                for (std::size_t i = 0; i < own.size() && !again; ++i) {
                    const std::int32_t L = lengthOf(own[i]);
                    const std::int32_t at =
                        VBSTRING::FIND_MAX_LE(PIECE_LENGTHS, 1, -1, two(std::min(L + g, 62749)), 2, 1);
                    if (at == 0 || two(PIECE_LENGTHS, static_cast<std::size_t>(at)) <= L) continue;
                    const char wanted = static_cast<char>((at + 1) / 2);
                    // Hits in the whole list; the next search starts two characters on.
                    for (std::size_t h = PATTERN_LIST.find(wanted); h != std::string::npos && !again;
                         h = PATTERN_LIST.find(wanted, h + 2)) {
                        const auto q = static_cast<std::int32_t>(
                            std::count(PATTERN_LIST.begin(), PATTERN_LIST.begin() + static_cast<std::ptrdiff_t>(h),
                                       kPatternEnd[0]) +
                            1);
                        if (q == p || q > patterns() || !single(q)) continue;
                        if (PATTERN_DROP[static_cast<std::size_t>(p)] < PATTERN_DROP[static_cast<std::size_t>(q)])
                            continue;
                        const std::size_t start = PATTERN_LIST.rfind(kPatternEnd[0], h);
                        const std::size_t j = start == std::string::npos ? h : h - start - 1;
                        swapPieces(p, i, q, j);
                        ++swaps;
                        again = true;
                    }
                }
            }
        }
    });

    // Pass 2: the larger drop gives a long piece for a shorter one of a pattern
    // with a small drop that can take it.
    swaps = 0;
    sweeps([&] {
        PATTERN_COUNT = VBGENIN::COUNT_CHARACTER(PATTERN_LIST, 255);
        const auto list = order();
        for (const std::int32_t p : list) {
            if (!single(p) || drop(p) < MIN_EXCHANGE_DROP) continue;
            for (bool again = true; again && swaps < kMaxSwaps;) {
                again = false;
                const std::string own = pattern(p);
                for (std::size_t i = 0; i < own.size() && !again; ++i) {
                    const std::int32_t L = lengthOf(own[i]);
                    for (std::int32_t q = 1; q <= patterns() && !again; ++q) {
                        if (q == p || !single(q)) continue;
                        MIN_REMNANT = 384;
                        const std::int32_t h = drop(q);
                        if (h >= 384) continue;
                        const std::string other = pattern(q);
                        for (std::size_t j = 0; j < other.size() && !again; ++j) {
                            const std::int32_t K = lengthOf(other[j]);
                            if (K < L && h + K - L >= 0) {
                                swapPieces(p, i, q, j);
                                ++swaps;
                                again = true;
                            }
                        }
                    }
                }
            }
        }
    });

    // Pass 3: drops grow by swaps that never make a usable remnant unusable.
    swaps = 0;
    sweeps([&] {
        PATTERN_COUNT = VBGENIN::COUNT_CHARACTER(PATTERN_LIST, 255);
        const auto list = order();
        for (const std::int32_t p : list) {
            if (!single(p)) continue;
            std::int32_t g = drop(p);
            for (bool again = true; again && g >= MIN_EXCHANGE_DROP && swaps < kMaxSwaps;) {
                again = false;
                const std::string own = pattern(p);
                for (std::size_t i = 0; i < own.size() && !again; ++i) {
                    const std::int32_t L = lengthOf(own[i]);
                    for (std::int32_t q = 1; q <= patterns() && !again; ++q) {
                        if (q == p || !single(q)) continue;
                        const std::int32_t h = drop(q);
                        const std::string other = pattern(q);
                        for (std::size_t j = 0; j < other.size() && !again; ++j) {
                            const std::int32_t K = lengthOf(other[j]);
                            if (K == L) continue;
                            const std::int32_t f = L - K, g2 = g + f, h2 = h - f;
                            const bool keeps = h2 >= MIN_REMNANT ? g2 >= MIN_REMNANT : h < MIN_REMNANT;
                            if (f > 0 && h2 >= 0 && g2 >= 0 && keeps) {
                                swapPieces(p, i, q, j);
                                ++swaps;
                                g = g2;
                                again = true;
                            }
                        }
                    }
                }
            }
        }
    });
}

}   // namespace optimise
