// The graphics editor's logic: the engine start-up chain that every frame
// creation and display runs before the engine is used.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace GRAPHICSFR1 {

// False: the next PROLOGUE_CALL runs the full start-up sequence.
inline bool bFIRST_ACTIVATE = false;

// Per-panel and per-opening sizes of a window, 0..max(10, panels * rows);
// re-created empty at every PROLOGUE_CALL.
inline vb::Array<double> WindowPanelSizes;
inline vb::Array<double> WindowOpeningSizes;
// The editor's three lists of whole numbers, 0..100, re-created at the end of
// the sequence.
inline vb::Array<std::int32_t> EditorList1;
inline vb::Array<std::int32_t> EditorList2;
inline vb::Array<std::int32_t> EditorList3;

// Runs the start-ups of the engine components in their fixed order when
// bFIRST_ACTIVATE is false, then sets it.  A failure leaves bFIRST_ACTIVATE
// false, so the next call runs the sequence again.
void PROLOGUE_CALL();

// Clears bFIRST_ACTIVATE and runs the sequence: a fresh engine.
void StartEngine();

}   // namespace GRAPHICSFR1
