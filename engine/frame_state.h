// The shared state of the frame being edited: stick outline arrays, the
// per-stick attribute table, the frame scalars and the frame's lists.  One
// instance each for the whole program; the frame builder sizes the arrays and
// every engine component reads and writes them.  Kept header-only so that the
// catalog part data, which the engine sits on, can read it too.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace frame_state {

// Stick outlines, (stick, slot).  Slot 0 of a row of StickOutlineX holds the
// stick's part: an item address up to 10,000, else left * 10000 + right for a
// stick carrying two parts.  Slot 0 of StickOutlineY holds the stick's
// back-member finish id.  Slots 98/99: smallest/largest coordinate; slot 100
// of StickOutlineX: the outline point count.
inline vb::Array<std::int32_t> StickOutlineX;
inline vb::Array<std::int32_t> StickOutlineY;
inline vb::Array<std::int32_t> StickOutlineZ;

// Per-stick attributes, (stick, attribute column).
inline vb::Array<std::int32_t> StickAttributeTable;
inline std::int32_t StickAttributeCount = 43;
// Attribute column numbers (set at start-up with the part-function codes).
inline std::int32_t STK_PANEL = 1;
inline std::int32_t STK_ROW = 2;
inline std::int32_t STK_ORIENT = 4;
inline std::int32_t STK_NL = 8;   // points of the stick's left end
inline std::int32_t STK_NR = 9;   // points of the stick's right end

// Orientation codes.
inline std::int32_t OrientHorizontal = 0;
inline std::int32_t OrientVertical = 1;

// The stick records of the current frame: one record of StickRecordWidth
// characters per stick slot, the record of stick k from position
// (k - 1) * StickRecordWidth + 1; a chr(252) level marker at offset 7 is
// followed by the level and the orientation code.
inline std::string StickRecordString;
inline std::int32_t StickRecordWidth = 20;

// Frame scalars decoded from the frame property string.
inline std::int32_t FramePanels = 0;

// Assembly data of the parts the current frame uses: entries of the part's
// item address as a two-character packed number, chr(252), its assembly data
// and chr(254), each entry opened by chr(254).
inline std::string FrameAssemblyList;

// Face-modification commands of the frame, each followed by chr(255),
// fields separated by "\" ("NEW COLOR\4\<stick>\<colour>\" for a face colour).
inline std::string FaceModificationList;

// Door data of the frame being edited (entries: panel, row, two-character
// record length, door record) and its door fabrication text, same layout.
inline std::string CurrentDoorData;
inline std::string CurrentDoorFabData;

// Sizes the stick arrays for sticks 0..sticks and slots 0..100, discarding
// their contents.
inline void SizeStickArrays(long sticks)
{
    StickOutlineX.ReDim({{0, sticks}, {0, 100}});
    StickOutlineY.ReDim({{0, sticks}, {0, 100}});
    StickOutlineZ.ReDim({{0, sticks}, {0, 100}});
    StickAttributeTable.ReDim({{0, sticks}, {0, StickAttributeCount}});
}

}  // namespace frame_state
