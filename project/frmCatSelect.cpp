#include "project/frmCatSelect.h"

#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/selectDialog_ui.h"

#include <QCloseEvent>
#include <QComboBox>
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
    static std::function<std::string(QWidget*, const std::string&)> dialog = selectDialog::openDatabaseFile;
    return dialog;
}

frmCatSelect::frmCatSelect(QWidget* parent) : Form("frmCatSelect", parent)
{
    setWindowTitle("Select a catalog");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(5415), ui::twipsToPixels(2910));
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    arial.setBold(true);
    setFont(arial);
    selectDialog::build(
        this, {cboSelCat, filSelCat, SScmdOK, SScmdBrowse, lblPrompt}, {"cboSelCat", "filSelCat", "SScmdOK"},
        "Please select a primary catalog from the list or &Browse to find a catalog from a different location.",
        [this] { SScmdOK_Click(); }, [this] { SScmdBrowse_Click(); });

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
    // Enter runs OK when the combo names something, and nothing else.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!ListText().empty()) SScmdOK_Click();
        return;
    }
    if (e->key() == Qt::Key_Escape) return;   // only OK, Browse or the close box leave
    QDialog::keyPressEvent(e);
}
