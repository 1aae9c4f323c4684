// The optimiser's entries for one pattern from a piece list, and its edits
// of a result: swapping pieces between two patterns, handing out piece
// identifiers, counting pieces off row counts and counting the display lines
// of the candidate length list.
#include "optimise/DOVUZI32_engine.h"

#include "common/VBGENIN.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace optimise {

namespace {

std::int32_t code(const std::string& text, std::size_t pos1)
{
    return pos1 >= 1 && pos1 <= text.size() ? static_cast<unsigned char>(text[pos1 - 1]) : 0;
}

const std::string kEnd(1, static_cast<char>(255));

// The chr(255)-ended fields of a list.
std::vector<std::string> fieldsOf(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t p = list.find(kEnd); p != std::string::npos; p = list.find(kEnd, from)) {
        out.push_back(list.substr(from, p - from));
        from = p + 1;
    }
    return out;
}

std::string joined(const std::vector<std::string>& fields)
{
    std::string out;
    for (const auto& f : fields) out += f + kEnd;
    return out;
}

}   // namespace

bool DOVUZI32Engine::OPTIMIZE_PIECE_LIST(const std::string& pieces, std::string& pattern, double& yield,
                                         std::int32_t stockLength, std::int32_t kerf)
{
    // Records are numbered by one character each, and every length must be
    // above 0 for the sort to find it: other lists run no search.
    const std::size_t records = pieces.size() / 10;
    if (records == 0 || records > 249) return false;
    for (std::size_t n = 0; n < records; ++n)
        if (two(pieces, 10 * n + 3) <= 0) return false;

    std::string lengths, quantities, sources;
    for (std::size_t n = 0; n < records; ++n) {
        const std::string rec = pieces.substr(10 * n, 10);
        const bool many = rec[0] != '\0' && rec[1] == '\0' && rec[2] == '\0';
        quantities += many ? static_cast<char>(200) : rec[1];
        lengths += rec.substr(2, 2);
        sources += static_cast<char>(n + 1);
    }
    // Longest first; among equal lengths the earlier record first.
    std::vector<std::size_t> order(records);
    for (std::size_t n = 0; n < records; ++n) order[n] = n;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return two(lengths, 2 * x + 1) > two(lengths, 2 * y + 1); });
    PIECE_LENGTHS.clear();
    PIECE_QUANTITIES.clear();
    std::string sortedSources;
    for (std::size_t n : order) {
        PIECE_LENGTHS += lengths.substr(2 * n, 2);
        PIECE_QUANTITIES += quantities[n];
        sortedSources += sources[n];
    }
    PIECE_ENTRY_COUNT = static_cast<std::int32_t>(records);
    // The piece statistics follow the new list before the candidates are made.
    AVERAGE_PIECE_LENGTH();
    ENUMERATE_CANDIDATE_PATTERNS();
    if (RUN_STATUS == STATUS_NO_RESULT) return false;

    const std::int32_t savedStock = CURRENT_STOCK_LENGTH, savedKerf = SAW_KERF;
    SAW_KERF = kerf;
    PASS = 1;
    double y = 0, w = 1;
    std::string found;
    // One stick's pattern: the search may cut it once.
    std::int32_t repeat = 1;
    BUILD_BEST_PATTERN(stockLength, y, w, found, repeat, 0);
    PATTERN_STICKS = repeat;
    if (SLOW_SEARCH_SECONDS < 0) TARGET_YIELD = std::max(0.94, TARGET_YIELD * 0.97);
    if (FAST_SEARCH_SECONDS > 0) TARGET_YIELD = std::min(0.99, TARGET_YIELD * 1.03);
    CURRENT_STOCK_LENGTH = savedStock;
    SAW_KERF = savedKerf;

    std::vector<std::string> out;
    for (char piece : found) {
        const auto entry = static_cast<unsigned char>(piece);
        if (entry < 1 || entry > sortedSources.size()) continue;
        const std::size_t rec = 10 * (static_cast<unsigned char>(sortedSources[entry - 1]) - 1u);
        out.push_back(pieces.substr(rec + 2, 2) + pieces.substr(rec + 8, 2) + pieces.substr(rec + 4, 2));
    }
    std::sort(out.begin(), out.end());
    pattern.clear();
    for (const auto& r : out) pattern += r;
    yield = found.empty() ? 0.0 : y;
    return true;
}

void DOVUZI32Engine::FILL_PATTERN(const std::string&, const std::string&, const std::string& stockLengths,
                                  std::string& stockQuantities, std::string& pieceLengths, std::string& pieceQuantities,
                                  std::string& plan, std::int32_t& done, const std::string& extraLengths,
                                  const std::string& extraQuantities)
{
    done = 0;
    if (stockQuantities.size() > 600) stockQuantities.resize(600);
    struct Stock {
        std::int32_t length, quantity;
        char id;
    };
    std::vector<Stock> stock;
    for (std::size_t k = 0; 2 * k + 2 <= stockLengths.size() && 2 * k + 2 <= stockQuantities.size(); ++k)
        stock.push_back({two(stockLengths, 2 * k + 1), two(stockQuantities, 2 * k + 1), static_cast<char>(k + 1)});

    // Longest first; entries of length 0 leave the lists.
    std::vector<std::pair<std::int32_t, char>> entries;
    for (std::size_t e = 0; 2 * e + 2 <= pieceLengths.size() && e < pieceQuantities.size(); ++e) {
        const std::int32_t len = two(pieceLengths, 2 * e + 1);
        if (len > 0) entries.emplace_back(len, pieceQuantities[e]);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    // Entries are numbered by one character each.
    if (entries.size() > 249) entries.resize(249);
    PIECE_LENGTHS.clear();
    PIECE_QUANTITIES.clear();
    for (const auto& [len, q] : entries) {
        PIECE_LENGTHS += two(len);
        PIECE_QUANTITIES += q;
    }
    PIECE_ENTRY_COUNT = static_cast<std::int32_t>(entries.size());
    SHORTEST_PIECE = entries.empty() ? 0 : entries.back().first;
    const std::string startQuantities = PIECE_QUANTITIES;
    std::vector<Stock> stockCopy = stock;
    double bestMean = 0;
    std::int32_t retries = 0;
    bool extraAdded = false;

    auto piecesLeft = [&] {
        for (char q : PIECE_QUANTITIES)
            if (q != '\0') return true;
        return false;
    };
    auto stockLeft = [&] {
        for (const auto& st : stock)
            if (st.quantity > 0) return true;
        return false;
    };
    // The extra stock joins the list once; the plan starts again.
    auto addExtra = [&] {
        extraAdded = true;
        char id = static_cast<char>(stock.size() + 1);
        for (std::size_t k = 0; 2 * k + 2 <= extraLengths.size() && 2 * k + 2 <= extraQuantities.size(); ++k) {
            stock.push_back({two(extraLengths, 2 * k + 1), two(extraQuantities, 2 * k + 1), id});
            stockCopy.push_back(stock.back());
            id = static_cast<char>(static_cast<unsigned char>(id) + 1);
        }
        stock = stockCopy;
        PIECE_QUANTITIES = startQuantities;
        retries = 0;
    };
    auto take = [&](const std::string& pattern) {
        for (char e : pattern) {
            const std::int32_t entry = static_cast<unsigned char>(e);
            setPieceQuantity(entry, std::max(0, pieceQuantity(entry) - 1));
        }
    };

    // Every plan cuts at least one piece per stick; the retries and the one
    // addition of the extra stock bound the number of plans.
    for (int planNo = 0; planNo < 16 && piecesLeft(); ++planNo) {
        std::string current;
        double yieldSum = 0, lengthSum = 0;
        bool restart = false, stop = false;
        while (true) {
            // The smallest stock that holds the longest piece.
            const Stock* holder = nullptr;
            for (const auto& st : stock)
                if (st.length >= pieceLength(1) && (holder == nullptr || st.length < holder->length)) holder = &st;
            if (holder == nullptr) {
                if (!extraQuantities.empty() && !extraAdded) {
                    addExtra();
                    restart = true;
                } else {
                    stop = true;
                }
                break;
            }
            // The pieces left fit that stock as one stick.
            std::int64_t total = -SAW_KERF;
            std::string all;
            for (std::int32_t e = 1; e <= PIECE_ENTRY_COUNT; ++e) {
                total += static_cast<std::int64_t>(pieceLength(e) + SAW_KERF) * pieceQuantity(e);
                all += std::string(static_cast<std::size_t>(pieceQuantity(e)), static_cast<char>(e));
            }
            if (holder->length >= total) {
                if (current.empty()) {
                    plan = all + holder->id + kEnd;
                    done = 1;
                    stop = true;
                    break;
                }
                // Late in a plan the rest goes on one more stick of it (a
                // plan of that stick alone would drop the sticks cut so far).
                current += all + holder->id + kEnd;
                std::int32_t sum = 0;
                for (char e : all) sum += pieceLength(static_cast<unsigned char>(e));
                take(all);
                for (auto& st : stock)
                    if (st.id == holder->id) st.quantity = std::max(0, st.quantity - 1);
                yieldSum += sum;
                lengthSum += holder->length;
                break;
            }
            // The best first piece and stock length by the yield of its greedy fill.
            double bestYield = 0;
            std::string bestPattern;
            std::size_t bestStock = 0;
            for (std::int32_t e = 1; e <= PIECE_ENTRY_COUNT; ++e) {
                if (pieceQuantity(e) <= 0) continue;
                for (std::size_t k = 0; k < stock.size(); ++k) {
                    const std::int32_t L = stock[k].length;
                    if (stock[k].quantity == 0 || L < pieceLength(e) || L <= 0) continue;
                    std::string X(1, static_cast<char>(e));
                    setPieceQuantity(e, pieceQuantity(e) - 1);
                    PASS = 1;
                    START_RULE = 1;
                    fitDepth_ = 0;
                    std::int32_t used = pieceLength(e), repeat = 1;
                    FIT_PIECES_TO_LENGTH(L, used, repeat, X);
                    setPieceQuantity(e, pieceQuantity(e) + 1);
                    double sum = 0;
                    for (char p : X) sum += pieceLength(static_cast<unsigned char>(p));
                    const double y = sum / L;
                    if (y > bestYield) {
                        bestYield = y;
                        bestPattern = X;
                        bestStock = k;
                    }
                }
            }
            if (bestPattern.empty()) {
                if (extraAdded) {
                    stop = true;
                } else if (extraQuantities.find_first_not_of('\0') != std::string::npos) {
                    addExtra();
                    restart = true;
                } else {
                    stop = true;
                }
                break;
            }
            current += bestPattern + stock[bestStock].id + kEnd;
            take(bestPattern);
            stock[bestStock].quantity = std::max(0, stock[bestStock].quantity - 1);
            yieldSum += stock[bestStock].length * bestYield;
            lengthSum += stock[bestStock].length;
            if (!stockLeft() || !piecesLeft()) break;
        }
        if (stop) break;
        if (restart) continue;
        // A plan that leaves pieces uncut (the stock ran out) is no plan.
        if (piecesLeft() || lengthSum == 0) break;
        done = 1;
        const double mean = yieldSum / lengthSum;
        if (mean > bestMean) {
            plan = current;
            bestMean = mean;
        }
        std::int32_t records = 0;
        for (char c : plan) records += c == kEnd[0];
        if (stock.size() * 2 < 5 || retries > 2 || records < 2) break;
        if (PIECE_QUANTITIES.size() > 5 && mean > 0.95) break;
        // Again with the stock in another order: increasing length on the
        // first retry, decreasing on later ones.
        ++retries;
        stock = stockCopy;
        PIECE_QUANTITIES = startQuantities;
        if (retries == 1)
            std::stable_sort(stock.begin(), stock.end(),
                             [](const Stock& x, const Stock& y) { return x.length < y.length; });
        else
            std::stable_sort(stock.begin(), stock.end(),
                             [](const Stock& x, const Stock& y) { return x.length > y.length; });
        stockCopy = stock;
    }
    PASS = 1;
    START_RULE = 1;
    pieceLengths = PIECE_LENGTHS;
    pieceQuantities = PIECE_QUANTITIES;
    stockQuantities.clear();
    for (const auto& st : stock) stockQuantities += two(st.quantity);
}

bool DOVUZI32Engine::SWAP_PATTERN_PIECES(std::int32_t a, const std::string& outOfA, std::int32_t b,
                                         const std::string& outOfB)
{
    // Refused: patterns that are not there, a swap within one pattern, and
    // runs that do not stand in their pattern.
    std::vector<std::string> list = fieldsOf(PATTERN_LIST);
    if (a < 1 || b < 1 || a == b || a > PATTERN_COUNT || b > PATTERN_COUNT) return false;
    if (static_cast<std::size_t>(std::max(a, b)) > list.size()) return false;
    if (PATTERN_STOCKS.size() < 2 * static_cast<std::size_t>(std::max(a, b))) return false;
    std::string& piecesA = list[static_cast<std::size_t>(a - 1)];
    std::string& piecesB = list[static_cast<std::size_t>(b - 1)];
    const std::size_t atA = piecesA.find(outOfA), atB = piecesB.find(outOfB);
    if (outOfA.empty() && outOfB.empty()) return false;
    if (atA == std::string::npos || atB == std::string::npos) return false;

    auto lengthSum = [&](const std::string& entries) {
        std::int32_t sum = 0;
        for (char e : entries) sum += pieceLength(static_cast<unsigned char>(e));
        return sum;
    };
    const std::int32_t m = lengthSum(outOfA) - lengthSum(outOfB);
    const std::int32_t ka = code(PATTERN_STOCKS, 2 * static_cast<std::size_t>(a) - 1);
    const std::int32_t kb = code(PATTERN_STOCKS, 2 * static_cast<std::size_t>(b) - 1);
    const std::int32_t sa = code(PATTERN_STOCKS, 2 * static_cast<std::size_t>(a));
    const std::int32_t sb = code(PATTERN_STOCKS, 2 * static_cast<std::size_t>(b));
    const std::int32_t common = std::min(sa, sb);

    const auto patterns = static_cast<std::size_t>(PATTERN_COUNT) + 2;
    if (PAIR_DROPS.size() < patterns + 1) PAIR_DROPS.resize(patterns + 1, 0);
    if (PAIR_PIECE_LENGTHS.size() < patterns + 1) PAIR_PIECE_LENGTHS.resize(patterns + 1);
    if (PATTERN_SCORES.size() < 2 * static_cast<std::size_t>(PATTERN_COUNT))
        PATTERN_SCORES.resize(2 * static_cast<std::size_t>(PATTERN_COUNT), '\0');

    auto split = [&](std::int32_t p, std::int32_t k, std::int32_t sticks) {
        const auto i = static_cast<std::size_t>(p);
        PATTERN_COUNT += 1;
        list.push_back(list[i - 1]);
        PATTERN_STOCKS += static_cast<char>(k);
        PATTERN_STOCKS += static_cast<char>(sticks);
        PATTERN_SCORES += PATTERN_SCORES.substr(2 * i - 2, 2);
        const auto n = static_cast<std::size_t>(PATTERN_COUNT);
        PAIR_PIECE_LENGTHS[n] = PAIR_PIECE_LENGTHS[i];
        PAIR_DROPS[n] = PAIR_DROPS[i];
    };
    if (common < sa) split(a, ka, sa - common);
    if (common < sb) split(b, kb, sb - common);
    std::string& newA = list[static_cast<std::size_t>(a - 1)];
    std::string& newB = list[static_cast<std::size_t>(b - 1)];

    auto rescore = [&](std::int32_t p, std::int32_t k, std::int32_t change) {
        const auto i = static_cast<std::size_t>(p);
        const double old = two(PATTERN_SCORES, 2 * i - 1) / 10000.0;
        const double stock = k >= 0 && static_cast<std::size_t>(k) < STOCK_LENGTHS.size()
                                 ? STOCK_LENGTHS[static_cast<std::size_t>(k)]
                                 : 0;
        // A stock length of 0 has no yield to move: the score stays.
        if (stock <= 0) return;
        const double score = (stock * old + change) / stock;
        // A 2-character number holds 0 to 62,749.
        const std::int32_t stored = std::clamp(vb::CLng(std::clamp(score * 10000.0, -1.0, 62749.0)), 0, 62749);
        PATTERN_SCORES.replace(2 * i - 2, 2, two(stored));
        PATTERN_STOCKS[2 * i - 1] = static_cast<char>(common);
    };
    auto refill = [&](std::int32_t p, const std::string& entries) {
        auto& row = PAIR_PIECE_LENGTHS[static_cast<std::size_t>(p)];
        row.clear();
        for (char e : entries) row.push_back(pieceLength(static_cast<unsigned char>(e)));
    };
    rescore(a, ka, -m);
    PAIR_DROPS[static_cast<std::size_t>(a)] += m;
    newA.replace(atA, outOfA.size(), outOfB);
    refill(a, newA);
    rescore(b, kb, m);
    PAIR_DROPS[static_cast<std::size_t>(b)] -= m;
    newB.replace(atB, outOfB.size(), outOfA);
    refill(b, newB);
    PATTERN_LIST = joined(list);
    return true;
}

std::string DOVUZI32Engine::PIECE_LIST_TEXT(const std::string& entries, std::int32_t times)
{
    std::string taken;
    for (std::int32_t j = 1; j <= times; ++j) {
        for (char e : entries) {
            const std::int32_t n = static_cast<unsigned char>(e);
            if (n < 1) continue;
            std::string field = VBGENIN::FIELD_OF(PIECE_ROWS, n, kEnd);
            for (std::size_t u = 0; u + 1 < field.size(); u += 2) {
                if (field[u] == '\0') continue;
                field[u] = static_cast<char>(static_cast<unsigned char>(field[u]) - 1);
                taken += field[u + 1];
            }
            VBGENIN::SET_FIELD(field, PIECE_ROWS, n, kEnd);
        }
        taken += kEnd;
    }
    std::reverse(taken.begin(), taken.end());
    return taken;
}

void DOVUZI32Engine::TAKE_PIECES_FROM_LIST(const std::string& pieces)
{
    for (std::size_t p = 0; p + 6 <= pieces.size(); p += 6) {
        const std::string row = pieces.substr(p + 4, 2);
        std::size_t at = std::string::npos;
        for (std::size_t r = 0; r + 6 <= ROW_COUNTS.size(); r += 10)
            if (ROW_COUNTS.compare(r + 4, 2, row) == 0) {
                at = r;
                break;
            }
        // A piece whose row has no count is not counted off.
        if (at == std::string::npos) continue;
        const std::int32_t count = two(ROW_COUNTS, at + 1);
        if (count == 0) return;
        ROW_COUNTS.replace(at, 2, two(count - 1));
    }
}

void DOVUZI32Engine::COUNT_LIST_LINES()
{
    LIST_LINE_COUNT = 1;
    std::size_t line = 0;
    for (std::size_t i = 1; i + 2 <= CANDIDATE_LENGTHS.size(); i += 3) {
        const std::string text = VBGENIN::NUMBER_TEXT(static_cast<double>(i)) + ") " +
                                 VBGENIN::NUMBER_TEXT(code(CANDIDATE_LENGTHS, i)) + "-" +
                                 VBGENIN::NUMBER_TEXT(two(CANDIDATE_LENGTHS, i + 1) / 64.0);
        if (text.size() + line <= 70) {
            line += text.size() + 1;
        } else {
            LIST_LINE_COUNT += 1;
            line = 0;
        }
    }
}

}   // namespace optimise
