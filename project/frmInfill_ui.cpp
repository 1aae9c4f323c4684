#include "project/frmInfill_ui.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace {

// The picture of an infill kind: a pane in the kind's colour.
QIcon infillPicture(const std::string& image)
{
    static const std::pair<const char*, QColor> colours[] = {
        {"INFILL", QColor(200, 200, 200)}, {"TEMPERED", QColor(150, 200, 230)}, {"ANEALED", QColor(190, 225, 240)},
        {"SPANDREL", QColor(90, 90, 110)}, {"PANEL", QColor(170, 150, 120)},    {"OTHER", QColor(220, 220, 160)},
    };
    QColor c(Qt::white);
    for (const auto& [name, colour] : colours)
        if (image == name) c = colour;
    QPixmap pm(64, 64);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(c);
    p.drawRect(6, 6, 51, 51);
    return QIcon(pm);
}

}   // namespace

frmInfill::frmInfill() : Window("frmInfill")
{
    setWindowTitle("Infill");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    logic.Form_Load();
    const int width = ui::twipsToPixels(3800), height = ui::twipsToPixels(7200);
    const int left = ui::twipsToPixels((ui::screenWidthTwips() - 3800) / 2);
    setGeometry(left, ui::twipsToPixels(4000), width, height);

    tvwInfill = new QTreeWidget(this);
    tvwInfill->setObjectName("tvwInfill");
    tvwInfill->setHeaderHidden(true);
    tvwInfill->setIconSize(QSize(64, 64));
    QTreeWidgetItem* root = nullptr;
    for (const auto& node : project::frmInfill::Nodes()) {
        QTreeWidgetItem* item = root && *node.parent ? new QTreeWidgetItem(root) : new QTreeWidgetItem(tvwInfill);
        item->setText(0, node.key);
        item->setData(0, Qt::UserRole, QString(node.key));
        item->setIcon(0, infillPicture(node.image));
        if (!*node.parent) root = item;
    }
    if (root) root->setExpanded(true);
    connect(tvwInfill, &QTreeWidget::itemDoubleClicked, this, [this] { tvwInfill_DblClick(); });
}

void frmInfill::tvwInfill_DblClick()
{
    if (tvwInfill->topLevelItemCount() > 0) tvwInfill->topLevelItem(0)->setExpanded(true);
    QTreeWidgetItem* selected = tvwInfill->currentItem();
    const std::string key = selected ? vb::fromQString(selected->data(0, Qt::UserRole).toString()) : std::string();
    if (logic.tvwInfill_DblClick(key)) hide();
}

void frmInfill::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!tvwInfill) return;
    tvwInfill->setGeometry(ui::twipsToPixels(10), ui::twipsToPixels(10), width() - ui::twipsToPixels(120),
                           height() - ui::twipsToPixels(400));
}
