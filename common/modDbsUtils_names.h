// Small shared functions of the database utilities module: the check of a
// typed name, a letters-only test, picture header probing, file lists, the
// drive check, file names of paths, file copy, rounding a count up and a
// wait that keeps the windows alive.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <functional>
#include <string>

namespace modDbsUtils {

// False (after a warning naming the first forbidden character) when the name
// holds one of ` : ' * < > . ? / \ | [ ] "; the second form allows ":".
bool IsValidName(const std::string& name);
bool IsValidNameWithColon(const std::string& name);
// True when every character other than a blank is a letter A..Z in either case.
bool IsLettersOnly(const std::string& text);

// Picture kind: 0 not recognised, 1 GIF, 2 JPEG, 3 PNG, 4 BMP.
void GetImageInfo(const std::string& path, std::int32_t& width, std::int32_t& height, std::uint8_t& bitsPerPixel,
                  std::int32_t& kind);
// The same probe over a file's first bytes (shorter headers count as padded with zeros).
void imageInfoFromHeader(const std::string& header, std::int32_t& width, std::int32_t& height,
                         std::uint8_t& bitsPerPixel, std::int32_t& kind);
std::int32_t WordFromBytes(std::uint8_t low, std::uint8_t high);

// The names (no folder) of the plain files matching a pattern such as
// "...\Export\*.csv", as a list indexed 1..n (upper bound 0 when none).
vb::Array<std::string> GetFileList(const std::string& pattern, std::int32_t attributes);
// Windows-style wildcard match ("*", "?"), ignoring case.
bool matchesPattern(const std::string& name, const std::string& pattern);

// True when the drive (folder) of the path is ready; asks the user to retry
// or cancel otherwise.
bool CheckDriveReady(const std::string& path);
// How readiness is asked; the default checks that the path's folder exists.
void setDriveReadyProbe(std::function<bool(const std::string& path)> probe);

std::string GetFileNameFromPath(const std::string& path);
// Copies source to destination (into it when it is a folder), overwriting
// without questions; false when the copy fails.
bool APIFileCopy2(const std::string& source, const std::string& destination, const std::string& progressTitle);
std::int32_t RoundUpCount(double value);

// Waits the seconds by the time of day, letting window events run; a wait
// that passes midnight runs its full length again from midnight.
void WaitSeconds(double seconds);
// The time of day in seconds used by WaitSeconds (tests replace it).
void setTimeOfDaySource(std::function<float()> source);

}   // namespace modDbsUtils
