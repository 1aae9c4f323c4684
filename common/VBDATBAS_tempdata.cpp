// The named scratch data store "TEMPDATA.DAT": an index vector of record
// offsets at byte 7 (slots 0 to 1000), records appended from byte 5007, and a
// key string in memory (4 characters per slot) that narrows the search.
//
// Slots 0 .. n-2 hold an entry's record offset (-1: deleted); slot n-1 holds
// the end offset E, the largest value; the slots after it hold 0.
#include "common/VBDATBAS.h"

#include "common/NEW_UTILS.h"
#include "common/VBREWRDA.h"
#include "common/gbl.h"
#include "platform/optlib/optlib.h"
#include "platform/vb/vb.h"

namespace VBDATBAS {

namespace {

constexpr std::int32_t kSlots = 1001;         // slots 0 to 1000
constexpr std::int32_t kVectorPosition = 6;   // slot k at byte 7 + 4k
constexpr std::int32_t kFirstRecord = 5006;   // the first record at byte 5007

std::int32_t g_file = 0;           // 0 when the store is not open
vb::Array<std::int32_t> g_slots;   // the working copy of the index vector
std::string g_keys;                // TempKeyString
std::int32_t g_end = 0;            // E, the largest slot value

void ensureVector()
{
    if (!g_slots.dimensioned()) g_slots.ReDim(0, kSlots - 1);
}

// The key of a name: its first two characters, its last character, chr(length),
// cut to four characters.
std::string keyOf(const std::string& name)
{
    std::string key = name.substr(0, 2);
    if (!name.empty()) key += name.back();
    key += vb::Chr(static_cast<int>(name.size()));
    key += "    ";
    return key.substr(0, 4);
}

void writeSlot(std::int32_t slot)
{
    VBREWRDA::PUT_LONG(g_file, kVectorPosition + 4 * slot, g_slots(slot));
}

void writeVector()
{
    VBREWRDA::PUT_LONG_ARRAY(g_file, kVectorPosition, g_slots, 0, -1, 0, -1, 0, -1, 0, -1);
}

void readVector()
{
    VBREWRDA::GET_LONG_ARRAY(g_file, kVectorPosition, g_slots, 0, -1, 0, -1, 0, -1, 0, -1);
}

struct Record {
    std::string name;
    std::int16_t dataLength = 0;
};

// The name and data length of the record at offset; a record whose lengths
// cannot be right marks a damaged store.
Record readRecordHead(std::int32_t offset)
{
    std::int16_t nameLength = 0;
    VBREWRDA::GET_INTEGER(g_file, offset, nameLength);
    if (nameLength < 0 || nameLength > 255) vb::raise(vb::ErrInvalidCall, "Damaged scratch data store", "VBDATBAS");
    Record r;
    r.name.assign(static_cast<std::size_t>(nameLength), '\0');
    VBREWRDA::GET_TEXT(g_file, -1, r.name);
    VBREWRDA::GET_INTEGER(g_file, -1, r.dataLength);
    if (r.dataLength < 0) vb::raise(vb::ErrInvalidCall, "Damaged scratch data store", "VBDATBAS");
    return r;
}

// E and n: the largest slot value and the position (from 1) of its first occurrence.
std::int32_t scanEnd()
{
    g_end = optlib::C_MAX_IVEC(g_slots, gbl::FoundIndex, optlib::kWhole8);
    return gbl::FoundIndex;
}

// Position (from 1) of the first key equal to key among positions 1, 5, 9 ...; 0 for none.
std::int32_t findKey(const std::string& key)
{
    if (g_keys.empty()) return 0;
    return optlib::C_FIND_EQ(g_keys, key, 1, -1, 4, 1);
}

void cutKeys(std::int32_t n)
{
    if (g_keys.size() > static_cast<std::size_t>(4 * n)) g_keys.resize(static_cast<std::size_t>(4 * n));
}

void openStore(bool checkLength)
{
    NEW_UTILS::OPEN_FILE_BY_NAME("tempdata.dat", g_file, "");
    ensureVector();
    if (!checkLength || NEW_UTILS::FILE_LENGTH(g_file) > 4006) {
        readVector();
        return;
    }
    optlib::C_IVEC_AS_CONST(g_slots, 0, optlib::kWhole8);
    g_keys.clear();
    VBREWRDA::PUT_INTEGER(g_file, 4010, 0);
    writeVector();
}

}   // namespace

const std::string& TempKeyString()
{
    return g_keys;
}

void INIT_TEMPDATA()
{
    ensureVector();
    optlib::C_IVEC_AS_CONST(g_slots, 0, optlib::kWhole8);
    // The store may be open under the other spelling of its name (a store or
    // recall after CLOSE_TEMPDATA opens "tempdata.dat"): that file is the
    // store and is reused, rather than opening "TEMPDATA.DAT" a second time
    // under a number that is already in use.
    if (g_file == 0 || !NEW_UTILS::isOpen(g_file)) {
        g_file = 0;
        NEW_UTILS::OPEN_FILE_BY_NAME("TEMPDATA.DAT", g_file, "");
    }
    writeVector();
}

void CLOSE_TEMPDATA()
{
    g_file = 0;
    std::int32_t number = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("TEMPDATA.DAT", number, "");
    NEW_UTILS::CLOSE_FILE_NUMBER(number);
    g_file = 0;
}

void REBUILD_TEMP_KEYS(std::int32_t n)
{
    if (g_keys.size() == static_cast<std::size_t>(4 * (n - 1)) || g_end <= kFirstRecord) return;
    std::string keys;
    for (std::int32_t k = 0; k <= n - 2; ++k) {
        const std::int32_t offset = g_slots(k);
        if (offset > 0) {
            keys += keyOf(readRecordHead(offset).name);
        } else {
            // A deleted slot: the key of a name of four chr(k) (error 5 from slot 256 on).
            keys += keyOf(std::string(4, vb::Chr(k)[0]));
        }
    }
    g_keys = keys;
}

void STORE_TEMP_DATA(const std::string& name, const std::string& data, std::int32_t mode)
{
    // Refused before the file or the index change.
    if (name.size() > 255) vb::raise(vb::ErrInvalidCall, "Scratch data name longer than 255 characters", "VBDATBAS");
    if (data.size() > 32767) vb::raise(vb::ErrOverflow, "Scratch data longer than 32,767 characters", "VBDATBAS");
    const auto L = static_cast<std::int32_t>(name.size());
    const auto D = static_cast<std::int32_t>(data.size());
    std::int32_t D0 = -1;

    if (g_file == 0) openStore(true);
    const std::int32_t n = scanEnd();
    std::int32_t j = n - 1;
    std::int32_t c = n;

    REBUILD_TEMP_KEYS(n);
    if (g_end <= kFirstRecord + 1) {
        g_slots(0) = kFirstRecord;
        g_keys.clear();
    }
    cutKeys(n);

    const std::string key = keyOf(name);
    std::int32_t k = findKey(key);

    bool found = false;
    if (k != 0 || g_keys.size() != static_cast<std::size_t>(4 * (n - 1))) {
        for (j = k / 4; j <= n - 2; ++j) {
            if (g_slots(j) <= 0) continue;
            const Record r = readRecordHead(g_slots(j));
            if (r.name == name) {
                found = true;
                D0 = r.dataLength;
                break;
            }
        }
        if (found && mode < 0) return;   // keep an existing entry
        if (!found) {
            k = 0;
            D0 = -1;
            j = n - 1;
        }
    }

    if (!found) {
        c = n + 1;
        std::int32_t first = 0;
        if (optlib::C_MIN_IVEC(g_slots, first, optlib::kWhole8) < 0) {
            // Reuse the first deleted slot; the record still goes to the end.
            j = first - 1;
            c = n;
            k = 1;
        } else {
            j = n - 1;   // the new entry takes the end offset's slot
        }
    }

    if (found || k != 0) {
        if (D0 < D) {
            g_slots(j) = g_slots(n - 1);
            writeSlot(j);
        }
        if (D == 0) {
            if (g_keys.size() >= static_cast<std::size_t>(4 * j + 4))
                g_keys.replace(static_cast<std::size_t>(4 * j), 4, 4, '\0');
            g_slots(j) = -1;
            writeSlot(j);
            return;
        }
    }

    VBREWRDA::PUT_INTEGER(g_file, g_slots(j), L);
    VBREWRDA::PUT_TEXT_VALUE(g_file, -1, name);
    VBREWRDA::PUT_INTEGER(g_file, -1, D);
    if (D > 0) VBREWRDA::PUT_TEXT_VALUE(g_file, -1, data);

    if (g_keys.size() >= static_cast<std::size_t>(4 * j + 4) && k != 0) {
        g_keys.replace(static_cast<std::size_t>(4 * j), 4, key);
    } else {
        g_keys += key;
    }

    if (D0 < D) g_slots(c - 1) = g_slots(j) + L + D + 4;   // error 9 for a 1001st entry
    const std::int32_t from = c - 2 < 0 ? 0 : c - 2;
    VBREWRDA::PUT_LONG(g_file, kVectorPosition + 4 * from, g_slots(from));
    VBREWRDA::PUT_LONG(g_file, -1, g_slots(from + 1));
}

void RECALL_TEMP_DATA(const std::string& name, std::string& data, std::int32_t mode)
{
    if (g_file == 0) openStore(false);
    const std::int32_t n = scanEnd();
    data.clear();
    if (g_end == 0) g_keys.clear();
    REBUILD_TEMP_KEYS(n);
    cutKeys(n);
    const std::string key = keyOf(name);
    const std::int32_t k = findKey(key);
    if (k == 0) return;
    for (std::int32_t j = k / 4; j <= n - 2; ++j) {
        if (g_keys.compare(static_cast<std::size_t>(4 * j), 4, key) != 0 || g_slots(j) < 0) continue;
        const Record r = readRecordHead(g_slots(j));
        if (r.name != name) continue;
        if (r.dataLength == 0) return;
        if (mode == 3 || mode == 4 || mode == 5) {
            data.assign(1, static_cast<char>(255));
            return;
        }
        std::string buffer(static_cast<std::size_t>(r.dataLength), '\0');
        VBREWRDA::GET_TEXT(g_file, -1, buffer);
        data.swap(buffer);
        return;
    }
}

void prologue_VBDATBAS()
{
    g_slots.ReDim(0, kSlots - 1);
    SET_UNIT_FACTORS();
    g_keys.clear();
    INIT_TEMPDATA();
}

void OPEN_NAMED_FILE(const std::string& name, std::int32_t& fileNumber)
{
    NEW_UTILS::OPEN_FILE_BY_NAME(name, fileNumber, "");
}

std::int32_t ZERO_VALUE()
{
    return 0;
}

}   // namespace VBDATBAS
