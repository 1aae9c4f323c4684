// Frame support: the stored version record of a frame (the form the
// temporary frame file keeps, and the FrameData column of a Frames row) and
// the store of the current frames' versions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vb_grsup {

// ---- the version record ---------------------------------------------------------

// The whole frame state as one version record: header (size, stick count,
// attribute bound, last outline slot of the first block), the outline and
// attribute blocks, then the frame's lists and scalars, little-endian.
std::string FrameRecordBytes();

// Reads a version record back into the frame state.  The record is checked
// against its own sizes and counts first: a damaged one raises vb::Error 5
// and leaves the frame state exactly as it was.
void ReadFrameRecord(std::string_view record);

// A record followed by its length as a 4-character packed number (the
// FrameData form), and that form taken apart again (vb::Error 5 when the
// length does not match).
std::string WithPackedLength(const std::string& record);
std::string_view WithoutPackedLength(std::string_view stored);

// ---- new sticks -------------------------------------------------------------------
// The level of a new stick of the function (its name) under the frame's
// design style (door jambs of a door at level 0); sets MaxStickLevel (0 for
// style 1, else 1).  Panel and row are not used.
std::int32_t THE_LEVEL_OF(const std::string& function, std::int32_t panel, std::int32_t row, std::int32_t doorId);

// ---- versions of the current frames ---------------------------------------------------

// Stores the frame state as the newest version of the frame (names compare
// upper-cased); returns the version number.  The store keeps the newest
// kMaxVersions versions of each frame.
constexpr int kMaxVersions = 200;
std::int32_t TEMP_STORE_FRAME(const std::string& frameName, std::int32_t reconfiguredFlag);
// Stores a given record as the newest version without reading it into the frame state.
std::int32_t StoreVersionRecord(const std::string& frameName, std::string record);
// The newest version record of the frame; "" when it has none.
std::string LatestVersionRecord(const std::string& frameName);
// Reads the newest version of the frame into the frame state; false when it has none.
bool TEMP_RECALL_FRAME(const std::string& frameName);
// Forgets every stored version (a new editing session).
void ClearVersions();

}   // namespace vb_grsup
