// The frame builder: its start-up and the frame property string.
#pragma once

#include <cstdint>
#include <string>

namespace vb_gr {

// Sizes the stick tables (sticks 0..500 at least, every attribute column) and sets the
// stick record width.
void prologue_VB_GR();

// Rebuilds FramePropertyString from the frame globals (characters outside the
// fields the globals hold are kept).
void encode_frame_prop();

// Reads the frame globals back from FramePropertyString.
void decode_frame_prop();

// Loads a stored version of a frame (version -1: the latest; empty name: the
// current frame) and decodes its property string.  Every unsaved change of the
// frame state is lost; a version that does not exist loads nothing (false).
bool GET_FRAME(std::int32_t version, const std::string& frameName);

}   // namespace vb_gr
