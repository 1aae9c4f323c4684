#include "common/modDbsUtils_combo.h"

#include "platform/ui/ui.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace modDbsUtils {

void SetComboDropWidth(QComboBox* combo, int maxWidth)
{
    if (!combo) return;
    // Entries are measured in the combo box's own font.
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)) + 8);
    if (maxWidth <= 0) maxWidth = ui::screenWidthTwips() / ui::TwipsPerPixel - 16;
    int width = std::min(widest, maxWidth);
    width = std::max(width, combo->width());
    SetDroppedWidth(combo, width + 40);
}

void SetDroppedWidth(QComboBox* combo, int width)
{
    if (combo && combo->view()) combo->view()->setMinimumWidth(width);
}

}   // namespace modDbsUtils
