#include "common/modDbsUtils_names.h"

#include "common/modGblProcs.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace modDbsUtils {

namespace fs = std::filesystem;

namespace {

const std::string kForbidden = std::string("`:'*<>.?/\\|[]") + '"';

bool checkName(const std::string& name, bool colonAllowed)
{
    for (char c : kForbidden) {
        if (colonAllowed && c == ':') continue;
        if (name.find(c) == std::string::npos) continue;
        ui::MsgBox(std::string(1, c) + "  is not a valid character.  Please use a name without this character.",
                   ui::vbExclamation | ui::vbOKOnly);
        return false;
    }
    return true;
}

std::function<bool(const std::string&)> g_driveProbe;
std::function<float()> g_timeOfDay;

float timeOfDay()
{
    if (g_timeOfDay) return g_timeOfDay();
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

// The folder part of a path (up to its last separator), or the path itself.
std::string folderOf(const std::string& path)
{
    std::size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(0, sep + 1);
}

bool defaultDriveReady(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(files::resolve(folderOf(path)), ec);
}

}   // namespace

bool IsValidName(const std::string& name)
{
    return checkName(name, false);
}
bool IsValidNameWithColon(const std::string& name)
{
    return checkName(name, true);
}

bool IsLettersOnly(const std::string& text)
{
    for (unsigned char c : text) {
        if (c == ' ') continue;
        unsigned char u = vb::upperChar(c);
        if (u < 65 || u > 90) return false;
    }
    return true;
}

std::int32_t WordFromBytes(std::uint8_t low, std::uint8_t high)
{
    return static_cast<std::int32_t>(high) * 256 + low;
}

void imageInfoFromHeader(const std::string& header, std::int32_t& width, std::int32_t& height,
                         std::uint8_t& bitsPerPixel, std::int32_t& kind)
{
    constexpr std::size_t kWindow = 65536;
    std::string b = header.substr(0, kWindow);
    b.resize(kWindow, '\0');
    auto at = [&](std::size_t i) -> std::uint8_t { return static_cast<std::uint8_t>(b[i]); };
    width = height = kind = 0;
    bitsPerPixel = 0;

    if (at(0) == 137 && at(1) == 80 && at(2) == 78) {
        kind = 3;
        width = WordFromBytes(at(19), at(18));
        height = WordFromBytes(at(23), at(22));
        const std::uint8_t depth = at(24);
        switch (at(25)) {
        case 0:
            bitsPerPixel = depth;
            break;
        case 2:
            bitsPerPixel = static_cast<std::uint8_t>(depth * 3);
            break;
        case 3:
            bitsPerPixel = 8;
            break;
        case 4:
            bitsPerPixel = static_cast<std::uint8_t>(depth * 2);
            break;
        case 6:
            bitsPerPixel = static_cast<std::uint8_t>(depth * 4);
            break;
        default:
            kind = 0;
            width = height = 0;
            bitsPerPixel = 0;
            break;
        }
    }
    if (at(0) == 71 && at(1) == 73 && at(2) == 70) {
        kind = 1;
        width = WordFromBytes(at(6), at(7));
        height = WordFromBytes(at(8), at(9));
        bitsPerPixel = static_cast<std::uint8_t>((at(10) & 7) + 1);
    }
    if (at(0) == 66 && at(1) == 77) {
        kind = 4;
        width = WordFromBytes(at(18), at(19));
        height = WordFromBytes(at(22), at(23));
        bitsPerPixel = at(28);
    }
    if (kind != 0) return;

    // JPEG: find the start-of-image marker, then walk the segments to a frame header.
    constexpr std::size_t kLimit = 65525;
    std::size_t p = 0;
    bool found = false;
    for (; p < kLimit; ++p) {
        if (at(p) == 255 && at(p + 1) == 216 && at(p + 2) == 255) {
            found = true;
            break;
        }
    }
    if (!found || p >= 65523) return;
    p += 2;
    while (p < kLimit) {
        if (at(p) != 255 || at(p + 1) == 255) {
            ++p;
            continue;
        }
        const std::uint8_t code = at(p + 1);
        const bool frame = (code >= 192 && code <= 195) || (code >= 197 && code <= 199) ||
                           (code >= 201 && code <= 203) || (code >= 205 && code <= 207);
        if (frame) {
            kind = 2;
            height = WordFromBytes(at(p + 6), at(p + 5));
            width = WordFromBytes(at(p + 8), at(p + 7));
            bitsPerPixel = static_cast<std::uint8_t>(at(p + 9) * 8);
            return;
        }
        p += 1 + static_cast<std::size_t>(WordFromBytes(at(p + 3), at(p + 2)));
    }
}

void GetImageInfo(const std::string& path, std::int32_t& width, std::int32_t& height, std::uint8_t& bitsPerPixel,
                  std::int32_t& kind)
{
    width = height = kind = 0;
    bitsPerPixel = 0;
    std::ifstream in(files::resolve(path), std::ios::binary);
    std::string header(65536, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    imageInfoFromHeader(header, width, height, bitsPerPixel, kind);
}

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    // "*.*" names every file, as the shell has it.
    if (pattern == "*.*" || pattern == "*") return true;
    const std::string n = vb::UCase(name), p = vb::UCase(pattern);
    std::size_t i = 0, j = 0, star = std::string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == '?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == '*') {
            star = j++;
            mark = i;
        } else if (star != std::string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == '*') ++j;
    return j == p.size();
}

vb::Array<std::string> GetFileList(const std::string& pattern, std::int32_t)
{
    const std::size_t sep = pattern.find_last_of("\\/");
    const std::string folder = sep == std::string::npos ? std::string() : pattern.substr(0, sep + 1);
    const std::string wild = sep == std::string::npos ? pattern : pattern.substr(sep + 1);
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(files::resolve(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (!it->is_regular_file(ec)) continue;
        if (matchesPattern(name, wild)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    vb::Array<std::string> list(1, static_cast<long>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) list(static_cast<long>(i + 1)) = names[i];
    return list;
}

void setDriveReadyProbe(std::function<bool(const std::string& path)> probe)
{
    g_driveProbe = std::move(probe);
}

bool CheckDriveReady(const std::string& path)
{
    // The user answers every round; the bound only keeps a scripted or stuck
    // answer from looping for ever.
    constexpr int kMaxRounds = 1000;
    int tries = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool ready = false;
        try {
            ready = g_driveProbe ? g_driveProbe(path) : defaultDriveReady(path);
        } catch (...) {
            ready = false;
        }
        if (ready) return true;
        const std::string drive = vb::UCase(path.substr(0, 2));
        const std::string message = drive == "A:" ? "Please insert a floppy disk in drive A:"
                                                  : "Drive " + drive + "  is not ready or disk is bad.";
        if (ui::MsgBox(message, ui::vbInformation | ui::vbOKCancel, "Drive Not Ready") == ui::vbCancel) return false;
        if (++tries == 3) {
            ui::MsgBox("Cannot detect disk.  Disk could be damaged.  Please try a different disk.", ui::vbOKOnly);
            tries = 0;
        }
    }
    return false;
}

std::string GetFileNameFromPath(const std::string& path)
{
    const std::size_t sep = path.rfind('\\');
    return vb::Trim(sep == std::string::npos ? path : path.substr(sep + 1));
}

bool APIFileCopy2(const std::string& source, const std::string& destination, const std::string&)
{
    try {
        const fs::path from = files::resolve(source);
        fs::path to = files::resolve(destination);
        std::error_code ec;
        if (fs::is_directory(to, ec)) to /= from.filename();
        return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmPrjOptimize: APIFileCopy2");
        return false;
    }
}

std::int32_t RoundUpCount(double value)
{
    if (value == 0) return 0;
    double r = std::nearbyint(value);
    if (r == 0) r = 1;
    if (value / r != 1 && r < value) r += 1;
    return vb::CLng(r);
}

void setTimeOfDaySource(std::function<float()> source)
{
    g_timeOfDay = std::move(source);
}

void WaitSeconds(double seconds)
{
    float start = timeOfDay();
    for (float now = start; now < start + static_cast<float>(seconds); now = timeOfDay()) {
        if (now < start) start = now;   // midnight passed: the wait starts again
        ui::pumpEvents();
    }
}

}   // namespace modDbsUtils
