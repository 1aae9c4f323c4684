#include "project/modDbsUtils_ui.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/frmPrjSelect_ui.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>

namespace modDbsUtils {

bool SelectProjectDbs(const std::string& mode)
{
    try {
        const std::string folder = project::frmPrjSelect::ProjectsFolder();
        frmPrjSelect* w = frmPrjSelect::Load();
        w->setMode(mode);
        if (!w->fillList(folder)) {
            // No project there: browse at once over the empty dialog.
            frmPrjSelect::Show();
            w->SScmdBrowse_Click();
            return true;
        }
        if (gbl::ProjectFolder.empty()) gbl::ProjectFolder = folder;
        frmPrjSelect::Show();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "SelectProjectDbs");
    }
    return true;
}

void BuildColorCombo(QComboBox* combo)
{
    combo->clear();
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    for (const ColorComboItem& item : ColorComboItems()) {
        // Windows colour values hold red in the low byte.
        const QColor colour(item.rgb & 0xff, (item.rgb >> 8) & 0xff, (item.rgb >> 16) & 0xff);
        QPixmap swatch(16, 16);
        swatch.fill(item.heading ? Qt::transparent : colour);
        const QString indent(item.indent * 2, QChar(' '));
        combo->addItem(QIcon(swatch), indent + vb::toQString(item.text), vb::toQString(item.key));
        if (item.heading && model) {
            if (QStandardItem* row = model->item(combo->count() - 1))
                row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
        } else {
            combo->setItemData(combo->count() - 1, item.rgb, Qt::UserRole + 1);
        }
    }
}

bool SelectComboItem(QComboBox* combo, const std::string& text, std::int16_t& keepSelection)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (vb::equalsNoCase(vb::fromQString(combo->itemText(i)), text)) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    if (!keepSelection && combo->count() > 0) combo->setCurrentIndex(0);
    return false;
}

int ImagePicture::heightTwips() const
{
    return ui::pixelsToTwips(m_image.height());
}

void ImagePicture::line(int x1, int y1, int x2, int y2, std::int32_t color)
{
    QPainter p(&m_image);
    p.setPen(QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff));
    p.drawLine(x1, y1, x2, y2);
}

void ImagePicture::text(double x, double y, const std::string& font, double size, const std::string& text)
{
    QPainter p(&m_image);
    QFont f(vb::toQString(font));
    if (size > 0) f.setPointSizeF(size);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), vb::toQString(text));
}

}   // namespace modDbsUtils
