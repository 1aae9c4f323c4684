#include "platform/files/files.h"

#include "platform/vb/vb.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

// File names are handled as the bytes they are: no conversion between the
// program's texts and the file system, so a name written is the name found.

namespace files {

namespace fs = std::filesystem;

namespace {

std::string g_dataDir;
bool g_dataDirChosen = false;

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::vector<std::string> splitComponents(std::string_view path)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (isSeparator(c)) {
            if (!cur.empty()) parts.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) parts.push_back(std::move(cur));
    return parts;
}

// An absolute folder without a trailing separator.
std::string normalizedFolder(const std::string& dir)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec);
    if (ec) p = fs::path(dir);
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The entry of folder whose name equals name ignoring case: the exact
// spelling when it exists, else the first match in byte order, else empty.
std::string matchEntry(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder / name, ec))) return name;
    std::string best;
    fs::directory_iterator it(folder, ec), end;
    if (ec) return {};
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string entry = it->path().filename().string();
        if (vb::equalsNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best;
}

// Follows components from start, matching each one against what exists.
fs::path walk(fs::path cur, const std::vector<std::string>& parts)
{
    bool existing = true;   // once a component is missing, nothing below it exists
    for (const std::string& part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            if (cur.has_relative_path()) cur = cur.parent_path();
            continue;
        }
        if (existing) {
            const std::string found = matchEntry(cur, part);
            if (!found.empty()) {
                cur /= found;
                continue;
            }
            existing = false;
        }
        cur /= part;
    }
    return cur;
}

}   // namespace

void setDataDir(const std::string& dir)
{
    g_dataDir = normalizedFolder(dir);
    g_dataDirChosen = true;
}

const std::string& dataDir()
{
    if (!g_dataDirChosen) setDataDir(chooseDataDir({}));
    return g_dataDir;
}

std::string chooseDataDir(const std::string& commandLineValue)
{
    if (!commandLineValue.empty()) return normalizedFolder(commandLineValue);
    if (const char* env = std::getenv("EQUARRO_DATA"); env && *env) return normalizedFolder(env);
    // The generic location needs no application object; it honours
    // XDG_DATA_HOME and falls back to ~/.local/share.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        const char* home = std::getenv("HOME");
        base = QFile::decodeName(home ? home : ".") + QStringLiteral("/.local/share");
    }
    return normalizedFolder(QFile::encodeName(base).toStdString() + "/eQuarro");
}

std::string resolve(std::string_view path, const std::string& base)
{
    const std::vector<std::string> parts = splitComponents(path);
    fs::path start;
    if (!path.empty() && path.front() == '/') {
        start = "/";
    } else {
        const std::string folder = normalizedFolder(base.empty() ? dataDir() : base);
        start = walk("/", splitComponents(folder));
    }
    std::string out = walk(start, parts).string();
    if (!path.empty() && isSeparator(path.back()) && (out.empty() || out.back() != '/')) out.push_back('/');
    return out;
}

bool isSafeName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::string insideFolder(const std::string& folder, std::string_view name)
{
    if (!isSafeName(name)) {
        throw vb::Error(vb::ErrBadFileName,
                        "Bad file name: \"" + std::string(name) +
                            "\" must be a plain name inside its folder (no \"\\\", \"/\", \":\" or \"..\")",
                        "files");
    }
    return resolve(name, folder);
}

bool exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(resolve(path), ec);
}

bool isDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(resolve(path), ec);
}

bool makeDirs(const std::string& path)
{
    const std::string p = resolve(path);
    std::error_code ec;
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

}   // namespace files
