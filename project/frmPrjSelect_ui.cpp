#include "project/frmPrjSelect_ui.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/selectDialog_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace {
constexpr int kWidth = 5400, kHeight = 2895;   // twips
}   // namespace

frmPrjSelect::FileDialog& frmPrjSelect::openDialog()
{
    static FileDialog dialog = selectDialog::openDatabaseFile;
    return dialog;
}

frmPrjSelect::frmPrjSelect() : Window("frmPrjSelect")
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(kWidth), ui::twipsToPixels(kHeight));
    move(ui::twipsToPixels((ui::screenWidthTwips() - kWidth) / 2),
         std::max(0, ui::twipsToPixels((ui::screenHeightTwips() - kHeight) / 2 - 1000)));
    setWindowIcon(QApplication::windowIcon());   // the main window's icon
    setWindowTitle(vb::toQString(project::frmPrjSelect::Caption({})));

    selectDialog::build(
        this, {cboSelPrj, filSelPrj, SScmdOk, SScmdBrowse, lblPrompt}, {"cboSelPrj", "filSelPrj", "SScmdOk"},
        "Please select a project from the list or &Browse to find a project from a different location.",
        [this] { SScmdOk_Click(); }, [this] { SScmdBrowse_Click(); });
}

void frmPrjSelect::setMode(const std::string& mode)
{
    logic.m_mode = mode;
    setWindowTitle(vb::toQString(project::frmPrjSelect::Caption(mode)));
}

bool frmPrjSelect::fillList(const std::string& folder)
{
    const std::vector<std::string> names = project::frmPrjSelect::ProjectNames(folder);
    cboSelPrj->clear();
    filSelPrj->clear();
    for (const std::string& name : names) {
        filSelPrj->addItem(vb::toQString(name + ".mdb"));
        cboSelPrj->addItem(vb::toQString(name));
    }
    if (names.empty()) return false;
    logic.listFilled(folder);
    cboSelPrj->setCurrentIndex(0);
    cboSelPrj->setEditText(vb::toQString(names.front()));
    return true;
}

std::string frmPrjSelect::comboText() const
{
    return vb::fromQString(cboSelPrj->currentText());
}

void frmPrjSelect::SScmdOk_Click()
{
    if (logic.SScmdOk_Click(comboText()) != project::frmPrjSelect::OkResult::OpenFrameSelect) return;
    if (!ui::openWindow("frmFrameSelect"))
        ui::MsgBox("The frame selection of the metal optimisation is not part of this installation.",
                   ui::vbExclamation);
}

void frmPrjSelect::SScmdBrowse_Click()
{
    const std::string chosen = openDialog()(this, project::frmPrjSelect::ProjectsFolder());
    if (chosen.empty()) return;
    cboSelPrj->setEditText(vb::toQString(logic.Browsed(chosen)));
}

void frmPrjSelect::closeEvent(QCloseEvent* e)
{
    project::frmPrjSelect::Form_Unload();
    Window::closeEvent(e);
}

void frmPrjSelect::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) return;   // the dialog stays until it is closed
    QDialog::keyPressEvent(e);
}
