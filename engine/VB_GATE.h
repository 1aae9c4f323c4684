// Frame lifecycle: the current frame's latest version loaded into the frame
// state, and the stored record of a frame copied out and put back.
#pragma once

#include <string>

namespace VB_GATE {

// With a name, that frame becomes the current frame; then its latest stored
// version is loaded into the frame state and its property string decoded.
void GET_LAST_FRAME(const std::string& frameName);
// Makes the loaded state the frame's newest version: end extensions that no
// longer match their stick's ends are cleared first.
void SET_FRAME(const std::string& frameName);
// The frame's latest record followed by its length as a 4-character packed
// number; "" when it has none.  The current frame name is left as it was.
void recall_frame_data(const std::string& frameName, std::string& frameData);
// Makes a stored record (the recall_frame_data form, shortened to the bare
// record on return) the current frame: its newest version and the frame
// state.  A damaged record raises vb::Error 5 and changes nothing.
void restore_frame_data(const std::string& frameName, std::string& frameData, const std::string& frameSetName);

}   // namespace VB_GATE
