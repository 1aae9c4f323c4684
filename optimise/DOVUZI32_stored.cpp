// Stored pattern files: the patterns of a job still to be cut, one record per
// pattern (used flag, sticks left, stock length and text, pieces), opened,
// read record by record, counted down, marked used up and summed up.
#include "common/NEW_UTILS.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "optimise/DOVUZI32_engine.h"
#include "optimise/DOVUZI32_jobfile.h"

#include <algorithm>

namespace optimise {

namespace {

using namespace jobfile;

inline constexpr char kItemEnd = static_cast<char>(251);

// Opens name under number, closing first a different file held under that number.
bool openAs(const std::string& name, std::int32_t& number)
{
    if (!bareName(name)) return false;
    if (number != 0 && NEW_UTILS::FILE_NAME_OF(number) != name) {
        NEW_UTILS::CLOSE_FILE_NUMBER(number);
        number = 0;
    }
    VBDATBAS::OPEN_NAMED_FILE(name, number);
    return number != 0;
}

struct StoredRecord {
    std::int32_t used = 0, sticks = 0, length = 0, perStick = 0;
    std::string stockText, pieces;
};

StoredRecord readRecord(JobReader& in)
{
    StoredRecord r;
    r.used = in.integer();
    r.sticks = in.integer();
    r.length = in.integer();
    r.stockText = in.sized();
    r.perStick = in.integer();
    r.pieces = in.sized();
    return r;
}

bool knownOffset(const std::vector<std::int32_t>& offsets, std::int32_t r)
{
    return r >= 1 && static_cast<std::size_t>(r) < offsets.size() && offsets[static_cast<std::size_t>(r)] != 0;
}

}   // namespace

bool DOVUZI32Engine::OPEN_JOB_FILES(const std::string& fileName, std::int32_t& count, std::string& jobFile,
                                    std::string& part, std::string& color, std::string& jobName, std::string& note1,
                                    std::string& note2, std::string& finish)
{
    if (!openAs(fileName, PATTERN_FILE)) return false;
    const std::string bytes = readAll(PATTERN_FILE);
    JobReader in{bytes, 4};
    count = in.integer();
    jobFile = in.counted();
    part = in.counted();
    color = in.counted();
    note1 = in.counted();
    note2 = in.counted();
    jobName = in.counted();
    PASS_BLOCK_POSITION.assign(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
    // The job file's own header values replace the pattern file's.
    if (!openAs(jobFile, INPUT_FILE)) return false;
    const std::string job = readAll(INPUT_FILE);
    JobReader head{job, 12};
    jobName = head.counted();
    part = head.counted();
    color = head.counted();
    finish = head.counted();
    STOCK_COUNT = head.integer();
    BASE_STOCK_COUNT = head.integer();
    return true;
}

void DOVUZI32Engine::READ_JOB_PATTERN(std::int32_t r, const std::string& fileName, std::string& jobFile,
                                      std::string& pieces, std::string& stockText, std::int32_t& stockLength,
                                      std::int32_t& sticks, std::int32_t& charsPerStick, std::int32_t include)
{
    const std::int32_t remembered = PATTERN_FILE;
    pieces.clear();
    std::int32_t number = 0;
    if (r < 1 || !bareName(fileName)) return;
    VBDATBAS::OPEN_NAMED_FILE(fileName, number);   // the open file when it is open already
    PATTERN_FILE = number;
    const std::string bytes = readAll(PATTERN_FILE);
    StoredRecord record;
    if (knownOffset(PASS_BLOCK_POSITION, 1) && knownOffset(PASS_BLOCK_POSITION, r)) {
        JobReader in{bytes, PASS_BLOCK_POSITION[static_cast<std::size_t>(r)]};
        record = readRecord(in);
    } else {
        JobReader in{bytes, 4};
        PATTERN_COUNT = in.integer();
        jobFile = in.counted();
        PART_TEXT = in.counted();
        COLOR_TEXT = in.counted();
        NOTE_TEXT_1 = in.counted();
        NOTE_TEXT_2 = in.counted();
        JOB_NAME = in.counted();
        PASS_BLOCK_POSITION.assign(static_cast<std::size_t>(std::max(PATTERN_COUNT, 0)) + 1, 0);
        if (r > PATTERN_COUNT) {
            PATTERN_FILE = remembered;
            return;
        }
        for (std::int32_t k = 1; k <= r; ++k) {
            PASS_BLOCK_POSITION[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(in.at);
            record = readRecord(in);
        }
    }
    RECORD_USED_FLAG = record.used;
    PATTERN_STICKS = sticks = record.sticks;
    RECORD_STOCK_LENGTH = stockLength = record.length;
    RECORD_STOCK_TEXT = stockText = record.stockText;
    charsPerStick = record.perStick;
    RECORD_PIECES = record.pieces;
    if (include != 0 || record.used == 0) {
        const std::int64_t wanted =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(record.sticks) * record.perStick);
        const std::size_t keep = static_cast<std::size_t>(std::min<std::int64_t>(wanted, RECORD_PIECES.size()));
        std::string cut = RECORD_PIECES.substr(RECORD_PIECES.size() - keep);
        cut.erase(std::remove(cut.begin(), cut.end(), kFieldEnd), cut.end());
        RECORD_PIECES = pieces = cut;
    }
    PATTERN_FILE = remembered;
}

bool DOVUZI32Engine::UPDATE_BLOCK_COUNT(std::int32_t r, std::int32_t t, std::int32_t& remaining)
{
    if (PATTERN_FILE == 0 || !knownOffset(PASS_BLOCK_POSITION, r)) return false;
    const std::int32_t at = PASS_BLOCK_POSITION[static_cast<std::size_t>(r)];
    std::int32_t sticks = 0;
    VBREWRDA::GET_INTEGER(PATTERN_FILE, at + 2, sticks);
    const std::int32_t left = sticks - t;
    if (left < 1) {
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, at, 1);
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, at + 2, 0);
    } else {
        VBREWRDA::PUT_INTEGER(PATTERN_FILE, at + 2, left);
    }
    remaining = std::max(left, 0);
    return true;
}

void DOVUZI32Engine::MARK_PASS_BLOCK(std::int32_t r)
{
    if (PATTERN_FILE == 0 || !knownOffset(PASS_BLOCK_POSITION, r)) return;
    VBREWRDA::PUT_INTEGER(PATTERN_FILE, PASS_BLOCK_POSITION[static_cast<std::size_t>(r)], 1);
}

void DOVUZI32Engine::STORAGE_LABEL(std::string& text)
{
    if (text.size() == 2) text = "STORAGE # " + VBGENIN::NUMBER_TEXT(two(text, 1));
}

void DOVUZI32Engine::PATTERN_YIELD_WITH_REMNANT(double& yield, const std::string& pieces, std::int32_t stockLength)
{
    // A record without sticks has no stick text to divide out: its whole text stands for one stick.
    const std::int32_t s = PATTERN_STICKS;
    const std::string stick = s > 0 ? pieces.substr(0, pieces.size() / static_cast<std::size_t>(s)) : pieces;
    PATTERN_PIECE_SUM = 0;
    std::int64_t count = 0;
    for (std::size_t i = 0; i < stick.size(); i += 6, ++count) PATTERN_PIECE_SUM += two(stick, i + 1);
    const std::int64_t cuts = count - 1;
    if (REMNANT_ALLOWANCE <= 0) MIN_REMNANT = START_LATE_MIN_REMNANT;
    const std::int64_t drop = static_cast<std::int64_t>(stockLength) - PATTERN_PIECE_SUM - SAW_KERF * cuts;
    REMNANT_FLAG = 0;
    REMNANT_TOTAL = 0;
    const double L = stockLength;
    if (drop < MIN_REMNANT) {
        yield = L != 0 ? static_cast<double>(PATTERN_PIECE_SUM) / L : 0.0;
    } else {
        REMNANT_ALLOWANCE -= s;
        REMNANT_FLAG = 1;
        REMNANT_TOTAL = drop * s;
        yield =
            L != 0 ? (static_cast<double>(PATTERN_PIECE_SUM) + static_cast<double>(drop) * REMNANT_CREDIT) / L : 0.0;
    }
}

bool DOVUZI32Engine::LIST_STORED_PATTERNS(const std::string& fileName, std::string& summary,
                                          std::vector<std::int32_t>& stockLengths, std::string& stockTexts)
{
    const std::int32_t savedAllowance = REMNANT_ALLOWANCE, savedSticks = PATTERN_STICKS;
    const double savedCredit = REMNANT_CREDIT;
    REMNANT_ALLOWANCE = START_REMNANT_ALLOWANCE;
    MIN_REMNANT = START_MIN_REMNANT;
    MEAN_STORED_YIELD = 0;
    STORED_STOCK_LENGTH = STORED_PIECE_COUNT = STORED_PIECE_LENGTH = STORED_REMNANT_STICKS = 0;
    STORED_REMNANT_LENGTH = STORAGE_STICKS = STORAGE_STOCK_LENGTH = NEW_STICKS = NEW_STOCK_LENGTH = 0;
    auto restore = [&] {
        REMNANT_ALLOWANCE = savedAllowance;
        PATTERN_STICKS = savedSticks;
        REMNANT_CREDIT = savedCredit;
    };
    if (!openAs(fileName, PATTERN_FILE)) {
        restore();
        return false;
    }
    const std::string bytes = readAll(PATTERN_FILE);
    JobReader in{bytes, 4};
    PATTERN_COUNT = in.integer();
    STOCK_FILE_NAME = in.counted();
    PART_TEXT = in.counted();
    COLOR_TEXT = in.counted();
    NOTE_TEXT_1 = in.counted();
    NOTE_TEXT_2 = in.counted();
    JOB_NAME = in.counted();
    const std::size_t count = static_cast<std::size_t>(std::max(PATTERN_COUNT, 0));
    PASS_BLOCK_POSITION.assign(2 * count + 31, 0);
    stockLengths.assign(count + 1, 0);
    summary.clear();
    stockTexts.clear();

    std::int32_t k = 0;
    do {
        ++k;
        const std::size_t kk = static_cast<std::size_t>(k);
        if (PASS_BLOCK_POSITION[kk] == 0) PASS_BLOCK_POSITION[kk] = static_cast<std::int32_t>(in.at);
        const StoredRecord record = readRecord(in);
        const std::int32_t L = record.length, s = record.sticks;
        if (kk < stockLengths.size()) stockLengths[kk] = L;
        stockTexts += record.stockText + kFieldEnd;
        const std::int32_t e = record.stockText.empty() ? 0 : static_cast<unsigned char>(record.stockText.back());
        std::string label = record.stockText;
        STORAGE_LABEL(label);
        if (!label.empty()) label.pop_back();
        const std::string key = label + kItemEnd + VBGENIN::NUMBER_TEXT(L / 64.0) + kItemEnd;
        if (s <= 0) continue;
        // The line of this label and length: whole lines are compared, so that a
        // label that ends another label does not count into the other's line.
        bool found = false;
        for (std::size_t from = 0; from < summary.size();) {
            const std::size_t end = summary.find(kFieldEnd, from);
            const std::size_t stop = end == std::string::npos ? summary.size() : end;
            if (summary.compare(from, key.size(), key) == 0 && stop - from >= key.size()) {
                const std::size_t countFrom = from + key.size();
                const std::size_t countEnd = summary.find(kItemEnd, countFrom);
                const std::size_t countStop = std::min(countEnd, stop);
                const double before = VBGENIN::SAFE_VALUE(summary.substr(countFrom, countStop - countFrom));
                summary.replace(countFrom, countStop - countFrom, VBGENIN::NUMBER_TEXT(before + s));
                found = true;
                break;
            }
            from = stop + 1;
        }
        if (!found) summary += key + VBGENIN::NUMBER_TEXT(s) + kItemEnd + kFieldEnd;
        PATTERN_STICKS = s;
        double y = 0;
        PATTERN_YIELD_WITH_REMNANT(y, record.pieces, L);
        MEAN_STORED_YIELD += static_cast<double>(L) * y * s;
        STORED_STOCK_LENGTH += static_cast<std::int64_t>(L) * s;
        STORED_PIECE_COUNT += static_cast<std::int64_t>(record.pieces.size() / 6);
        STORED_PIECE_LENGTH += s * PATTERN_PIECE_SUM;
        STORED_REMNANT_STICKS += static_cast<std::int64_t>(s) * REMNANT_FLAG;
        STORED_REMNANT_LENGTH += REMNANT_TOTAL;
        if (e > BASE_STOCK_COUNT) {
            STORAGE_STICKS += s;
            STORAGE_STOCK_LENGTH += static_cast<std::int64_t>(s) * L;
        } else {
            NEW_STICKS += s;
            NEW_STOCK_LENGTH += static_cast<std::int64_t>(s) * L;
        }
    } while (k < PATTERN_COUNT);
    if (STORED_STOCK_LENGTH > 0) MEAN_STORED_YIELD /= static_cast<double>(STORED_STOCK_LENGTH);

    if (INPUT_FILE == 0 && openAs(STOCK_FILE_NAME, INPUT_FILE)) {
        const std::string job = readAll(INPUT_FILE);
        JobReader head{job, 12};
        JOB_NAME = head.counted();
        PART_TEXT = head.counted();
        COLOR_TEXT = head.counted();
        FINISH_TEXT = head.counted();
        STOCK_COUNT = std::max(0, head.integer());
        head.integer();   // the base count: read, not kept
        const std::size_t elements = static_cast<std::size_t>(STOCK_COUNT) + 11;
        STOCK_QUANTITIES.assign(elements, 0);
        STOCK_LENGTHS.assign(elements, 0);
        STOCK_PRIORITY.assign(elements, 0.0);
        for (auto& v : STOCK_QUANTITIES) v = head.longValue();
        for (auto& v : STOCK_LENGTHS) v = head.longValue();
        for (auto& v : STOCK_PRIORITY) v = head.real();
        STOCK_TEXTS = head.sized();
        head.sized();   // the first extra text is passed over
        REMNANT_LENGTHS = head.sized();
        EXTRA_TEXT_2 = head.sized();
        head.at = 4;
        head.at = head.longValue();
        PIECE_LABELS = head.sized();
        PIECE_ID_INDEX = head.sized();
    }
    std::int32_t smallest = 100000;
    for (std::size_t i = 0; i + 4 <= REMNANT_LENGTHS.size(); i += 4)
        if (two(REMNANT_LENGTHS, i + 3) != 0) smallest = std::min(smallest, two(REMNANT_LENGTHS, i + 1));
    MIN_REMNANT = smallest;
    restore();
    return true;
}

}   // namespace optimise
