#include "project/frmCatSelect.h"

#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

std::function<std::string(QWidget*, const std::string&)>& frmCatSelect::openDialog()
{
    static std::function<std::string(QWidget*, const std::string&)> dialog = [](QWidget* parent,
                                                                                const std::string& folder) {
        return vb::fromQString(
            QFileDialog::getOpenFileName(parent, QString(), vb::toQString(folder), "Catalog Files (*.mdb)"));
    };
    return dialog;
}

frmCatSelect::frmCatSelect(QWidget* parent) : Form("frmCatSelect", parent)
{
    setWindowTitle("Select a catalog");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(5400), ui::twipsToPixels(3600));

    lblPrompt = new QLabel(
        "Please select a primary catalog from the list or &Browse to find a catalog from a different location.", this);
    lblPrompt->setObjectName("lblPrompt");
    lblPrompt->setWordWrap(true);
    lblPrompt->setGeometry(8, 8, width() - 16, 40);

    cboSelCat = new QComboBox(this);
    cboSelCat->setObjectName("cboSelCat");
    cboSelCat->setEditable(true);
    cboSelCat->setGeometry(8, 56, width() - 16, 26);
    connect(cboSelCat, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (!ListText().empty()) SScmdOK_Click();
    });

    filSelCat = new QListWidget(this);
    filSelCat->setObjectName("filSelCat");
    filSelCat->hide();

    SScmdOK = new QPushButton("&OK", this);
    SScmdOK->setObjectName("SScmdOK");
    SScmdOK->setGeometry(width() / 2 - 170, height() - 40, 150, 28);
    connect(SScmdOK, &QPushButton::clicked, this, [this] { SScmdOK_Click(); });

    SScmdBrowse = new QPushButton("&Browse", this);
    SScmdBrowse->setObjectName("SScmdBrowse");
    SScmdBrowse->setGeometry(width() / 2 + 20, height() - 40, 150, 28);
    connect(SScmdBrowse, &QPushButton::clicked, this, [this] { SScmdBrowse_Click(); });

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
}

std::string frmCatSelect::ListText() const
{
    return vb::fromQString(cboSelCat->currentText());
}

void frmCatSelect::SScmdOK_Click()
{
    hide();
}

void frmCatSelect::SScmdBrowse_Click()
{
    const std::string chosen = openDialog()(this, files::dataDir());
    if (chosen.empty()) return;
    gbl::CatalogDbPath = chosen;
    std::string name = vb::fromQString(QFileInfo(vb::toQString(chosen)).fileName());
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    cboSelCat->setEditText(vb::toQString(name));
    gbl::CatalogDbName = vb::UCase(name);
    if (!name.empty()) hide();
}

void frmCatSelect::closeEvent(QCloseEvent* e)
{
    // The close box hides the window; its owner unloads it.
    e->ignore();
    hide();
}

void frmCatSelect::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !ListText().empty()) {
        SScmdOK_Click();
        return;
    }
    if (e->key() == Qt::Key_Escape) return;   // only OK, Browse or the close box leave
    QDialog::keyPressEvent(e);
}
