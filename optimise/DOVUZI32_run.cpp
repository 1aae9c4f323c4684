// The stock job run: a job cut in the order of its cut list, one stick after
// another from the stock entries in their order, every stick written to a
// run file with the header of a stored pattern file.
#include "common/NEW_UTILS.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "optimise/DOVUZI32_engine.h"
#include "optimise/DOVUZI32_jobfile.h"

#include <algorithm>
#include <set>

namespace optimise {

namespace {

using namespace jobfile;

constexpr std::size_t kRowRecord = 9;   // length, chr(254), quantity, row, row

void show(std::string message)
{
    VBGENIN::SHOW_MESSAGE(message);
}

}   // namespace

void DOVUZI32Engine::RUN_STOCK_JOB(const std::string& inputFile, const std::string& runFile)
{
    const std::string savedName = STOCK_FILE_NAME;
    STOCK_FILE_NAME = inputFile;
    READ_STOCK_AND_CUT_LISTS();
    STOCK_FILE_NAME = savedName;
    // A stick's usable length is written as a 16-bit Integer.
    bool lengthsFit = true;
    for (std::int32_t k = 1; k <= STOCK_COUNT && static_cast<std::size_t>(k) < STOCK_LENGTHS.size(); ++k)
        lengthsFit = lengthsFit && STOCK_LENGTHS[static_cast<std::size_t>(k)] <= kIntegerMax;
    if (PIECE_ENTRY_COUNT == 0 || !bareName(runFile) || !lengthsFit) {
        RUN_STATUS = STATUS_NO_RESULT;
        return;
    }
    PATTERN_COUNT = 0;
    WRITE_PROBLEM_HEADER();
    // "PATTERNS.DAT" keeps the problem; the run file is a file of its own.
    NEW_UTILS::CLOSE_FILE_NUMBER(PATTERN_FILE);
    PATTERN_FILE = 0;

    JobBytes out;
    out.longValue(0);
    out.integer(0);
    for (const std::string* t : std::initializer_list<const std::string*>{&inputFile, &PART_TEXT, &COLOR_TEXT})
        out.counted(t->substr(0, static_cast<std::size_t>(kIntegerMax)));
    out.counted("");
    out.counted("");
    out.counted(JOB_NAME.substr(0, static_cast<std::size_t>(kIntegerMax)));

    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(
        {static_cast<std::size_t>(std::max(STOCK_COUNT, 0)), std::max<std::size_t>(STOCK_LENGTHS.size(), 1) - 1,
         std::max<std::size_t>(STOCK_QUANTITIES.size(), 1) - 1}));
    auto lengthOf = [&](std::int32_t k) {
        return k >= 1 && k <= count ? STOCK_LENGTHS[static_cast<std::size_t>(k)] : 0;
    };
    auto quantityOf = [&](std::int32_t k) -> std::int32_t& { return STOCK_QUANTITIES[static_cast<std::size_t>(k)]; };
    auto firstWithStock = [&]() {
        for (std::int32_t k = 1; k <= count; ++k)
            if (quantityOf(k) > 0) return k;
        return 0;
    };
    std::int32_t& k = RUN_STOCK_ENTRY;
    std::int32_t& u = RUN_USED_LENGTH;
    std::string& stick = RUN_STICK_PIECES;
    k = 1;
    u = 0;
    stick.clear();
    auto writeStick = [&]() {
        out.integer(0);
        out.integer(1);
        out.integer(lengthOf(k));
        out.sized(VBGENIN::FIELD_OF(STOCK_TEXTS, k, std::string(1, kFieldEnd))
                      .substr(0, static_cast<std::size_t>(kIntegerMax)));
        out.sized(stick);
        ++PATTERN_COUNT;
    };

    std::set<std::string> entryLengths;
    for (std::size_t i = 0; i + 1 < PIECE_LENGTHS.size() && i / 2 < PIECE_QUANTITIES.size(); i += 2)
        entryLengths.insert(PIECE_LENGTHS.substr(i, 2));

    // Each turn takes one piece off the cut list, so the quantities bound the run.
    for (;;) {
        // The group of the smallest row number left, whatever its length.
        std::size_t chosen = std::string::npos;
        for (std::size_t at = 0; at + kRowRecord <= PIECE_ROWS.size();) {
            const std::size_t end = PIECE_ROWS.find(kFieldEnd, at);
            const bool record = PIECE_ROWS[at + 2] == static_cast<char>(254) &&
                                entryLengths.count(PIECE_ROWS.substr(at, 2)) != 0 && two(PIECE_ROWS, at + 4) != 0;
            if (record && (chosen == std::string::npos || two(PIECE_ROWS, at + 6) < two(PIECE_ROWS, chosen + 6)))
                chosen = at;
            if (end == std::string::npos) break;
            at = end + 1;
        }
        if (chosen == std::string::npos) {
            if (!stick.empty()) writeStick();
            break;
        }
        const std::string lowered = two(two(PIECE_ROWS, chosen + 4) - 1);
        PIECE_ROWS.replace(chosen + 3, 2, lowered);
        const std::int32_t L = two(PIECE_ROWS, chosen + 1);
        const std::string placed = PIECE_ROWS.substr(chosen, 2) + PIECE_ROWS.substr(chosen + 5, 4);

        // A stick that cannot take the piece is written and its stock counted off;
        // so is one whose piece list would pass what a 16-bit length holds.
        if (u > 0 && (static_cast<std::int64_t>(u) + L > lengthOf(k) ||
                      stick.size() + placed.size() > static_cast<std::size_t>(kIntegerMax))) {
            writeStick();
            quantityOf(k) -= 1;
            stick.clear();
            if (quantityOf(k) < 1) ++k;
            if (k > count) k = firstWithStock();
            if (k == 0) {
                show("END OF RUN. STOCK EXHAUSTED");
                break;
            }
            u = 0;
        }
        if (L > lengthOf(k)) {
            // The next entry that is long enough and has stock; the piece is
            // never put on a stick it does not fit.
            std::int32_t next = 0;
            for (std::int32_t j = k + 1; j <= count && next == 0; ++j)
                if (lengthOf(j) >= L && quantityOf(j) > 0) next = j;
            if (next == 0) {
                show("ERROR PIECE NO " + VBGENIN::NUMBER_TEXT(two(PIECE_ROWS, chosen + 8)) +
                     " IS TOO BIG TO BE CUT WITH EXISTING STOCK");
                k = firstWithStock();
                if (k == 0) {
                    show("END OF RUN. STOCK EXHAUSTED");
                    break;
                }
                continue;
            }
            k = next;
        }
        u += L + SAW_KERF;
        stick += placed;
    }

    std::string bytes = out.b;
    for (int i = 0; i < 2; ++i)
        bytes[4 + i] = static_cast<char>((static_cast<std::uint32_t>(PATTERN_COUNT) >> (8 * i)) & 0xFF);
    VBDATBAS::OPEN_NAMED_FILE(runFile, PATTERN_FILE);
    NEW_UTILS::SET_FILE_LENGTH(PATTERN_FILE, 0);
    VBREWRDA::PUT_TEXT(PATTERN_FILE, 0, bytes);
    NEW_UTILS::CLOSE_FILE_NUMBER(PATTERN_FILE);
    PATTERN_FILE = 0;
}

}   // namespace optimise
