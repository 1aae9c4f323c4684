// The temporary frame file "FRAME.TMP": an index of the stored versions of
// every frame being edited and one record per version, appended.  Every edit
// stores a version, undo recalls an older one, and the frame records of the
// project database copy records out and back in.
//
// The file is trusted no further than it can be checked: an index entry
// whose record does not lie inside the file, or a record that does not read
// as a whole frame, is refused with error 5 before the frame state changes.
// A port that is not the one "FRAME.TMP" is open under never empties it: the
// file is looked up by name and kept.  The index never grows into the first
// record: the oldest versions of the frame being stored make room, else the
// store is refused.
#include "engine/vb_grsup.h"

#include "common/NEW_UTILS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace vb_grsup {

namespace {

const std::string kFileName = "FRAME.TMP";
const char kEntryEnd = static_cast<char>(253);
const char kAddressMark = static_cast<char>(252);
constexpr std::int32_t kHeaderBytes = 10;
constexpr std::int32_t kMinValidLength = 302;   // U and the first 300 index characters

[[noreturn]] void damaged(const std::string& why)
{
    vb::raise(5, "The temporary frame file is damaged: " + why, "vb_grsup");
}

// Puts a value back when the operation ends, however it ends.
template <class T>
class Restore {
public:
    explicit Restore(T& v) : m_ref(v), m_saved(v) {}
    ~Restore() { m_ref = m_saved; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& m_ref;
    T m_saved;
};

// Upper case, the marker characters chr(250)..chr(255) kept as they are.
std::string upperKeepingMarkers(const std::string& name)
{
    std::string out = vb::UCase(name);
    for (std::size_t i = 0; i < name.size(); ++i)
        if (static_cast<unsigned char>(name[i]) >= 250) out[i] = name[i];
    return out;
}

// A name that would break the index grammar.
void checkName(const std::string& name)
{
    if (name.find_first_of(std::string("\\") + kAddressMark + kEntryEnd) != std::string::npos)
        vb::raise(5, "A frame name may not hold \"\\\" or the characters 252 and 253: \"" + name + "\"", "vb_grsup");
}

std::string nameOf(const std::string& given)
{
    return vb::UCase(given.empty() ? frame_state::CurrentFrameName : given);
}

bool isFrameTmp(std::int32_t port)
{
    if (port == 0) return false;
    return vb::UCase(NEW_UTILS::FILE_NAME_OF(port)).find(kFileName) != std::string::npos;
}

// The port "FRAME.TMP" is open under: the one given when it is that file's,
// else the number it is registered under, else a newly opened one.  Nothing
// in the file is lost on the way.
std::int32_t resolvePort(std::int32_t requested)
{
    const std::int32_t p = requested < 0 ? -requested : requested;
    if (isFrameTmp(p)) return p;
    std::int32_t number = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME(kFileName, number, {});
    return number;
}

void writeFreshIndex(std::int32_t port)
{
    NEW_UTILS::SET_FILE_LENGTH(port, 0);
    VBREWRDA::PUT_LONG(port, 0, 0);
    VBREWRDA::PUT_TEXT_VALUE(port, 4, std::string(static_cast<std::size_t>(kIndexRoom), '\0'));
}

std::int32_t usedLength(std::int32_t port)
{
    std::int32_t u = 0;
    VBREWRDA::GET_LONG(port, 0, u);
    return u;
}

// The index text: its first min(U, 30,000, file length - 4) characters.
std::string readIndexText(std::int32_t port)
{
    const std::int32_t length = NEW_UTILS::FILE_LENGTH(port);
    const std::int32_t u = std::min({usedLength(port), kIndexRoom, length - 4});
    std::string text(static_cast<std::size_t>(std::max(u, 0)), '\0');
    if (!text.empty()) VBREWRDA::GET_TEXT(port, 4, text);
    return text;
}

// A used index whose first 300 characters hold no entry end is not an index.
bool indexLooksDamaged(std::int32_t port)
{
    const std::int32_t u = usedLength(port);
    if (u == 0) return false;
    if (u < 0) return true;
    std::string head(300, '\0');
    VBREWRDA::GET_TEXT(port, 4, head);
    return head.find(kEntryEnd) == std::string::npos;
}

void writeIndex(std::int32_t port, const std::string& text)
{
    VBREWRDA::PUT_LONG(port, 0, static_cast<std::int32_t>(text.size()));
    VBREWRDA::PUT_TEXT_VALUE(port, 4, text);
}

// One entry of the index.
struct Entry {
    std::size_t at = 0;    // position of the chr(253) in front of it
    std::size_t end = 0;   // position of its own closing chr(253)
    std::int32_t version = 0;
    std::int32_t address = 0;
    std::int32_t flag = 0;
};

// Reads the entry whose leading chr(253) is at `at` (name length known).
bool parseEntry(const std::string& index, std::size_t at, std::size_t nameLength, Entry& e)
{
    const std::size_t digits = at + 1 + nameLength + 1;
    const std::size_t mark = index.find(kAddressMark, digits);
    if (mark == std::string::npos || mark + 6 > index.size()) return false;
    e.at = at;
    e.version = vb::CLng(vb::Val(std::string_view(index).substr(digits, std::min<std::size_t>(5, mark - digits))));
    VBGENIN::DECODE_4(e.address, std::string_view(index).substr(mark + 1, 4));
    e.flag = static_cast<unsigned char>(index[mark + 5]);
    e.end = mark + 6;
    if (e.end < index.size() && index[e.end] != kEntryEnd) e.end = index.find(kEntryEnd, mark + 6);
    if (e.end == std::string::npos) e.end = index.size();
    return true;
}

std::string keyOf(const std::string& name)
{
    return std::string(1, kEntryEnd) + name + "\\";
}

std::string exactKeyOf(const std::string& name, std::int32_t version)
{
    return keyOf(name) + std::to_string(version) + kAddressMark;
}

// The most recently written entry of a name.
bool lastEntryOf(const std::string& index, const std::string& name, Entry& e)
{
    const std::size_t at = index.rfind(keyOf(name));
    return at != std::string::npos && parseEntry(index, at, name.size(), e);
}

bool exactEntryOf(const std::string& index, const std::string& name, std::int32_t version, Entry& e)
{
    const std::size_t at = index.find(exactKeyOf(name, version));
    return at != std::string::npos && parseEntry(index, at, name.size(), e);
}

// Every entry of a name by version (the first entry of a number found, as an
// exact search finds it).
std::map<std::int32_t, Entry> entriesOf(const std::string& index, const std::string& name)
{
    std::map<std::int32_t, Entry> out;
    const std::string key = keyOf(name);
    for (std::size_t at = index.find(key); at != std::string::npos; at = index.find(key, at + 1)) {
        Entry e;
        if (parseEntry(index, at, name.size(), e)) out.emplace(e.version, e);
    }
    return out;
}

void removeEntry(std::string& index, const Entry& e)
{
    index.erase(e.at, e.end - e.at);
}

// The index with (name, version) entered at `address`; the oldest versions
// of the name give way when the index would outgrow its room.
std::string indexWithEntry(std::string index, const std::string& name, std::int32_t version, std::int32_t address,
                           std::int32_t flag, bool dropAllOfName, bool dropOnlyZero)
{
    if (index.empty()) index = std::string(1, kEntryEnd);
    Entry e;
    if (exactEntryOf(index, name, version, e)) removeEntry(index, e);
    if (version == 0) {
        if (dropAllOfName) {
            for (std::size_t guard = index.size(); guard > 0 && lastEntryOf(index, name, e); --guard)
                removeEntry(index, e);
        } else if (dropOnlyZero && exactEntryOf(index, name, 0, e)) {
            removeEntry(index, e);
        }
    }
    std::string packed;
    VBGENIN::ENCODE_4(address, packed);
    const std::string entry = name + "\\" + std::to_string(version) + kAddressMark + packed.substr(0, 4) +
                              static_cast<char>(flag == 1 ? 1 : 0) + kEntryEnd;
    while (index.size() + entry.size() > static_cast<std::size_t>(kIndexRoom)) {
        const std::size_t oldest = index.find(keyOf(name));
        if (oldest == std::string::npos || !parseEntry(index, oldest, name.size(), e))
            vb::raise(61,
                      "The temporary frame file has no room left in its index for another version of \"" + name +
                          "\"; store the frames of the set and open them again",
                      "vb_grsup");
        removeEntry(index, e);
    }
    return index + entry;
}

// Opens and checks the file for a store; returns the port.
std::int32_t openForStore(std::int32_t requested)
{
    const std::int32_t port = resolvePort(requested);
    for (int pass = 0; pass < 2; ++pass) {
        if (NEW_UTILS::FILE_LENGTH(port) < kMinValidLength) writeFreshIndex(port);
        if (!indexLooksDamaged(port)) return port;
        writeFreshIndex(port);   // not an index: the file starts again
    }
    return port;
}

// Where the next record goes.
std::int32_t nextAddress(std::int32_t port, std::size_t recordBytes)
{
    const std::int64_t address = std::max<std::int64_t>(NEW_UTILS::FILE_LENGTH(port), kFirstRecord);
    if (address + static_cast<std::int64_t>(recordBytes) > INT32_MAX)
        vb::raise(61, "The temporary frame file has reached its largest size", "vb_grsup");
    return static_cast<std::int32_t>(address);
}

std::int32_t chosenVersion(const std::string& index, const std::string& name, std::int32_t requested)
{
    std::int32_t version = requested;
    if (version < 0) {
        Entry last;
        version = lastEntryOf(index, name, last) ? std::abs(last.version) + 1 : 0;
    }
    if (version > kMaxVersionNumber)
        vb::raise(6, "\"" + name + "\" has reached the largest version number of the temporary frame file", "vb_grsup");
    return version;
}

void writeHeader(std::int32_t port, std::int32_t address, std::int32_t dataSize)
{
    VBREWRDA::PUT_LONG(port, address, dataSize);
    VBREWRDA::PUT_INTEGER(port, -1, frame_state::StickCount());
    VBREWRDA::PUT_INTEGER(port, -1, frame_state::StickAttributeCount);
    VBREWRDA::PUT_INTEGER(port, -1, 0);
}

// Enters (name, version) and writes either a header (a record its caller
// writes itself) or a whole record.
struct Placed {
    std::int32_t port = 0;
    std::int32_t version = 0;
    std::int32_t address = 0;
};

Placed placeEntry(std::int32_t requestedPort, const std::string& name, std::int32_t requestedVersion, std::int32_t flag,
                  bool restoreForm, const std::string* record, std::int32_t headerSize)
{
    checkName(name);
    Placed p;
    if (restoreForm) {
        p.port = resolvePort(requestedPort);
        if (NEW_UTILS::FILE_LENGTH(p.port) == 0 || indexLooksDamaged(p.port)) writeFreshIndex(p.port);
    } else {
        p.port = openForStore(requestedPort);
    }
    const std::string index = readIndexText(p.port);
    p.version = chosenVersion(index, name, requestedVersion);
    p.address = nextAddress(p.port, record ? record->size() : kHeaderBytes);
    const std::string updated = indexWithEntry(index, name, p.version, p.address, flag, !restoreForm, restoreForm);
    if (record) {
        // The record first, then the entry that names it: an interrupted
        // store leaves the previous index whole.
        VBREWRDA::PUT_TEXT_VALUE(p.port, p.address, *record);
        writeIndex(p.port, updated);
    } else {
        writeIndex(p.port, updated);
        writeHeader(p.port, p.address, headerSize);
    }
    return p;
}

// Finds a version; false when it is missing.
bool findVersion(std::int32_t port, const std::string& name, std::int32_t& version, std::int32_t reconfigured,
                 Entry& found)
{
    const std::string index = readIndexText(port);
    if (version < 0) {
        Entry last;
        if (!lastEntryOf(index, name, last)) {
            version = 0;
            return false;
        }
        // Most recalls take the latest version itself: one search of the index.
        Entry latest;
        if (last.version >= 0 && exactEntryOf(index, name, last.version, latest) &&
            (reconfigured != 1 || latest.flag == 1)) {
            version = last.version;
            found = latest;
            return true;
        }
        const std::map<std::int32_t, Entry> all = entriesOf(index, name);
        for (auto it = all.upper_bound(last.version); it != all.begin();) {
            --it;
            if (it->first < 0) break;
            if (reconfigured == 1 && it->second.flag != 1) continue;
            version = it->first;
            found = it->second;
            return true;
        }
        return false;
    }
    return exactEntryOf(index, name, version, found);
}

// Reads the record size at an entry's address, checked against the file.
std::int32_t checkedRecordSize(std::int32_t port, const Entry& e)
{
    const std::int64_t length = NEW_UTILS::FILE_LENGTH(port);
    if (e.address < kFirstRecord || static_cast<std::int64_t>(e.address) + kHeaderBytes > length)
        damaged("version " + std::to_string(e.version) + " points outside the file");
    std::int32_t size = 0;
    VBREWRDA::GET_LONG(port, e.address, size);
    if (size != 0 && (size < kHeaderBytes || static_cast<std::int64_t>(e.address) + size > length))
        damaged("the record of version " + std::to_string(e.version) + " does not fit in the file");
    return size;
}

std::string readBytes(std::int32_t port, std::int32_t address, std::int32_t size)
{
    std::string bytes(static_cast<std::size_t>(size), '\0');
    VBREWRDA::GET_TEXT(port, address, bytes);
    return bytes;
}

std::int16_t integerAt(const std::string& b, std::size_t off)
{
    std::int16_t v;
    std::memcpy(&v, b.data() + off, 2);
    return v;
}

}   // namespace

FrameTmpFile& frameTmpFile()
{
    static FrameTmpFile f;
    return f;
}

void SET_UP_TO_MERGE_FRAME_DATA(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& FR_PORT,
                                std::int32_t DATA_SIZE, std::int32_t BV_RECONFIGED, const std::string& FRM_NAME_)
{
    Restore<std::int32_t> keepFlag(frame_state::ReconfiguredFlag);
    frame_state::ReconfiguredFlag = BV_RECONFIGED;
    const Placed p = placeEntry(FR_PORT, nameOf(FRM_NAME_), X_COUNT, BV_RECONFIGED, false, nullptr, DATA_SIZE);
    X_COUNT = p.version;
    Address = p.address;
    FR_PORT = p.port;
}

void TEMP_restore_STORE_FRAME(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& OR_FRM_PORT,
                              std::int32_t DATA_SIZE, std::int32_t RECONFIGED)
{
    Restore<std::int32_t> keepFlag(frame_state::ReconfiguredFlag);
    frame_state::ReconfiguredFlag = RECONFIGED;
    const Placed p = placeEntry(OR_FRM_PORT, upperKeepingMarkers(frame_state::CurrentFrameName), X_COUNT, RECONFIGED,
                                true, nullptr, DATA_SIZE);
    X_COUNT = p.version;
    Address = p.address;
    OR_FRM_PORT = p.port;
}

void RECALL_FRAME_address(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& DATA_SIZE,
                          std::int32_t& FRAME_PORT, std::int32_t RECONFIGED, const std::string& FRM_NAME_)
{
    const std::string name = nameOf(FRM_NAME_);
    const std::int32_t port = resolvePort(FRAME_PORT);
    FRAME_PORT = port;
    if (NEW_UTILS::FILE_LENGTH(port) == 0) {
        VBREWRDA::PUT_LONG(port, 0, 0);
        FRAME_PORT = -port;
        return;
    }
    Entry e;
    if (NEW_UTILS::FILE_LENGTH(port) < 4 || indexLooksDamaged(port) ||
        !findVersion(port, name, X_COUNT, RECONFIGED, e)) {
        FRAME_PORT = -port;
        return;
    }
    DATA_SIZE = checkedRecordSize(port, e);
    Address = e.address;
    VBREWRDA::GET_LONG(port, e.address, DATA_SIZE);   // leaves the position after the size
}

std::int32_t TEMP_STORE_FRAME(std::int32_t X_COUNT, std::int32_t BV_RECONFIGED, const std::string& BV_FRM_NAME_)
{
    FrameTmpFile& f = frameTmpFile();
    Restore<std::int32_t> keepFlag(frame_state::ReconfiguredFlag);
    Restore<std::string> keepName(f.frameName);
    frame_state::ReconfiguredFlag = BV_RECONFIGED;
    f.frameName = BV_FRM_NAME_.empty() ? frame_state::CurrentFrameName : BV_FRM_NAME_;
    frame_state::StickRecordWidth = std::max<std::int32_t>(20, frame_state::StickRecordWidth);
    const std::string record = FrameRecordBytes();
    const Placed p = placeEntry(f.port, vb::UCase(f.frameName), X_COUNT, BV_RECONFIGED, false, &record, 0);
    f.port = p.port;
    f.address = p.address;
    f.dataSize = static_cast<std::int32_t>(record.size());
    f.lastVersion = p.version;
    return p.version;
}

bool TEMP_RECALL_FRAME(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& DATA_SIZE,
                       std::int32_t BV_RECONFIGED, std::int32_t FR_PORT, const std::string& BV_FRM_NAME_)
{
    using namespace frame_state;
    FrameTmpFile& f = frameTmpFile();
    Restore<std::int32_t> keepFlag(ReconfiguredFlag);
    Restore<std::string> keepName(f.frameName);
    ReconfiguredFlag = BV_RECONFIGED;
    f.frameName = BV_FRM_NAME_.empty() ? CurrentFrameName : BV_FRM_NAME_;
    if (FR_PORT != 0) f.port = FR_PORT;

    std::int32_t version = X_COUNT, address = Address, size = DATA_SIZE, port = f.port;
    RECALL_FRAME_address(version, address, size, port, BV_RECONFIGED, f.frameName);
    f.port = port < 0 ? -port : port;
    if (port < 0) return false;

    std::string record;
    if (size == 0) {
        // A header alone: the tables are sized for its sticks and left empty.
        record = readBytes(f.port, address, kHeaderBytes);
        const std::int16_t n = integerAt(record, 4), a = integerAt(record, 6);
        if (n < 0 || a < 0 || a > StickAttributeCount) damaged("the header of version " + std::to_string(version));
        SizeStickArrays(std::max(static_cast<long>(n) + 100, StickCapacity()));
    } else {
        record = readBytes(f.port, address, size);
        CheckFrameRecord(record);   // a damaged record stops here, the frame untouched
        VBGEOUT1::CLEAR_FRAME_WORK_DATA(0);
        ApplyFrameRecord(record);
    }
    X_COUNT = version;
    Address = address;
    DATA_SIZE = size;
    f.address = address;
    f.dataSize = size;
    f.lastVersion = version;
    return true;
}

void PUT_IT(std::int32_t PORT, const std::string& STRING_)
{
    VBREWRDA::PUT_LONG(PORT, -1, static_cast<std::int32_t>(STRING_.size()));
    if (!STRING_.empty()) VBREWRDA::PUT_TEXT_VALUE(PORT, -1, STRING_);
}

void SET_FRAME_PORT(std::int32_t port)
{
    frameTmpFile().port = port;
}

void CLOSE_FRAME_PORT()
{
    FrameTmpFile& f = frameTmpFile();
    if (f.port != 0 && !NEW_UTILS::FILE_NAME_OF(f.port).empty()) {
        NEW_UTILS::SET_FILE_LENGTH(f.port, 0);
        NEW_UTILS::CLOSE_FILE_NUMBER(f.port);
    }
    f.port = 0;
}

std::int32_t StoreVersionRecord(const std::string& frameName, const std::string& record)
{
    FrameTmpFile& f = frameTmpFile();
    const Placed p = placeEntry(f.port, nameOf(frameName), -1, 0, false, &record, 0);
    f.port = p.port;
    f.address = p.address;
    f.dataSize = static_cast<std::int32_t>(record.size());
    f.lastVersion = p.version;
    return p.version;
}

std::string VersionRecord(const std::string& frameName, std::int32_t version)
{
    FrameTmpFile& f = frameTmpFile();
    std::int32_t v = version, address = 0, size = 0, port = f.port;
    RECALL_FRAME_address(v, address, size, port, 0, frameName);
    f.port = port < 0 ? -port : port;
    if (port < 0 || size == 0) return {};
    return readBytes(f.port, address, size);
}

std::string LatestVersionRecord(const std::string& frameName)
{
    return VersionRecord(frameName, -1);
}

std::string FrameTmpIndex()
{
    FrameTmpFile& f = frameTmpFile();
    f.port = resolvePort(f.port);
    return readIndexText(f.port);
}

void ClearVersions()
{
    FrameTmpFile& f = frameTmpFile();
    try {
        NEW_UTILS::KILL_FILE_BY_NAME(kFileName);
    } catch (const vb::Error&) {
        // No file: nothing stored.
    }
    f = FrameTmpFile{};
}

}   // namespace vb_grsup
