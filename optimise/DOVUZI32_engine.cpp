// The file-driven linear optimiser: settings, input, candidate enumeration,
// pattern passes, pattern search, plan improvement and output.
#include "optimise/DOVUZI32_engine.h"

#include "common/NEW_UTILS.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "common/VBSTRING_search.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

namespace optimise {

namespace {

constexpr std::int32_t kMaxTwo = 62749;           // largest 2-character number
constexpr std::int32_t kMaxRounds = 20000;        // patterns of one pass
constexpr std::int32_t kMaxImproveSteps = 5000;   // changes of one improvement step
constexpr std::int32_t kMaxFitDepth = 2000;       // pieces added to one pattern
constexpr std::int32_t kMaxStockRows = 240;       // a stock entry is one character of a plan
constexpr std::int32_t kMaxCutRows = 3276;        // 10 header characters per row

const char kEnd = static_cast<char>(255);

std::int32_t nearest(double x)
{
    if (!std::isfinite(x)) return 0;
    const double r = std::nearbyint(x);
    if (r > 2.0e9) return 2000000000;
    if (r < -2.0e9) return -2000000000;
    return static_cast<std::int32_t>(r);
}

std::string readWhole(std::int32_t file)
{
    std::string text(static_cast<std::size_t>(std::max(0, NEW_UTILS::FILE_LENGTH(file))), '\0');
    if (!text.empty()) VBREWRDA::GET_TEXT(file, 0, text);
    return text;
}

// Fields each ended by "\": the texts before each "\".
std::vector<std::string> fields(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t p = text.find('\\'); p != std::string::npos; p = text.find('\\', from)) {
        out.push_back(text.substr(from, p - from));
        from = p + 1;
    }
    return out;
}

// The leading decimal number of a settings field: blanks skipped, reading
// stops at the first character that cannot continue the number.
double leadingDecimal(const std::string& field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    std::string number;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) number += field[i++];
    bool point = false;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9')
            number += c;
        else if (c == '.' && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    double v = 0;
    try {
        v = std::stod(number);
    } catch (...) {
        v = 0;
    }
    return std::isfinite(v) ? v : 0;
}

std::string chr(std::int32_t code)
{
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}
std::int32_t code(char c)
{
    return static_cast<unsigned char>(c);
}

struct ResultPattern {
    std::string pieces;
    std::int32_t stock = 0;
    std::int32_t repeat = 0;
};

}   // namespace

std::string threeDecimals(double value)
{
    const auto thousandths = static_cast<long long>(std::llround(std::fabs(value) * 1000.0));
    std::string whole = thousandths / 1000 == 0 ? std::string() : std::to_string(thousandths / 1000);
    return (value < 0 && thousandths != 0 ? "-" : "") + whole + "." +
           std::to_string(1000 + thousandths % 1000).substr(1);
}

// ---- packed numbers and entries ---------------------------------------------------------

std::string DOVUZI32Engine::two(std::int32_t v)
{
    v = std::clamp(v, 0, kMaxTwo);
    return chr(v / 250) + chr(v % 250);
}

std::int32_t DOVUZI32Engine::two(const std::string& text, std::size_t pos)
{
    if (pos < 1 || pos + 1 > text.size()) return 0;
    return code(text[pos - 1]) * 250 + code(text[pos]);
}

std::int32_t DOVUZI32Engine::pieceLength(std::int32_t e) const
{
    return two(PIECE_LENGTHS, 2 * static_cast<std::size_t>(std::max(e, 1)) - 1);
}

std::int32_t DOVUZI32Engine::pieceQuantity(std::int32_t e) const
{
    if (e < 1 || e > static_cast<std::int32_t>(PIECE_QUANTITIES.size())) return 0;
    return code(PIECE_QUANTITIES[static_cast<std::size_t>(e - 1)]);
}

void DOVUZI32Engine::setPieceQuantity(std::int32_t e, std::int32_t q)
{
    if (e < 1 || e > static_cast<std::int32_t>(PIECE_QUANTITIES.size())) return;
    PIECE_QUANTITIES[static_cast<std::size_t>(e - 1)] = static_cast<char>(std::clamp(q, 0, 255));
}

std::int32_t DOVUZI32Engine::firstWithQuantity(std::int32_t from) const
{
    return VBSTRING::FIND_GT(PIECE_QUANTITIES, std::max(1, from), -1, chr(0), 1, 1);
}

std::int32_t DOVUZI32Engine::largestQuantity() const
{
    return VBSTRING::FIND_MAX_GT(PIECE_QUANTITIES, 1, -1, chr(0), 1, 1);
}

std::int32_t DOVUZI32Engine::longestStock() const
{
    std::int32_t longest = 0;
    for (auto v : STOCK_LENGTHS) longest = std::max(longest, v);
    return longest;
}

void DOVUZI32Engine::showProgress(int value)
{
    if (progress)
        progress(value);
    else
        ui::progress().value(value);
}

double DOVUZI32Engine::now() const
{
    if (clock) return clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- settings ------------------------------------------------------------------------------

void DOVUZI32Engine::prologue_DOVUZI32()
{
    PIECE_LENGTHS = PIECE_QUANTITIES = PIECE_SERIALS = PIECE_ROWS = chr(0);
    CANDIDATE_PATTERNS = CANDIDATE_LENGTHS = CANDIDATE_REPEATS = chr(0);
    PATTERN_LIST = PATTERN_STOCKS = PATTERN_SCORES = STOCK_IDS = STOCK_TEXTS = REPEAT_UNDO_LOG = chr(0);
    JOB_NAME = chr(0);
}

void DOVUZI32Engine::INIT_LINEAR_SETTINGS()
{
    PASS_BLOCK_POSITION.assign(11, 0);
    STOCK_TEXTS.assign(80, '\0');
    MAX_CANDIDATE_PIECES = 6;
    JOB_NAME = "UNDEFINED";
    FAST_SEARCH_SECONDS = 0;
    SLOW_SEARCH_SECONDS = 0;
    std::int32_t file = 0;
    VBDATBAS::OPEN_NAMED_FILE("SETTING.INI", file);
    const std::string text = readWhole(file);
    NEW_UTILS::CLOSE_FILE_NUMBER(file);
    const auto f = fields(text);
    if (!f.empty()) FAST_SEARCH_SECONDS = leadingDecimal(f[0]);
    if (f.size() >= 2) SLOW_SEARCH_SECONDS = leadingDecimal(f[1]);
    if (FAST_SEARCH_SECONDS == 0) FAST_SEARCH_SECONDS = 0.01;
    if (SLOW_SEARCH_SECONDS == 0) SLOW_SEARCH_SECONDS = 1.0;
    REPEAT_BONUS = 0.01;
    EXTRA_STOCK_PENALTY = 0.01;
    REMNANT_CREDIT = 0.2;
    STOCK_LENGTH_WEIGHT = 0.5;
    GOOD_PASS_YIELD = 0.97;
    VBGENIN::prologue_VBGENIN();
}

void DOVUZI32Engine::AVERAGE_PIECE_LENGTH()
{
    long long count = 0, sum = 0;
    for (std::int32_t e = 1; e <= static_cast<std::int32_t>(PIECE_QUANTITIES.size()); ++e) {
        const auto q = pieceQuantity(e);
        if (q <= 0) continue;
        count += q;
        sum += static_cast<long long>(q) * pieceLength(e);
    }
    if (count == 0) return;
    TOTAL_PIECE_COUNT = static_cast<std::int32_t>(count);
    AVERAGE_LENGTH = static_cast<std::int32_t>(sum / count);
    const std::int32_t last = VBSTRING::FIND_GT(PIECE_QUANTITIES, 1, -1, chr(0), -1, 1);
    SHORTEST_PIECE = last > 0 ? pieceLength(last) : 0;
}

// ---- driver and input -------------------------------------------------------------------------

void DOVUZI32Engine::OPTIMIZE_LINEAR_DATA()
{
    INIT_LINEAR_SETTINGS();
    STOCK_FILE_NAME = "DOVUZI.STK";
    CUT_FILE_NAME = "DOVUZI.CUT";
    YIELD_FILE_NAME = "DOVUZI.YLD";
    EXTRA_STOCK_PENALTY = 0.103;
    REMNANT_CREDIT = 0.01;
    STATUS_NO_RESULT = 5;
    PASS_LIMIT_COUNTER = 1;
    READ_STOCK_AND_CUT_LISTS();
    long long wanted = 0;
    for (char q : PIECE_QUANTITIES) wanted += code(q);
    if (PROBLEM_TOO_BIG || PIECE_ENTRY_COUNT == 0 || !HAS_CUTTABLE_PIECE || wanted == 0) {
        RUN_STATUS = STATUS_NO_RESULT;
        return;
    }
    AVERAGE_PIECE_LENGTH();
    LONGEST_STOCK = longestStock();
    ENUMERATE_CANDIDATE_PATTERNS();
    WRITE_PROBLEM_HEADER();
    GENERATE_PATTERN_PASSES(1, STOCK_COUNT, PATTERN_DATA_START, 0);

    // The pass to write out.
    double best = *std::max_element(PASS_SCORE.begin(), PASS_SCORE.begin() + 5);
    if (nearest(best) <= 0)
        for (int p = 1; p <= 4; ++p)
            PASS_SCORE[static_cast<std::size_t>(p)] = std::fabs(PASS_SCORE[static_cast<std::size_t>(p)]);
    CHOSEN_PASS = 0;
    for (int p = 1; p <= 4; ++p)
        if (PASS_SCORE[static_cast<std::size_t>(p)] > PASS_SCORE[static_cast<std::size_t>(CHOSEN_PASS)])
            CHOSEN_PASS = p;
    int positive = 0;
    for (int p = 1; p <= 4; ++p) positive += PASS_YIELD[static_cast<std::size_t>(p)] > 0;
    if (positive >= 2) {
        double M[4] = {0, 0, 0, 0};
        double N[4] = {0, 0, 0, 0};
        for (int k = 1; k <= 3; ++k) {
            N[k] = PASS_PATTERN_COUNT[static_cast<std::size_t>(k)];
            M[k] = N[k] == 0 ? -5000.0
                             : static_cast<double>(PASS_EXTRA_STOCK_STICKS[static_cast<std::size_t>(k)] -
                                                   PASS_REMNANT_STICKS[static_cast<std::size_t>(k)]);
        }
        CHOSEN_PASS = 1;
        for (int k = 2; k <= 3; ++k)
            if (M[k] > M[CHOSEN_PASS]) CHOSEN_PASS = k;
        if (CHOSEN_PASS > 1 && std::fabs(M[CHOSEN_PASS] - M[1]) < 3 && N[CHOSEN_PASS] > 0 &&
            N[1] / N[CHOSEN_PASS] < 0.75)
            CHOSEN_PASS = 1;
    }
    WRITE_CUTTING_RESULTS(CHOSEN_PASS);
    NEW_UTILS::CLOSE_FILE_NUMBER(YIELD_FILE);
    YIELD_FILE = 0;
}

void DOVUZI32Engine::READ_STOCK_AND_CUT_LISTS()
{
    VBDATBAS::OPEN_NAMED_FILE(STOCK_FILE_NAME, INPUT_FILE);
    PROBLEM_TOO_BIG = TOO_LONG_WARNED = HAS_CUTTABLE_PIECE = false;
    const std::string text = readWhole(INPUT_FILE);
    NEW_UTILS::CLOSE_FILE_NUMBER(INPUT_FILE);
    INPUT_FILE = 0;
    const auto f = fields(text);
    std::size_t next = 0;
    auto value = [&]() -> double { return next < f.size() ? VBGENIN::SAFE_VALUE(f[next++]) : (++next, 0.0); };
    auto tooBig = [&]() {
        std::string message = "PROBLEM TOO BIG. UNABLE TO CONTINUE";
        VBGENIN::SHOW_MESSAGE(message);
        PROBLEM_TOO_BIG = true;
    };

    BATCH_SIZE = std::clamp(nearest(value()), 0, 249);
    const std::int32_t S = nearest(value());
    PIECE_LENGTHS.clear();
    PIECE_QUANTITIES.clear();
    PIECE_SERIALS.clear();
    PIECE_ROWS.clear();
    PIECE_ENTRY_COUNT = 0;
    if (S < 0 || S > kMaxStockRows) {
        STOCK_COUNT = BASE_STOCK_COUNT = 0;
        tooBig();
        return;
    }
    STOCK_COUNT = BASE_STOCK_COUNT = S;
    STOCK_QUANTITIES.assign(static_cast<std::size_t>(S) + 11, 0);
    STOCK_LENGTHS.assign(static_cast<std::size_t>(S) + 11, 0);
    STOCK_PRIORITY.assign(static_cast<std::size_t>(S) + 11, 0.0);
    for (std::int32_t r = 1; r <= S; ++r) {
        const double length = value(), quantity = value(), priority = value(), kerf = value();
        SAW_KERF = std::clamp(nearest(kerf * 64), 0, kMaxTwo);
        STOCK_LENGTHS[static_cast<std::size_t>(r)] = std::max(0, nearest(length * 64 - 2.0 * SAW_KERF));
        STOCK_QUANTITIES[static_cast<std::size_t>(r)] = std::clamp(nearest(quantity), 0, 1000000);
        STOCK_PRIORITY[static_cast<std::size_t>(r)] = std::isfinite(priority) ? priority : 0;
        if (STOCK_LENGTHS[static_cast<std::size_t>(r)] > kMaxTwo) {
            tooBig();
            return;
        }
    }
    // Entries without usable length leave the list.
    for (std::int32_t r = 1; r <= STOCK_COUNT;) {
        if (STOCK_LENGTHS[static_cast<std::size_t>(r)] != 0) {
            ++r;
            continue;
        }
        for (std::int32_t k = r; k < STOCK_COUNT; ++k) {
            STOCK_LENGTHS[static_cast<std::size_t>(k)] = STOCK_LENGTHS[static_cast<std::size_t>(k + 1)];
            STOCK_QUANTITIES[static_cast<std::size_t>(k)] = STOCK_QUANTITIES[static_cast<std::size_t>(k + 1)];
            STOCK_PRIORITY[static_cast<std::size_t>(k)] = STOCK_PRIORITY[static_cast<std::size_t>(k + 1)];
        }
        STOCK_LENGTHS[static_cast<std::size_t>(STOCK_COUNT)] = 0;
        STOCK_QUANTITIES[static_cast<std::size_t>(STOCK_COUNT)] = 0;
        STOCK_PRIORITY[static_cast<std::size_t>(STOCK_COUNT)] = 0;
        --STOCK_COUNT;
    }
    BASE_STOCK_COUNT = STOCK_COUNT;
    STOCK_IDS.clear();
    for (std::int32_t r = 1; r <= STOCK_COUNT; ++r) STOCK_IDS += two(r);

    const std::int32_t C = nearest(value());
    if (C > kMaxCutRows) {
        tooBig();
        return;
    }
    const std::int32_t longest = longestStock();
    PIECE_SERIAL_COUNTER = 0;
    for (std::int32_t j = 1; j <= C; ++j) {
        const double quantity = value(), length = value();
        std::int32_t q = std::max(0, nearest(quantity));
        const std::int32_t L = std::max(0, nearest(length * 64));
        if (L > kMaxTwo || q > kMaxTwo) {
            tooBig();
            return;
        }
        if (L == 0) q = 0;   // a piece of no length is nothing to cut
        if (L <= longest || TOO_LONG_WARNED) {
            HAS_CUTTABLE_PIECE = true;
        } else {
            std::string message = "WARNING, SOME LENGTHS ARE TOO LONG TO BE CUT FROM THE STOCK PROVIDED";
            VBGENIN::SHOW_MESSAGE(message);
            TOO_LONG_WARNED = true;
        }
        std::int32_t R = q;
        do {
            if (++PIECE_SERIAL_COUNTER > 249) {
                tooBig();
                return;
            }
            const std::int32_t at = VBSTRING::FIND_LE(PIECE_LENGTHS, 1, -1, two(L), 2, 1);
            const std::size_t entry = at == 0 ? PIECE_QUANTITIES.size() : static_cast<std::size_t>(at - 1) / 2;
            std::int32_t quantityOfEntry = R;
            if (R > 249) {
                quantityOfEntry = 249;
                R -= 249;
            } else {
                R = 0;
            }
            PIECE_LENGTHS.insert(entry * 2, two(L));
            PIECE_QUANTITIES.insert(entry, chr(quantityOfEntry));
            PIECE_SERIALS.insert(entry, chr(PIECE_SERIAL_COUNTER));
        } while (R > 0);
        PIECE_ROWS += two(L) + chr(254) + two(q) + two(j) + two(j) + chr(255);
    }
    PIECE_ENTRY_COUNT = static_cast<std::int32_t>(PIECE_QUANTITIES.size());
}

void DOVUZI32Engine::WRITE_PROBLEM_HEADER()
{
    VBDATBAS::OPEN_NAMED_FILE("PATTERNS.DAT", PATTERN_FILE);
    NEW_UTILS::SET_FILE_LENGTH(PATTERN_FILE, 0);
    bool first = true;
    auto text = [&](const std::string& t) {
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, first ? 0 : -1,
                              static_cast<double>(std::min<std::size_t>(t.size(), 32767)));
        first = false;
        if (!t.empty()) VBREWRDA::PUT_TEXT_VALUE(PATTERN_FILE, -1, t.substr(0, 32767));
    };
    text(PIECE_ROWS);
    text(PIECE_LENGTHS);
    text(PIECE_QUANTITIES);
    text(CANDIDATE_REPEATS);
    text(CANDIDATE_LENGTHS);
    text(CANDIDATE_PATTERNS);
    VBREWRDA::PUT_INTEGER(PATTERN_FILE, -1, static_cast<double>(STOCK_QUANTITIES.size() - 1));
    for (auto v : STOCK_QUANTITIES) VBREWRDA::PUT_LONG(PATTERN_FILE, -1, v);
    VBREWRDA::PUT_INTEGER(PATTERN_FILE, -1, static_cast<double>(STOCK_LENGTHS.size() - 1));
    for (auto v : STOCK_LENGTHS) VBREWRDA::PUT_LONG(PATTERN_FILE, -1, v);
    VBREWRDA::PUT_INTEGER(PATTERN_FILE, -1, static_cast<double>(STOCK_PRIORITY.size() - 1));
    for (auto v : STOCK_PRIORITY) VBREWRDA::PUT_REAL(PATTERN_FILE, -1, v);
    text(STOCK_TEXTS);
    PATTERN_DATA_START = NEW_UTILS::FILE_POSITION(PATTERN_FILE);
}

void DOVUZI32Engine::RECALL_PROBLEM_DATA()
{
    const std::int32_t noted = NEW_UTILS::FILE_POSITION(PATTERN_FILE);
    bool first = true;
    auto text = [&](std::string& t) {
        std::int16_t n = 0;
        VBREWRDA::GET_INTEGER(PATTERN_FILE, first ? 0 : -1, n);
        first = false;
        t.assign(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)), '\0');
        if (!t.empty()) VBREWRDA::GET_TEXT(PATTERN_FILE, -1, t);
    };
    text(PIECE_ROWS);
    text(PIECE_LENGTHS);
    text(PIECE_QUANTITIES);
    text(CANDIDATE_REPEATS);
    text(CANDIDATE_LENGTHS);
    text(CANDIDATE_PATTERNS);
    std::int16_t upper = 0;
    VBREWRDA::GET_INTEGER(PATTERN_FILE, -1, upper);
    const auto size = static_cast<std::size_t>(std::max<std::int16_t>(upper, 0)) + 1;
    STOCK_QUANTITIES.assign(size, 0);
    STOCK_LENGTHS.assign(size, 0);
    STOCK_PRIORITY.assign(size, 0.0);
    for (auto& v : STOCK_QUANTITIES) VBREWRDA::GET_LONG(PATTERN_FILE, -1, v);
    VBREWRDA::GET_INTEGER(PATTERN_FILE, -1, upper);
    for (std::size_t i = 0; i < size; ++i) {
        std::int32_t v = 0;
        VBREWRDA::GET_LONG(PATTERN_FILE, -1, v);
        STOCK_LENGTHS[i] = v;
    }
    VBREWRDA::GET_INTEGER(PATTERN_FILE, -1, upper);
    for (auto& v : STOCK_PRIORITY) VBREWRDA::GET_REAL(PATTERN_FILE, -1, v);
    text(STOCK_TEXTS);
    NEW_UTILS::openFile(PATTERN_FILE).last = noted;
    AVERAGE_PIECE_LENGTH();
}

// ---- candidate enumeration --------------------------------------------------------------------

void DOVUZI32Engine::ENUMERATE_CANDIDATE_PATTERNS()
{
    for (int restart = 0; restart < 8; ++restart) {
        CANDIDATE_PATTERNS.clear();
        CANDIDATE_REPEATS.clear();
        CANDIDATE_LENGTHS.clear();
        CANDIDATE_OVERFLOW = false;
        const std::int32_t top = longestStock();
        if (top == 0) {
            RUN_STATUS = STATUS_NO_STOCK;
            return;
        }
        const double n = TOTAL_PIECE_COUNT;
        const double k = AVERAGE_LENGTH > 0 ? static_cast<double>(top) / AVERAGE_LENGTH : 1.0;
        const double d = nearest(std::max(1.0, n - k));
        const double E = std::pow(n / k, k) * std::pow(n / d, d) * std::sqrt(n / (6.2831853071796 * k * d));
        const std::int32_t Q = (!std::isfinite(E) || E >= 10000) ? AVERAGE_LENGTH : 0;
        for (std::int32_t e = 1; e <= PIECE_ENTRY_COUNT && !CANDIDATE_OVERFLOW; ++e)
            EXTEND_PATTERN(0, top - Q, 9999, "", e);
        if (!CANDIDATE_OVERFLOW || MAX_CANDIDATE_PIECES <= 1) return;
        MAX_CANDIDATE_PIECES -= 1;
    }
}

void DOVUZI32Engine::EXTEND_PATTERN(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& p,
                                    std::int32_t d)
{
    if (CANDIDATE_LENGTHS.size() > 20000 || CANDIDATE_PATTERNS.size() > 30000) {
        CANDIDATE_OVERFLOW = true;
        return;
    }
    if (static_cast<std::int32_t>(p.size()) >= MAX_CANDIDATE_PIECES) return;
    const std::int32_t t = pieceLength(d) + SAW_KERF;
    if (t > b || t <= 0) return;
    const std::int32_t q = pieceQuantity(d);
    if (q == 0) return;
    for (std::int32_t E = 1; E <= q; ++E) {
        const std::int32_t u = a + E * t, rest = b - E * t;
        if (rest < 0) break;
        CANDIDATE_LENGTHS += chr(0) + chr(std::min(u / 250, 255)) + chr(u % 250);
        CANDIDATE_REPEATS += chr(std::min(c, q / E));
        const std::string X = p + std::string(static_cast<std::size_t>(E), static_cast<char>(d));
        CANDIDATE_PATTERNS += X + kEnd;
        if (rest < SHORTEST_PIECE || static_cast<std::int32_t>(X.size()) >= MAX_CANDIDATE_PIECES) break;
        std::int32_t j0 = VBSTRING::FIND_LE(PIECE_LENGTHS, 1, -1, two(rest), 2, 1);
        j0 = j0 == 0 ? 1 : (j0 + 1) / 2;
        for (std::int32_t J = std::max(d + 1, j0); J <= PIECE_ENTRY_COUNT; ++J) {
            EXTEND_PATTERN(u, rest, std::min(c, q / E), X, J);
            if (CANDIDATE_OVERFLOW) return;
        }
    }
}

std::string DOVUZI32Engine::CANDIDATE_AT(std::int32_t n) const
{
    std::size_t from = 0;
    for (std::int32_t k = 1; k < n; ++k) {
        const std::size_t p = CANDIDATE_PATTERNS.find(kEnd, from);
        if (p == std::string::npos) return {};
        from = p + 1;
    }
    const std::size_t to = CANDIDATE_PATTERNS.find(kEnd, from);
    return CANDIDATE_PATTERNS.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// ---- pattern passes ---------------------------------------------------------------------------

void DOVUZI32Engine::GENERATE_PATTERN_PASSES(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    START_REMNANT_ALLOWANCE = REMNANT_ALLOWANCE;
    START_LATE_MIN_REMNANT = LATE_MIN_REMNANT;
    START_MIN_REMNANT = MIN_REMNANT;
    TARGET_YIELD = 0.99;
    const std::int32_t LONGEST = longestStock();
    BATCH_SIZE = std::max(BATCH_SIZE, 1);
    VBREWRDA::PUT_INTEGER(PATTERN_FILE, c, 0);
    VBREWRDA::PUT_LONG(PATTERN_FILE, -1, 0);
    const std::int32_t entryStockCount = STOCK_COUNT;
    STOCK_COUNT = b - a + 1;
    PASS_SCORE.assign(5, 0.0);
    PASS_YIELD.assign(5, 0.0);
    PASS_BLOCK_POSITION.assign(11, 0);
    PASS_REMNANT_STICKS.assign(5, 0);
    PASS_EXTRA_STOCK_STICKS.assign(5, 0);
    PASS_PATTERN_COUNT.assign(5, 0);
    if (LONGEST == 0) {
        RUN_STATUS = STATUS_NO_RESULT;
        STOCK_COUNT = entryStockCount;
        return;
    }
    std::fill(PASS_BLOCK_POSITION.begin(), PASS_BLOCK_POSITION.end(), c);
    int firstPass = STOCK_COUNT == BASE_STOCK_COUNT ? 2 : 1;
    if (a == b) firstPass = 1;
    PROGRESS_VALUE = 30;
    auto maxQuantity = [&](std::int32_t from, std::int32_t to) {
        std::int32_t m = std::numeric_limits<std::int32_t>::min();
        for (std::int32_t s = std::max(from, 0); s <= to && s < static_cast<std::int32_t>(STOCK_QUANTITIES.size()); ++s)
            m = std::max(m, STOCK_QUANTITIES[static_cast<std::size_t>(s)]);
        return m;
    };
    auto stockAt = [&](std::int32_t s) -> std::int32_t {
        return s >= 0 && s < static_cast<std::int32_t>(STOCK_LENGTHS.size())
                   ? STOCK_LENGTHS[static_cast<std::size_t>(s)]
                   : 0;
    };
    for (int p = firstPass; p <= 3; ++p) {
        PASS = p;
        if (PROGRESS_VALUE > 99) PROGRESS_VALUE = 1;
        showProgress(PROGRESS_VALUE);
        REMNANT_ALLOWANCE = START_REMNANT_ALLOWANCE;
        LATE_MIN_REMNANT = START_LATE_MIN_REMNANT;
        START_MIN_REMNANT = 768;
        MIN_REMNANT = 768;
        double scoreSum = 0, lengthSum = 0, yieldSum = 0;
        PATTERN_COUNT = 0;
        const auto block = PASS_BLOCK_POSITION[static_cast<std::size_t>(p)];
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, block, 0);
        VBREWRDA::PUT_LONG(PATTERN_FILE, -1, 0);
        const std::int32_t w = NEW_UTILS::FILE_POSITION(PATTERN_FILE);
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, w, 0);
        VBREWRDA::PUT_REAL(PATTERN_FILE, -1, 0.0);
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, -1, 0);
        VBREWRDA::PUT_COUNTED_TEXT(PATTERN_FILE, -1, "");
        const bool skip2 =
            p == 2 && (BATCH_SIZE == 1 || STOCK_COUNT == BASE_STOCK_COUNT || maxQuantity(1, STOCK_COUNT) < 2 ||
                       maxQuantity(BASE_STOCK_COUNT + 1, STOCK_COUNT) < 2);
        const bool skip1 = p == 1 && maxQuantity(1, BASE_STOCK_COUNT) == 1;
        if (skip1 || skip2) {
            PASS_BLOCK_POSITION[static_cast<std::size_t>(p + 1)] = w;
            continue;
        }
        std::int32_t cur = w;
        for (int round = 0; round < kMaxRounds; ++round) {
            const std::int32_t D = cur;
            double bestYield = 0, bestBonus = 0;
            bool wrote = false;
            const std::int32_t start = p == 1 ? BASE_STOCK_COUNT : b;
            for (std::int32_t i = start; i >= a; --i) {
                const std::int32_t s = i <= STOCK_COUNT ? two(STOCK_IDS, 2 * static_cast<std::size_t>(i) - 1) : i;
                const std::int32_t L = stockAt(s);
                if (L <= 0 || s >= static_cast<std::int32_t>(STOCK_QUANTITIES.size())) continue;
                const std::int32_t have = STOCK_QUANTITIES[static_cast<std::size_t>(s)];
                std::int32_t r = std::min(BATCH_SIZE, have);
                double demand = 0;
                for (std::int32_t e = 1; e <= PIECE_ENTRY_COUNT; ++e)
                    demand += static_cast<double>(pieceLength(e)) * pieceQuantity(e);
                if (demand < static_cast<double>(r) * L) {
                    const double m = BATCH_SIZE > 1 ? 2 : 1;
                    r = nearest(std::max(m, demand / L + r / 4.0));
                }
                // Never more sticks than the entry has.
                r = std::min(r, have);
                if (r <= 0) continue;
                if (i == start && p == 2 && maxQuantity(1, STOCK_COUNT) > 1 && BASE_STOCK_COUNT == STOCK_COUNT)
                    continue;
                const double t0 = std::nearbyint(now());
                double Y = 0, W = 1;
                std::string P;
                BUILD_BEST_PATTERN(L, Y, W, P, r, s);
                if (Y == 0) continue;
                const double elapsed = std::nearbyint(now()) - t0;
                if (elapsed > SLOW_SEARCH_SECONDS) TARGET_YIELD = std::max(0.94, TARGET_YIELD * 0.97);
                if (elapsed < FAST_SEARCH_SECONDS) TARGET_YIELD = std::min(0.99, TARGET_YIELD * 1.03);
                double B = static_cast<double>(L) / LONGEST * STOCK_LENGTH_WEIGHT -
                           (s > BASE_STOCK_COUNT ? EXTRA_STOCK_PENALTY : 0.0);
                const double pr = STOCK_PRIORITY[static_cast<std::size_t>(s)];
                if (pr > 0) B = s <= BASE_STOCK_COUNT ? B * (0.4 + 0.6 * (101 - pr) / 100) : 0.0;
                const double K = Y + B;
                if (K == 0 || !(K > bestYield + bestBonus)) continue;
                VBREWRDA::PUT_INTEGER(PATTERN_FILE, D, s);
                VBREWRDA::PUT_REAL(PATTERN_FILE, -1, K);
                VBREWRDA::PUT_INTEGER(PATTERN_FILE, -1, r);
                VBREWRDA::PUT_COUNTED_TEXT(PATTERN_FILE, -1, P);
                bestYield = Y;
                bestBonus = B;
                wrote = true;
                double topPriority = 0;
                for (auto v : STOCK_PRIORITY) topPriority = std::max(topPriority, v);
                if (nearest(topPriority) < 5 && Y > GOOD_PASS_YIELD && PASS_LIMIT_COUNTER < 5) break;
            }
            if (!wrote) break;
            std::int16_t s16 = 0, r16 = 0;
            double K = 0;
            std::string P;
            VBREWRDA::GET_INTEGER(PATTERN_FILE, D, s16);
            VBREWRDA::GET_REAL(PATTERN_FILE, -1, K);
            VBREWRDA::GET_INTEGER(PATTERN_FILE, -1, r16);
            VBREWRDA::GET_COUNTED_TEXT(PATTERN_FILE, -1, P);
            cur = NEW_UTILS::FILE_POSITION(PATTERN_FILE);
            if (K == 0) break;
            const std::int32_t s = s16, r = r16;
            const std::int32_t Ls = stockAt(s);
            std::int32_t used = 0;
            for (char ch : P) used += pieceLength(code(ch));
            const std::int32_t drop = Ls - used - (static_cast<std::int32_t>(P.size()) - 1) * SAW_KERF;
            if (drop >= MIN_REMNANT) {
                PASS_REMNANT_STICKS[static_cast<std::size_t>(p)] += r;
                if (REMNANT_ALLOWANCE < PASS_REMNANT_STICKS[static_cast<std::size_t>(p)]) {
                    MIN_REMNANT = LATE_MIN_REMNANT;
                    REMNANT_ALLOWANCE = 1000;
                }
            }
            if (s > BASE_STOCK_COUNT) PASS_EXTRA_STOCK_STICKS[static_cast<std::size_t>(p)] += r;
            PASS_PATTERN_COUNT[static_cast<std::size_t>(p)] += 1;
            scoreSum += r * K * Ls;
            lengthSum += static_cast<double>(r) * Ls;
            yieldSum += (K - bestBonus) * r * Ls;
            TAKE_PATTERN_PIECES(P, r, 1);
            if (s >= 0 && s < static_cast<std::int32_t>(STOCK_QUANTITIES.size()))
                STOCK_QUANTITIES[static_cast<std::size_t>(s)] -= r;
            PATTERN_COUNT += 1;
            STOCK_STICKS_LEFT = 0;
            for (auto v : STOCK_QUANTITIES) STOCK_STICKS_LEFT += v;
            if (d != 0 || firstWithQuantity(1) == 0) break;
        }
        const std::int32_t E = cur;
        PASS_BLOCK_POSITION[static_cast<std::size_t>(p + 1)] = E;
        if (lengthSum > 0) {
            PASS_SCORE[static_cast<std::size_t>(p)] = scoreSum / lengthSum;
            PASS_YIELD[static_cast<std::size_t>(p)] = yieldSum / lengthSum;
            VBREWRDA::PUT_INTEGER(PATTERN_FILE, block, PATTERN_COUNT);
            VBREWRDA::PUT_LONG(PATTERN_FILE, -1, E - 1);
        }
        bool stop = false;
        if (firstWithQuantity(1) != 0) {
            PASS_SCORE[static_cast<std::size_t>(p)] = -PASS_SCORE[static_cast<std::size_t>(p)];
            if (lengthSum > 0) RECALL_PROBLEM_DATA();
        } else {
            if (lengthSum > 0) RECALL_PROBLEM_DATA();
            stop = PASS_YIELD[static_cast<std::size_t>(p)] > GOOD_PASS_YIELD;
        }
        NEW_UTILS::openFile(PATTERN_FILE).last = E;
        PROGRESS_VALUE += 30;
        if (stop) break;
    }
    STOCK_COUNT = entryStockCount;
}

// ---- pattern search ------------------------------------------------------------------------------

void DOVUZI32Engine::undoTentative(const std::string& quantities)
{
    for (std::size_t k = 0; k + 2 < REPEAT_UNDO_LOG.size(); k += 3) {
        const std::int32_t n = two(REPEAT_UNDO_LOG, k + 1);
        if (n < 1) continue;
        if (CANDIDATE_REPEATS.size() < static_cast<std::size_t>(n))
            CANDIDATE_REPEATS.resize(static_cast<std::size_t>(n), '\0');
        CANDIDATE_REPEATS[static_cast<std::size_t>(n - 1)] = REPEAT_UNDO_LOG[k + 2];
    }
    for (char& ch : CANDIDATE_LENGTHS)
        if (code(ch) == 255) ch = '\0';
    PIECE_QUANTITIES = quantities;
}

void DOVUZI32Engine::firstPiece(std::int32_t e, std::int32_t L, double& best, std::string& P, std::int32_t& R,
                                double& W, std::int32_t cap, bool& done)
{
    const std::string copy = PIECE_QUANTITIES;
    std::int32_t q1 = pieceQuantity(e);
    for (int k = 1; k <= 2; ++k) {
        std::string X = chr(e);
        std::int32_t U = pieceLength(e);
        std::int32_t r = std::min(q1, cap);
        const std::int32_t r0 = r;
        PATTERN_STICKS = r0;
        std::int32_t G = (L - U - SAW_KERF) / k;
        if (k == 2) {
            const std::int32_t j = VBSTRING::FIND_GE(PIECE_LENGTHS, 1, -1, two(std::max(G, 0)), 1, 1);
            if (j == 0 || firstWithQuantity(j) == 0) G = L - U - SAW_KERF;
        }
        for (int fill = 0; fill < 100; ++fill) {
            const std::size_t before = X.size();
            REPEAT_UNDO_LOG.clear();
            if (PASS <= 2) TAKE_PATTERN_PIECES(X, r, 0);
            fitDepth_ = 0;
            FIT_PIECES_TO_LENGTH(U + G, U, r, X);
            undoTentative(copy);
            if (X.size() == before || L - U <= SHORTEST_PIECE) break;
            G = L - U;
        }
        r = r0;
        MAX_PATTERN_REPEAT(X, r);
        if (r == 0) continue;
        double y = 0, w = 1;
        SCORE_PATTERN(X, r, y, w, L);
        const double v = y * w;
        if (v > best) {
            best = v;
            P = X;
            R = r;
            W = w;
            PATTERN_STICKS = r;
            if (v > TARGET_YIELD) {
                done = true;
                return;
            }
        }
        if (STOCK_STICKS_LEFT > 1 && y > TARGET_YIELD) {
            done = true;
            return;
        }
        if (PASS <= 2) {
            if (r == q1) break;
            q1 = r;
        }
    }
}

void DOVUZI32Engine::BUILD_BEST_PATTERN(std::int32_t L, double& Y, double& W, std::string& P, std::int32_t& R,
                                        std::int32_t s)
{
    CURRENT_STOCK_LENGTH = L;
    double best = 0;
    P.clear();
    W = 1;
    const std::int32_t cap = R;
    const std::int32_t o = PASS <= 2 ? 1 : 0;
    std::int32_t fStar = 0, gStar = 0, tStar = 0;
    const std::int32_t N = PIECE_ENTRY_COUNT;
    bool done = false;
    for (SEARCH_ROUND = 1; SEARCH_ROUND <= 2 && !done; ++SEARCH_ROUND) {
        for (START_RULE = 2; START_RULE >= 1 && !done; --START_RULE) {
            std::int32_t e = START_RULE == 2 ? largestQuantity() : firstWithQuantity(1);
            if (e == 0) continue;
            if (s >= 1) {
                while (e <= N && pieceLength(e) > L) ++e;
                if (e > N) continue;
            }
            e -= o;
            const int procedures = s >= 1 ? 1 : 2;
            for (int proc = 1; proc <= procedures && !done; ++proc) {
                bool find = true;
                if (proc == 2) {
                    e = BEST_SINGLE_PIECE(e);
                    if (e == 0) continue;
                    find = false;
                }
                for (int step = 0; step < 4 * N + 20; ++step) {
                    if (find) {
                        std::int32_t e2 = firstWithQuantity(e + o);
                        if (e2 == 0) {
                            e2 = largestQuantity();
                            if (e2 == gStar) break;
                            gStar = e2;
                        }
                        if (e2 + o + 1 <= N && e2 == fStar) {
                            e = e2 + 1;
                            continue;
                        }
                        e = e2;
                        find = false;
                        continue;
                    }
                    if (e < 1 || e > N) break;
                    if (pieceLength(e) > L) {
                        ++e;
                        if (e == tStar || e + o > N) break;
                        tStar = e;
                        find = true;
                        continue;
                    }
                    if (pieceQuantity(e) == 0) {
                        ++e;
                        if (e + o > N) break;
                        find = true;
                        continue;
                    }
                    fStar = e;
                    firstPiece(e, L, best, P, R, W, cap, done);
                    break;
                }
            }
        }
    }
    SEARCH_ROUND = std::min(SEARCH_ROUND, 2);
    PROGRESS_VALUE += 1;
    if (PROGRESS_VALUE > 99) PROGRESS_VALUE = 1;
    showProgress(PROGRESS_VALUE);
    Y = W != 0 ? best / W : 0;
}

void DOVUZI32Engine::FIT_PIECES_TO_LENGTH(std::int32_t A, std::int32_t& U, std::int32_t& r, std::string& X)
{
    const std::int32_t w = A - U - SAW_KERF;
    if (w < SHORTEST_PIECE || ++fitDepth_ > kMaxFitDepth) return;
    const std::int32_t N = PIECE_ENTRY_COUNT;
    if (PASS <= 2) {
        const std::int32_t savedPass = PASS;
        PASS = 1;
        std::int32_t m = r;
        for (int attempt = 0; attempt < 300; ++attempt) {
            std::int32_t i = START_RULE == 2 ? largestQuantity() : 1;
            if (i == 0) break;
            if (pieceQuantity(i) == 0) i = firstWithQuantity(i);
            if (i == 0) break;
            if (pieceLength(i) > w) {
                const std::int32_t at = VBSTRING::FIND_MAX_LE(PIECE_LENGTHS, 2 * i - 1, -1, two(w), 2, 1);
                i = at == 0 ? 0 : (at + 1) / 2;
            }
            if (i == 0) break;
            while (i < N && pieceQuantity(i) == 0) ++i;
            if (pieceQuantity(i) == 0) break;
            bool accept =
                m < 2 || pieceQuantity(i) >= m || (A - U < 128 && pieceQuantity(i) >= std::max(2, nearest(0.6 * m)));
            if (!accept) {
                for (std::int32_t j = i; j <= N; ++j)
                    if (pieceQuantity(j) >= m && pieceLength(j) <= w) {
                        i = j;
                        accept = true;
                        break;
                    }
            }
            if (!accept) {
                m -= 1;
                for (char ch : X) setPieceQuantity(code(ch), pieceQuantity(code(ch)) + 1);
                continue;
            }
            X += chr(i);
            U += pieceLength(i) + SAW_KERF;
            const std::int32_t before = pieceQuantity(i);
            setPieceQuantity(i, before - m);   // a relaxed acceptance stops at 0
            r = m;
            FIT_PIECES_TO_LENGTH(A, U, r, X);
            setPieceQuantity(i, before);
            break;
        }
        PASS = savedPass;
        return;
    }
    const std::int32_t r0 = r;
    const std::size_t candidates = CANDIDATE_REPEATS.size();
    for (std::size_t tries = 0; tries <= candidates; ++tries) {
        const std::string key = chr(0) + two(std::min(w, kMaxTwo));
        const std::int32_t at = VBSTRING::FIND_MAX_LE(CANDIDATE_LENGTHS, 1, -1, key, 3, 1);
        if (at == 0) return;
        const std::int32_t c = (at - 1) / 3 + 1;
        if (c > static_cast<std::int32_t>(CANDIDATE_REPEATS.size()) ||
            code(CANDIDATE_REPEATS[static_cast<std::size_t>(c - 1)]) == 0) {
            CANDIDATE_LENGTHS[static_cast<std::size_t>(at - 1)] = kEnd;
            continue;
        }
        const std::string Z = CANDIDATE_AT(c);
        MAX_PATTERN_REPEAT(X + Z, r);
        if (r > 0 && !Z.empty()) {
            U += code(CANDIDATE_LENGTHS[static_cast<std::size_t>(at)]) * 250 +
                 code(CANDIDATE_LENGTHS[static_cast<std::size_t>(at + 1)]);
            X += Z;
            TAKE_PATTERN_PIECES(Z, r, 0);
            FIT_PIECES_TO_LENGTH(A, U, r, X);
            return;
        }
        CANDIDATE_LENGTHS[static_cast<std::size_t>(at - 1)] = kEnd;
        r = r0;
    }
}

void DOVUZI32Engine::SCORE_PATTERN(const std::string& X, std::int32_t r, double& y, double& w, std::int32_t L)
{
    double S = 0;
    for (char ch : X) S += pieceLength(code(ch));
    const auto n = static_cast<double>(X.size());
    const double drop = L - SAW_KERF * (n - 1) - S;
    if (drop >= MIN_REMNANT) S = std::nearbyint(drop * REMNANT_CREDIT + S);
    y = L != 0 ? S / L : 0;
    w = 1;
    double h = 0;
    if (SEARCH_ROUND == 1) {
        if (BATCH_SIZE > 1) w = 1 + r * REPEAT_BONUS;
        h = 0.005;
    } else if (SEARCH_ROUND == 2) {
        h = 0.02;
    }
    w = w - std::min(w * 0.5, n * h);
}

void DOVUZI32Engine::TAKE_PATTERN_PIECES(const std::string& X, std::int32_t r, std::int32_t permanent)
{
    std::string seen;
    for (char ch : X) {
        if (seen.find(ch) != std::string::npos) continue;
        seen += ch;
        const std::int32_t e = code(ch);
        const auto k = static_cast<std::int32_t>(std::count(X.begin(), X.end(), ch));
        setPieceQuantity(e, pieceQuantity(e) - r * k);
        const std::int32_t q = pieceQuantity(e);
        std::size_t from = 0;
        std::int32_t cand = 1;
        while (from < CANDIDATE_PATTERNS.size()) {
            const std::size_t end = CANDIDATE_PATTERNS.find(kEnd, from);
            if (end == std::string::npos) break;
            const auto kc =
                static_cast<std::int32_t>(std::count(CANDIDATE_PATTERNS.begin() + static_cast<long>(from),
                                                     CANDIDATE_PATTERNS.begin() + static_cast<long>(end), ch));
            if (kc > 0 && static_cast<std::size_t>(cand) <= CANDIDATE_REPEATS.size()) {
                char& rep = CANDIDATE_REPEATS[static_cast<std::size_t>(cand - 1)];
                const std::int32_t updated = std::min(code(rep), q / kc);
                if (permanent == 0) {
                    bool logged = false;
                    for (std::size_t l = 0; l + 2 < REPEAT_UNDO_LOG.size() && !logged; l += 3)
                        logged = two(REPEAT_UNDO_LOG, l + 1) == cand;
                    if (!logged) REPEAT_UNDO_LOG += two(cand) + rep;
                    rep = static_cast<char>(updated);
                } else if (updated == 0) {
                    CANDIDATE_PATTERNS.erase(from, end - from + 1);
                    CANDIDATE_REPEATS.erase(static_cast<std::size_t>(cand - 1), 1);
                    const std::size_t at = 3 * static_cast<std::size_t>(cand - 1);
                    if (at < CANDIDATE_LENGTHS.size()) CANDIDATE_LENGTHS.erase(at, 3);
                    continue;   // the next candidate now stands at the same place
                } else {
                    rep = static_cast<char>(updated);
                }
            }
            from = end + 1;
            ++cand;
        }
    }
    AVERAGE_PIECE_LENGTH();
}

void DOVUZI32Engine::MAX_PATTERN_REPEAT(const std::string& X, std::int32_t& r)
{
    for (char ch : X) {
        const auto k = static_cast<std::int32_t>(std::count(X.begin(), X.end(), ch));
        r = std::min(r, pieceQuantity(code(ch)) / k);
    }
}

std::int32_t DOVUZI32Engine::BEST_SINGLE_PIECE(std::int32_t e)
{
    std::int32_t best = 0;
    long long bestValue = -1;
    for (std::int32_t i = std::max(1, e); i <= PIECE_ENTRY_COUNT; ++i) {
        const std::int32_t q = pieceQuantity(i), len = pieceLength(i);
        if (q <= 0 || len > CURRENT_STOCK_LENGTH) continue;
        const long long v = static_cast<long long>(len) * q;
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    return best;
}

// ---- output ------------------------------------------------------------------------------------------

void DOVUZI32Engine::COMPUTE_PATTERN_DROPS()
{
    PATTERN_COUNT = static_cast<std::int32_t>(PATTERN_STOCKS.size() / 2);
    PATTERN_USED.assign(static_cast<std::size_t>(PATTERN_COUNT) + 1, 0);
    PATTERN_DROP.assign(static_cast<std::size_t>(PATTERN_COUNT) + 1, 0);
    std::size_t from = 0;
    for (std::int32_t i = 1; i <= PATTERN_COUNT; ++i) {
        const std::size_t end = PATTERN_LIST.find(kEnd, from);
        const std::string P = PATTERN_LIST.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? PATTERN_LIST.size() : end + 1;
        std::int32_t U = 0;
        for (char ch : P) U += pieceLength(code(ch)) + SAW_KERF;
        const std::int32_t s = code(PATTERN_STOCKS[2 * static_cast<std::size_t>(i) - 2]);
        const std::int32_t L =
            s < static_cast<std::int32_t>(STOCK_LENGTHS.size()) ? STOCK_LENGTHS[static_cast<std::size_t>(s)] : 0;
        PATTERN_USED[static_cast<std::size_t>(i)] = U - SAW_KERF;
        PATTERN_DROP[static_cast<std::size_t>(i)] = std::max(0, L - U);
    }
}

void DOVUZI32Engine::IMPROVE_PATTERN_DROPS()
{
    // The plan as a list while it is reshaped; written back after each change.
    std::vector<ResultPattern> plan;
    auto load = [&]() {
        plan.clear();
        std::size_t from = 0;
        for (std::size_t i = 0; i + 1 < PATTERN_STOCKS.size(); i += 2) {
            const std::size_t end = PATTERN_LIST.find(kEnd, from);
            plan.push_back({PATTERN_LIST.substr(from, end == std::string::npos ? std::string::npos : end - from),
                            code(PATTERN_STOCKS[i]), code(PATTERN_STOCKS[i + 1])});
            from = end == std::string::npos ? PATTERN_LIST.size() : end + 1;
        }
    };
    auto store = [&]() {
        PATTERN_LIST.clear();
        PATTERN_STOCKS.clear();
        for (const auto& p : plan) {
            PATTERN_LIST += p.pieces + kEnd;
            PATTERN_STOCKS += chr(p.stock) + chr(std::min(p.repeat, 255));
        }
    };
    auto tidy = [&]() {
        plan.erase(std::remove_if(plan.begin(), plan.end(), [](const ResultPattern& p) { return p.repeat == 0; }),
                   plan.end());
        store();
        COMPUTE_PATTERN_DROPS();
    };
    auto stockLength = [&](std::int32_t s) {
        return s < static_cast<std::int32_t>(STOCK_LENGTHS.size()) ? STOCK_LENGTHS[static_cast<std::size_t>(s)] : 0;
    };
    // The pattern whose drop is the smallest one at least L (first of equals); -1 for none.
    auto smallestDrop = [](const std::vector<std::int32_t>& drops, std::int32_t L) {
        int best = -1;
        for (std::size_t t = 0; t < drops.size(); ++t)
            if (drops[t] >= L && (best < 0 || drops[t] < drops[static_cast<std::size_t>(best)]))
                best = static_cast<int>(t);
        return best;
    };
    std::int32_t shortest = 0;
    for (std::int32_t e = 1; e <= PIECE_ENTRY_COUNT; ++e) {
        const std::int32_t len = pieceLength(e);
        if (len > 0 && (shortest == 0 || len < shortest)) shortest = len;
    }
    const std::int32_t BIG = 2 * longestStock();
    load();

    // Step A: two sticks into one.
    for (int step = 0; step < kMaxImproveSteps; ++step) {
        tidy();
        if (PATTERN_COUNT == 0) break;
        const auto maxDrop = *std::max_element(PATTERN_DROP.begin() + 1, PATTERN_DROP.end());
        const auto minUsed = *std::min_element(PATTERN_USED.begin() + 1, PATTERN_USED.end());
        if (maxDrop < minUsed) break;
        std::int32_t B = BIG;
        int donor = -1, receiver = -1;
        for (std::int32_t i = 1; i <= PATTERN_COUNT; ++i) {
            const std::int32_t F =
                stockLength(plan[static_cast<std::size_t>(i - 1)].stock) - PATTERN_USED[static_cast<std::size_t>(i)];
            if (F < shortest) continue;
            const std::int32_t room = F - SAW_KERF;
            for (std::int32_t j = 1; j <= PATTERN_COUNT; ++j) {
                if (j == i) continue;
                const std::int32_t u = PATTERN_USED[static_cast<std::size_t>(j)];
                if (u <= room && room - u < B) {
                    B = room - u;
                    donor = j - 1;
                    receiver = i - 1;
                }
            }
        }
        if (donor < 0) break;
        auto& d = plan[static_cast<std::size_t>(donor)];
        auto& r = plan[static_cast<std::size_t>(receiver)];
        d.repeat -= 1;
        const ResultPattern merged{r.pieces + d.pieces, r.stock, 1};
        r.repeat -= 1;
        plan.push_back(merged);
    }

    // Step B: one stick dissolved into the drops of others.
    for (int step = 0; step < kMaxImproveSteps; ++step) {
        tidy();
        if (PATTERN_COUNT == 0) break;
        std::vector<std::int32_t> drops(PATTERN_DROP.begin() + 1, PATTERN_DROP.end());
        for (auto& v : drops) v = std::min(v, kMaxTwo);
        if (*std::max_element(PATTERN_DROP.begin() + 1, PATTERN_DROP.end()) < shortest) break;
        const auto saved = drops;
        bool dissolved = false;
        for (std::size_t i = 0; i < plan.size() && !dissolved; ++i) {
            std::vector<std::pair<int, char>> moves;
            drops[i] = 0;
            bool ok = true;
            for (char ch : plan[i].pieces) {
                const std::int32_t L = pieceLength(code(ch));
                const int t = smallestDrop(drops, L);
                if (t < 0 || t >= 250) {
                    ok = false;
                    break;
                }
                drops[static_cast<std::size_t>(t)] = std::max(0, drops[static_cast<std::size_t>(t)] - L - SAW_KERF);
                moves.emplace_back(t, ch);
            }
            if (!ok) {
                drops = saved;
                continue;
            }
            while (!moves.empty()) {
                const int t = moves.front().first;
                std::string gathered;
                for (const auto& [target, piece] : moves)
                    if (target == t) gathered += piece;
                moves.erase(std::remove_if(moves.begin(), moves.end(), [t](const auto& m) { return m.first == t; }),
                            moves.end());
                auto& target = plan[static_cast<std::size_t>(t)];
                if (target.repeat != 0 && static_cast<std::size_t>(t) != i) {
                    target.repeat -= 1;
                    plan.push_back({target.pieces + gathered, target.stock, 1});
                }
            }
            plan[i].repeat -= 1;
            dissolved = true;
        }
        if (!dissolved) break;
    }

    // Step C: one piece moved towards a small drop.
    for (int step = 0; step < kMaxImproveSteps; ++step) {
        tidy();
        if (PATTERN_COUNT == 0) break;
        std::vector<std::int32_t> drops(PATTERN_DROP.begin() + 1, PATTERN_DROP.end());
        for (auto& v : drops) v = std::min(v, kMaxTwo);
        if (*std::max_element(PATTERN_DROP.begin() + 1, PATTERN_DROP.end()) < shortest) break;
        bool moved = false;
        for (std::size_t i = 0; i < plan.size() && !moved; ++i) {
            const std::int32_t D = PATTERN_DROP[i + 1];
            drops[i] = 0;
            for (std::size_t k = 0; k < plan[i].pieces.size() && !moved; ++k) {
                const std::int32_t L = pieceLength(code(plan[i].pieces[k]));
                const int t = smallestDrop(drops, L);
                if (t < 0) continue;
                const std::int32_t dt = PATTERN_DROP[static_cast<std::size_t>(t) + 1];
                if (dt < MIN_REMNANT && dt < D) {
                    std::string rest = plan[i].pieces;
                    const char piece = rest[k];
                    rest.erase(k, 1);
                    const ResultPattern without{rest, plan[i].stock, 1};
                    const ResultPattern with{plan[static_cast<std::size_t>(t)].pieces + piece,
                                             plan[static_cast<std::size_t>(t)].stock, 1};
                    plan[i].repeat -= 1;
                    plan[static_cast<std::size_t>(t)].repeat -= 1;
                    // A stick left without pieces is no stick.
                    if (!without.pieces.empty()) plan.push_back(without);
                    plan.push_back(with);
                    moved = true;
                }
            }
        }
        if (!moved) break;
    }
    tidy();
}

void DOVUZI32Engine::WRITE_CUTTING_RESULTS(std::int32_t pass)
{
    VBDATBAS::OPEN_NAMED_FILE(YIELD_FILE_NAME, YIELD_FILE);
    NEW_UTILS::SET_FILE_LENGTH(YIELD_FILE, 0);
    const std::int32_t position = pass >= 0 && pass < static_cast<std::int32_t>(PASS_BLOCK_POSITION.size())
                                      ? PASS_BLOCK_POSITION[static_cast<std::size_t>(pass)]
                                      : 0;
    if (position == 0 || PATTERN_FILE == 0) return;
    std::int16_t count = 0;
    std::int32_t endOffset = 0;
    VBREWRDA::GET_INTEGER(PATTERN_FILE, position, count);
    VBREWRDA::GET_LONG(PATTERN_FILE, -1, endOffset);
    PATTERN_COUNT = std::max<std::int16_t>(count, 0);
    PATTERN_LIST.clear();
    PATTERN_STOCKS.clear();
    PATTERN_SCORES.clear();
    PATTERN_USED.assign(static_cast<std::size_t>(PATTERN_COUNT) + 1, 0);
    for (std::int32_t k = 0; k < PATTERN_COUNT; ++k) {
        std::int16_t s = 0, r = 0;
        double K = 0;
        std::string P;
        VBREWRDA::GET_INTEGER(PATTERN_FILE, -1, s);
        VBREWRDA::GET_REAL(PATTERN_FILE, -1, K);
        VBREWRDA::GET_INTEGER(PATTERN_FILE, -1, r);
        VBREWRDA::GET_COUNTED_TEXT(PATTERN_FILE, -1, P);
        PATTERN_SCORES += two(nearest(K * 10000));
        PATTERN_STOCKS += chr(std::clamp<int>(s, 0, 255)) + chr(std::clamp<int>(r, 0, 255));
        PATTERN_LIST += P + kEnd;
    }
    if (PATTERN_COUNT < 500)
        IMPROVE_PATTERN_DROPS();
    else
        COMPUTE_PATTERN_DROPS();

    std::int32_t cut = 0;
    VBDATBAS::OPEN_NAMED_FILE(CUT_FILE_NAME, cut);
    NEW_UTILS::SET_FILE_LENGTH(cut, 0);
    std::string out = VBGENIN::NUMBER_TEXT(PATTERN_COUNT) + "\r\n";
    std::string yields;
    std::size_t from = 0;
    for (std::int32_t i = 1; i <= PATTERN_COUNT; ++i) {
        const std::int32_t r = code(PATTERN_STOCKS[2 * static_cast<std::size_t>(i) - 1]);
        const std::int32_t s = code(PATTERN_STOCKS[2 * static_cast<std::size_t>(i) - 2]);
        const std::size_t end = PATTERN_LIST.find(kEnd, from);
        const std::string P = PATTERN_LIST.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? PATTERN_LIST.size() : end + 1;
        const std::int32_t L =
            s < static_cast<std::int32_t>(STOCK_LENGTHS.size()) ? STOCK_LENGTHS[static_cast<std::size_t>(s)] : 0;
        const std::string stockText = VBGENIN::NUMBER_TEXT((2.0 * SAW_KERF) / 64 + L / 64.0);
        out += VBGENIN::NUMBER_TEXT(r) + "\\" + stockText + "\\";
        const double stockInches = VBGENIN::SAFE_VALUE(stockText);
        yields +=
            threeDecimals(stockInches != 0 ? (PATTERN_USED[static_cast<std::size_t>(i)] / 64.0) / stockInches : 0) +
            "\r\n";
        std::vector<std::int32_t> lengths;
        for (char ch : P) lengths.push_back(pieceLength(code(ch)));
        std::stable_sort(lengths.begin(), lengths.end());
        for (std::int32_t len : lengths) {
            const std::string key = two(len) + chr(254);
            for (std::size_t at = PIECE_ROWS.find(key); at != std::string::npos; at = PIECE_ROWS.find(key, at + 1)) {
                if (at + 9 > PIECE_ROWS.size()) break;
                const std::int32_t left = two(PIECE_ROWS, at + 4);
                if (left <= 0) continue;
                const std::string lowered = two(left - 1);
                PIECE_ROWS[at + 3] = lowered[0];
                PIECE_ROWS[at + 4] = lowered[1];
                out += VBGENIN::NUMBER_TEXT(two(PIECE_ROWS, at + 8)) + "\\";
                break;
            }
        }
        out += "\r\n";
    }
    out += "END OF RUN\\";
    VBREWRDA::PUT_TEXT_VALUE(cut, 0, out);
    NEW_UTILS::CLOSE_FILE_NUMBER(cut);
    if (!yields.empty()) VBREWRDA::PUT_TEXT_VALUE(YIELD_FILE, 0, yields);
    NEW_UTILS::CLOSE_FILE_NUMBER(PATTERN_FILE);
    PATTERN_FILE = 0;
}

}   // namespace optimise
