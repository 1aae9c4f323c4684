#include "editor/frmColorSel.h"

#include "platform/ui/ui.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmColorSel::frmColorSel(QWidget* parent) : Form("frmColorSel", parent)
{
    setWindowTitle("Select Frame Colors");
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"Face Member", "Back Member"};
    for (int i = 0; i < 2; ++i) {
        OptColorSel[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], this);
        OptColorSel[static_cast<std::size_t>(i)]->setObjectName(QString("OptColorSel_%1").arg(i));
        layout->addWidget(OptColorSel[static_cast<std::size_t>(i)]);
        connect(OptColorSel[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            // The list shows the colour of the member chosen.
            const std::int32_t c = OptColorSel[0]->isChecked() ? FaceColorSelected : BackColorSelected;
            for (int r = 0; r < lstColors->count(); ++r)
                if (lstColors->item(r)->data(Qt::UserRole).toInt() == c) lstColors->setCurrentRow(r);
        });
    }
    lstColors = new QListWidget(this);
    lstColors->setObjectName("lstColors");
    layout->addWidget(lstColors);
    connect(lstColors, &QListWidget::currentRowChanged, this, [this](int) { listChanged(); });
    layout->addLayout(okCancelRow(cmdOK, cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmColorSel::AddColor(std::int32_t id, const QString& description)
{
    auto* item = new QListWidgetItem(description, lstColors);
    item->setData(Qt::UserRole, id);
}

void frmColorSel::Prepare()
{
    FaceColorSelected = DefaultFaceColor;
    BackColorSelected = DefaultBackColor;
    OptColorSel[0]->setVisible(DefaultFaceColor != -1);
    OptColorSel[1]->setVisible(DefaultBackColor != -1);
    if (DefaultFaceColor != -1)
        OptColorSel[0]->setChecked(true);
    else if (DefaultBackColor != -1)
        OptColorSel[1]->setChecked(true);
}

void frmColorSel::listChanged()
{
    QListWidgetItem* item = lstColors->currentItem();
    if (!item) return;
    const std::int32_t id = item->data(Qt::UserRole).toInt();
    if (OptColorSel[0]->isChecked())
        FaceColorSelected = id;
    else if (OptColorSel[1]->isChecked())
        BackColorSelected = id;
}

void frmColorSel::cmdOK_Click()
{
    hide();
}

void frmColorSel::cmdCancel_Click()
{
    FaceColorSelected = DefaultFaceColor;
    BackColorSelected = DefaultBackColor;
    hide();
}

void frmColorSel::closeEvent(QCloseEvent* e)
{
    e->ignore();
    cmdCancel_Click();
}
