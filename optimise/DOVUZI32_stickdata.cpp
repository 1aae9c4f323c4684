// Stick data files: one whole cutting job in one binary file (header, stock
// list, 8-byte piece records, unit labels), written, loaded into the
// optimiser's tables and read back record by record.  The files lie in the
// data folder and go through the shared file registry.
#include "common/NEW_UTILS.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "common/VBSTRING_search.h"
#include "optimise/DOVUZI32_engine.h"
#include "optimise/DOVUZI32_jobfile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace optimise {

namespace {

using namespace jobfile;

bool fitsInteger(std::int64_t v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= kIntegerMax;
}

}   // namespace

bool DOVUZI32Engine::WRITE_JOB_FILE(const std::string& part, const std::string& color, const std::string& finish,
                                    const std::string& fileName, std::int32_t stockCount,
                                    const std::vector<std::int32_t>& quantities,
                                    const std::vector<std::int32_t>& lengths, const std::vector<double>& priorities,
                                    const std::string& stockTexts, std::int32_t kerf, std::int32_t pieceCount,
                                    const std::string& pieceLengths, const std::string& pieceQuantities,
                                    const std::string& pieceIds, const std::string& labels)
{
    // Refused before anything is written: a name outside the data folder,
    // 16-bit fields that cannot hold their values, per-piece texts too short.
    if (!bareName(fileName)) return false;
    if (stockCount < 0 || !fitsInteger(stockCount) || !fitsInteger(BASE_STOCK_COUNT) || !fitsInteger(kerf))
        return false;
    if (pieceCount < 0 || !fitsInteger(pieceCount)) return false;
    const std::size_t perPiece = 2 * static_cast<std::size_t>(pieceCount);
    if (pieceLengths.size() < perPiece || pieceQuantities.size() < perPiece || pieceIds.size() < perPiece) return false;
    for (const std::string* t : std::initializer_list<const std::string*>{
             &JOB_NAME, &part, &color, &finish, &stockTexts, &EXTRA_TEXT_1, &REMNANT_LENGTHS, &EXTRA_TEXT_2, &labels})
        if (t->size() > static_cast<std::size_t>(kIntegerMax)) return false;

    PIECE_ID_INDEX.clear();
    JobBytes out;
    out.b.assign(12, '\0');
    out.counted(JOB_NAME);
    out.counted(part);
    out.counted(color);
    out.counted(finish);
    out.integer(stockCount);
    out.integer(BASE_STOCK_COUNT);
    // Every element 0 to stock count + 10, as the reader dimensions them.
    const std::size_t elements = static_cast<std::size_t>(stockCount) + 11;
    for (std::size_t i = 0; i < elements; ++i) out.longValue(i < quantities.size() ? quantities[i] : 0);
    for (std::size_t i = 0; i < elements; ++i) out.longValue(i < lengths.size() ? lengths[i] : 0);
    for (std::size_t i = 0; i < elements; ++i) out.real(i < priorities.size() ? priorities[i] : 0.0);
    out.sized(stockTexts);
    out.sized(EXTRA_TEXT_1);
    out.sized(REMNANT_LENGTHS);
    out.sized(EXTRA_TEXT_2);
    out.integer(kerf);
    out.integer(pieceCount);
    const auto firstRecord = static_cast<std::int32_t>(out.b.size());
    for (std::int32_t k = 1; k <= pieceCount; ++k) {
        const std::size_t at = 2 * static_cast<std::size_t>(k - 1);
        const std::string q = pieceQuantities.substr(at, 2);
        const std::string id = pieceIds.substr(at, 2);
        PIECE_ID_INDEX += id + two(k);
        out.b += q + pieceLengths.substr(at, 2) + id + q;
    }
    const auto labelOffset = static_cast<std::int32_t>(out.b.size());
    out.sized(labels);
    out.integer(0);
    out.patchLong(0, firstRecord);
    out.patchLong(4, labelOffset);
    out.patchLong(8, static_cast<std::int32_t>(out.b.size()));

    if (INPUT_FILE != 0) NEW_UTILS::CLOSE_FILE_NUMBER(INPUT_FILE);
    INPUT_FILE = 0;
    VBDATBAS::OPEN_NAMED_FILE(fileName, INPUT_FILE);
    VBREWRDA::PUT_TEXT(INPUT_FILE, 0, out.b);
    NEW_UTILS::SET_FILE_LENGTH(INPUT_FILE, static_cast<std::int32_t>(out.b.size()));
    NEW_UTILS::CLOSE_FILE_NUMBER(INPUT_FILE);
    INPUT_FILE = 0;
    return true;
}

void DOVUZI32Engine::READ_STICK_DATA()
{
    if (INPUT_FILE != 0) NEW_UTILS::CLOSE_FILE_NUMBER(INPUT_FILE);
    INPUT_FILE = 0;
    if (!bareName(STOCK_FILE_NAME)) return;
    VBDATBAS::OPEN_NAMED_FILE(STOCK_FILE_NAME, INPUT_FILE);
    const std::string bytes = readAll(INPUT_FILE);
    JobReader in{bytes, 12};
    JOB_NAME = in.counted();
    PART_TEXT = in.counted();
    COLOR_TEXT = in.counted();
    FINISH_TEXT = in.counted();
    STOCK_COUNT = std::max(0, in.integer());
    BASE_STOCK_COUNT = in.integer();
    const std::size_t elements = static_cast<std::size_t>(STOCK_COUNT) + 11;
    STOCK_QUANTITIES.assign(elements, 0);
    STOCK_LENGTHS.assign(elements, 0);
    STOCK_PRIORITY.assign(elements, 0.0);
    for (auto& v : STOCK_QUANTITIES) v = in.longValue();
    for (auto& v : STOCK_LENGTHS) v = in.longValue();
    for (auto& v : STOCK_PRIORITY) v = in.real();
    STOCK_TEXTS = in.sized();
    EXTRA_TEXT_1 = in.sized();
    REMNANT_LENGTHS = in.sized();
    EXTRA_TEXT_2 = in.sized();
    SAW_KERF = in.integer();
    PIECE_ENTRY_COUNT = in.integer();
    const auto firstRecord = static_cast<std::int32_t>(in.at);

    // Longest first; an equal length read later goes before the earlier one.
    // A serial is one character, so records past the 255th get none; a
    // quantity of 250 or more is split into entries of at most 249 so that the
    // three lists stay parallel.
    PIECE_LENGTHS.clear();
    PIECE_QUANTITIES.clear();
    PIECE_SERIALS.clear();
    const std::int32_t records = std::min(PIECE_ENTRY_COUNT, 255);
    for (std::int32_t k = 1; k <= records; ++k) {
        std::int32_t q = two(in.chars(2) + std::string(2, '\0'), 1);
        const std::int32_t length = two(in.chars(2) + std::string(2, '\0'), 1);
        in.at += 4;
        while (q > 0) {
            const std::int32_t part = std::min(q, 249);
            q -= part;
            const std::int32_t at = VBSTRING::FIND_LE(PIECE_LENGTHS, 1, -1, two(length), 2, 1);
            const std::size_t entry = at == 0 ? PIECE_QUANTITIES.size() : static_cast<std::size_t>(at - 1) / 2;
            PIECE_LENGTHS.insert(entry * 2, two(length));
            PIECE_QUANTITIES.insert(entry, chr(part));
            PIECE_SERIALS.insert(entry, chr(k));
        }
    }
    VBREWRDA::PUT_LONG(INPUT_FILE, 0, firstRecord);
    NEW_UTILS::CLOSE_FILE_NUMBER(INPUT_FILE);
    INPUT_FILE = 0;
}

void DOVUZI32Engine::WRITE_TEST_STICK_DATA()
{
    PART_TEXT = "test part";
    COLOR_TEXT = "test color";
    FINISH_TEXT = two(0);
    STOCK_COUNT = 1;
    STOCK_QUANTITIES.assign(12, 0);
    STOCK_LENGTHS.assign(12, 0);
    STOCK_PRIORITY.assign(12, 0.0);
    STOCK_QUANTITIES[1] = 1000;
    STOCK_LENGTHS[1] = 18432;
    STOCK_PRIORITY[1] = 1.0;
    STOCK_TEXTS = two(1) + chr(255);
    std::string lengths, quantities, ids, labels;
    for (std::int32_t k = 1; k <= 100; ++k) {
        quantities += two(3);
        lengths += two(3200 + 320 * (k % 20));
        ids += chr(0) + chr(k);
        for (std::int32_t u = 1; u <= 3; ++u)
            labels += "PIECE " + VBGENIN::NUMBER_TEXT(u) + " OF " + VBGENIN::NUMBER_TEXT(3) + chr(251);
        labels += chr(255);
    }
    // The sample leaves the in-memory id index as it was.
    const std::string index = PIECE_ID_INDEX;
    WRITE_JOB_FILE(PART_TEXT, COLOR_TEXT, FINISH_TEXT, "STICKDAT.DAT", 1, STOCK_QUANTITIES, STOCK_LENGTHS,
                   STOCK_PRIORITY, STOCK_TEXTS, SAW_KERF, 100, lengths, quantities, ids, labels);
    PIECE_ID_INDEX = index;
}

bool DOVUZI32Engine::READ_PIECE_RECORD(const std::string& fileName, const std::string& pieceNumber, std::int32_t unit,
                                       std::int32_t& length, std::int32_t& quantity, std::int32_t& fourth,
                                       std::string& pieceId, std::string& label)
{
    if (INPUT_FILE == 0) {
        if (!bareName(fileName)) return false;
        VBDATBAS::OPEN_NAMED_FILE(fileName, INPUT_FILE);
    }
    const std::string bytes = readAll(INPUT_FILE);
    JobReader in{bytes, 0};
    const std::int32_t firstRecord = in.longValue();
    in.at = static_cast<std::int64_t>(firstRecord) - 2;
    const std::int32_t count = in.integer();
    const std::int32_t n = two(pieceNumber + std::string(2, '\0'), 1);
    // A piece number of 0 would read before the first record: refused like one past the last.
    if (n < 1 || n > count) {
        std::string message = "ERROR READING PIECE DATA";
        VBGENIN::SHOW_MESSAGE(message);
        return false;
    }
    in.at = static_cast<std::int64_t>(firstRecord) + 8 * static_cast<std::int64_t>(n - 1);
    const std::string record = in.chars(8) + std::string(8, '\0');
    quantity = two(record, 1);
    length = two(record, 3);
    pieceId = record.substr(4, 2);
    fourth = two(record, 7);
    in.at = 4;
    in.at = in.longValue();
    PIECE_LABELS = in.sized();
    if (PIECE_ID_INDEX.empty()) PIECE_ID_INDEX = in.sized();

    const std::string field = VBGENIN::FIELD_OF(PIECE_LABELS, n, std::string(1, kFieldEnd));
    const std::int64_t u = unit > 0 ? unit : static_cast<std::int64_t>(fourth) - quantity + 1;
    std::vector<std::string> items;
    std::size_t from = 0;
    for (std::size_t end = field.find('\\'); end != std::string::npos; end = field.find('\\', from)) {
        items.push_back(field.substr(from, end - from));
        from = end + 1;
    }
    if (u < 1)
        label.clear();   // no unit to choose: no label
    else if (static_cast<std::int64_t>(items.size()) >= u)
        label = items[static_cast<std::size_t>(u - 1)];
    else if (!items.empty())
        label = items.back();
    else
        label = field;
    return true;
}

}   // namespace optimise
