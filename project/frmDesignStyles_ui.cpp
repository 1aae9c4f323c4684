#include "project/frmDesignStyles_ui.h"

#include "platform/ui/ui.h"
#include "project/frmDesignStyles.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace {

// The picture of a design style: a frame whose verticals or horizontals run
// through, by the style's number.
QIcon stylePicture(int number)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(3, 3, 26, 26);
    if (number % 2)
        p.drawLine(16, 3, 16, 29);
    else
        p.drawLine(3, 16, 29, 16);
    return QIcon(pm);
}

}   // namespace

frmDesignStyles::frmDesignStyles() : Window("frmDesignStyles")
{
    setWindowFlag(Qt::Window);
    setWindowTitle("Design Styles");
    setProperty("tag", "frmDesignStyles");
    const int left = ui::twipsToPixels((ui::screenWidthTwips() - 6000) / 2);
    setGeometry(left, ui::twipsToPixels(2500), ui::twipsToPixels(6000), ui::twipsToPixels(4000));

    lvwStyles = new QTreeWidget(this);
    lvwStyles->setObjectName("lvwStyles");
    lvwStyles->setRootIsDecorated(false);
    lvwStyles->setColumnCount(1);
    lvwStyles->setHeaderLabels({"Design Styles:"});
    lvwStyles->setIconSize(QSize(32, 32));
    int number = 0;
    for (const auto& style : project::frmDesignStyles::Styles()) {
        auto* row = new QTreeWidgetItem(lvwStyles);
        row->setText(0, style.description);
        row->setData(0, Qt::UserRole, QString(style.code));
        row->setIcon(0, stylePicture(++number));
    }
    connect(lvwStyles, &QTreeWidget::itemDoubleClicked, this, [this] { hide(); });
}

void frmDesignStyles::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!lvwStyles) return;
    lvwStyles->setGeometry(ui::twipsToPixels(10), ui::twipsToPixels(10), width() - ui::twipsToPixels(120),
                           height() - ui::twipsToPixels(400));
    lvwStyles->setColumnWidth(0, std::max(0, lvwStyles->width() - ui::twipsToPixels(300)));
}
