#include "common/NEW_UTILS.h"

#include "common/Module1_utils.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

namespace NEW_UTILS {

namespace fs = std::filesystem;

namespace {

const char kField = '\xFA';
const char kEnd = '\xFF';
constexpr std::int32_t kMaxFileNumber = 255;

std::string g_registry;
std::map<std::int32_t, std::unique_ptr<OpenFile>> g_files;

std::string entryOf(const std::string& name, std::int32_t number)
{
    return name + "=" + kField + std::to_string(number) + kField + kEnd;
}

// The number registered for name (the whole name of an entry, case included); 0 for none.
std::int32_t numberOfName(const std::string& name)
{
    std::size_t begin = 0;
    while (begin < g_registry.size()) {
        std::size_t end = g_registry.find(kEnd, begin);
        if (end == std::string::npos) end = g_registry.size();
        std::string entry = g_registry.substr(begin, end - begin + 1);
        std::size_t eq = entry.find('=');
        if (eq != std::string::npos && entry.compare(0, eq, name) == 0 && eq == name.size()) {
            std::int32_t n = 2;
            return vb::CLng(vb::Val(Module1::GetNthField(entry, n, std::string(1, kField))));
        }
        begin = end + 1;
    }
    return 0;
}

// The entry of a number: [begin, end) in the registry; false when there is none.
bool findEntryOfNumber(std::int32_t number, std::size_t& begin, std::size_t& end)
{
    // Built by appending: GCC 12 at -O3 reports a false overlapping copy (-Wrestrict)
    // for the chain of operator+ on a one-character string and a temporary.
    std::string tail(1, kField);
    tail += std::to_string(number);
    tail += kField;
    tail += kEnd;
    std::size_t hit = number < 0 ? std::string::npos : g_registry.find(tail);
    if (hit == std::string::npos) return false;
    std::size_t prev = hit == 0 ? std::string::npos : g_registry.rfind(kEnd, hit - 1);
    begin = prev == std::string::npos ? 0 : prev + 1;
    end = hit + tail.size();
    return true;
}

// A path from the program's own texts: ".." never takes it out of its folder.
std::string checkedPath(const std::string& path)
{
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t sep = path.find_first_of("\\/", from);
        std::string part = path.substr(from, sep == std::string::npos ? std::string::npos : sep - from);
        if (part == "..") vb::raise(52, "Bad file name: \"" + path + "\" leaves its folder", "NEW_UTILS");
        if (sep == std::string::npos) break;
        from = sep + 1;
    }
    return files::resolve(path);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Where a name is opened: the folder argument followed by the name, else the
// name itself when it carries a folder, else the data folder followed by it.
std::string openingPath(const std::string& name, const std::string& folder)
{
    if (!folder.empty()) return checkedPath(folder + name);
    if (contains(name, gbl::DefaultDataFolder) || contains(name, "A:") || contains(name, "\\"))
        return checkedPath(name);
    return checkedPath(gbl::DefaultDataFolder + name);
}

// Where a name is deleted or emptied.
std::string deletingPath(const std::string& name)
{
    if (contains(name, "\\")) return checkedPath(name);
    return checkedPath(gbl::DefaultDataFolder + name);
}

std::int32_t freeNumber()
{
    for (std::int32_t n = 1; n <= kMaxFileNumber; ++n)
        if (!g_files.count(n)) return n;
    vb::raise(67, {}, "NEW_UTILS");
}

// Opens path for byte access under number; a missing file is created empty.
void openAt(const std::string& path, std::int32_t number)
{
    if (g_files.count(number)) vb::raise(vb::ErrFileAlreadyOpen, {}, "NEW_UTILS");
    std::error_code ec;
    const fs::path p(path);
    if (p.has_parent_path() && !fs::is_directory(p.parent_path(), ec)) vb::raise(vb::ErrPathNotFound, {}, "NEW_UTILS");
    if (fs::is_directory(p, ec)) vb::raise(75, {}, "NEW_UTILS");
    if (!fs::exists(p, ec)) {
        std::ofstream create(path, std::ios::binary | std::ios::app);
        if (!create) vb::raise(75, {}, "NEW_UTILS");
    }
    auto f = std::make_unique<OpenFile>();
    f->stream.open(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!f->stream.is_open()) {
        // A file the user may read but not write (an installed edition file, a
        // read-only folder) is opened for reading: only a write to it fails.
        f->stream.clear();
        f->stream.open(path, std::ios::binary | std::ios::in);
        if (!f->stream.is_open()) vb::raise(75, {}, "NEW_UTILS");
        f->readOnly = true;
    }
    f->path = path;
    g_files[number] = std::move(f);
}

}   // namespace

const std::string& OpenFileRegistry()
{
    return g_registry;
}

OpenFile& openFile(std::int32_t fileNumber)
{
    auto it = g_files.find(fileNumber);
    if (it == g_files.end()) vb::raise(52, {}, "NEW_UTILS");
    return *it->second;
}

bool isOpen(std::int32_t fileNumber)
{
    return g_files.count(fileNumber) != 0;
}

void closeFile(std::int32_t fileNumber)
{
    g_files.erase(fileNumber);
}

void closeAllFiles()
{
    g_files.clear();
    g_registry.clear();
}

void OPEN_FILE_BY_NAME(const std::string& name, std::int32_t& fileNumber, const std::string& folder)
{
    if (name.empty()) return;
    const std::int32_t registered = numberOfName(name);
    if (registered != 0) {
        if (fileNumber == 0) {
            fileNumber = registered;
            return;
        }
        if (fileNumber == registered) return;
    }
    const std::string path = openingPath(name, folder);
    const std::int32_t number = fileNumber < 1 ? freeNumber() : fileNumber;
    openAt(path, number);
    fileNumber = number;
    Module1::AppendText(g_registry, entryOf(name, number));
}

std::string FILE_NAME_OF(std::int32_t fileNumber)
{
    std::size_t begin = 0, end = 0;
    if (!findEntryOfNumber(fileNumber, begin, end)) return {};
    const std::string entry = g_registry.substr(begin, end - begin);
    return vb::RTrim(entry.substr(0, entry.find('=')));
}

void CLOSE_FILE_NUMBER(std::int32_t fileNumber)
{
    std::size_t begin = 0, end = 0;
    if (!findEntryOfNumber(fileNumber, begin, end)) return;
    closeFile(fileNumber);
    g_registry.erase(begin, end - begin);
}

void KILL_FILE_BY_NAME(const std::string& name)
{
    try {
        const std::int32_t n = numberOfName(name);
        if (n != 0) CLOSE_FILE_NUMBER(n);
    } catch (...) {
        // The deletion follows whatever happened to the registered file.
    }
    const std::string path = deletingPath(name);
    std::error_code ec;
    if (!fs::exists(path, ec)) vb::raise(vb::ErrFileNotFound, {}, "NEW_UTILS");
    if (!fs::remove(path, ec) || ec) vb::raise(75, {}, "NEW_UTILS");
}

std::int32_t FILE_LENGTH(std::int32_t fileNumber)
{
    OpenFile& f = openFile(fileNumber);
    f.stream.flush();
    std::error_code ec;
    const auto size = fs::file_size(f.path, ec);
    if (ec) vb::raise(75, {}, "NEW_UTILS");
    return static_cast<std::int32_t>(size);
}

std::int32_t FILE_POSITION(std::int32_t fileNumber)
{
    return static_cast<std::int32_t>(openFile(fileNumber).last);
}

void SET_FILE_LENGTH(std::int32_t fileNumber, std::int32_t length)
{
    if (fileNumber == 0) return;
    const std::int32_t current = FILE_LENGTH(fileNumber);
    OpenFile& f = openFile(fileNumber);
    if (current < length) {
        f.stream.clear();
        f.stream.seekp(current);
        const std::string zeros(static_cast<std::size_t>(length - current), '\0');
        f.stream.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        f.stream.flush();
        if (!f.stream) vb::raise(57, {}, "NEW_UTILS");
        f.last = length;
        return;
    }
    // Shorter (or emptied): rewrite the file with its first bytes under the
    // same number.  The file is remade where it was opened, so that a file
    // opened in another folder is never confused with a namesake in the data folder.
    const std::string path = f.path;
    std::string kept;
    if (length > 0) {
        kept.resize(static_cast<std::size_t>(length));
        f.stream.clear();
        f.stream.seekg(0);
        f.stream.read(kept.data(), length);
        if (f.stream.gcount() != length) vb::raise(62, {}, "NEW_UTILS");
    }
    closeFile(fileNumber);
    std::error_code ec;
    fs::remove(path, ec);
    openAt(path, fileNumber);
    if (!kept.empty()) {
        OpenFile& g = openFile(fileNumber);
        g.stream.write(kept.data(), static_cast<std::streamsize>(kept.size()));
        g.stream.flush();
        g.last = length;
    }
}

void LIST_OPEN_FILES() {}

}   // namespace NEW_UTILS
