// Widening a combo box's drop-down list to its widest entry.
#pragma once

class QComboBox;

namespace modDbsUtils {

// The drop-down becomes as wide as the widest entry (+8 pixels), at most
// maxWidth pixels (-1: the screen width less 16), at least the box itself,
// plus 40 pixels.
void SetComboDropWidth(QComboBox* combo, int maxWidth = -1);
// Sets the width of the drop-down list in pixels.
void SetDroppedWidth(QComboBox* combo, int width);

}   // namespace modDbsUtils
