// The frame builder: its start-up and the frame property string.
#pragma once

namespace vb_gr {

// Sizes the stick tables (sticks 0..100, every attribute column) and sets the
// stick record width.
void prologue_VB_GR();

// Rebuilds FramePropertyString from the frame globals (characters outside the
// fields the globals hold are kept).
void encode_frame_prop();

// Reads the frame globals back from FramePropertyString.
void decode_frame_prop();

}   // namespace vb_gr
