#include "app/frmMenu.h"

#include "app/frmSLMenu.h"
#include "app/menuTables.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>

#include <vector>

frmMenu::frmMenu() : Window("frmMenu")
{
    setWindowTitle("Main Menu");
    setFocusPolicy(Qt::StrongFocus);
    resize(ui::twipsToPixels(4800), ui::twipsToPixels(3600));
    timSubMenu = new QTimer(this);
    timSubMenu->setObjectName("timSubMenu");
}

frmMenu* frmMenu::first()
{
    const std::vector<frmMenu*> menus = loaded();
    return menus.empty() ? nullptr : menus.front();
}

frmMenu* frmMenu::Show(QWidget* owner, const std::string& menuName)
{
    auto* m = new frmMenu();
    m->MenuOwner = owner;
    m->MenuName = menuName;
    QWidget* frame = m;
    if (mainWindowLink::addChild(m)) frame = m->parentWidget();
    if (m->Docked.empty()) frame->move(ui::twipsToPixels(gbl::MenuLeft), ui::twipsToPixels(gbl::MenuTop));
    if (gbl::MenuSelectFirst) {
        gbl::MenuSelectFirst = false;
        m->firstItemSelected = true;
    }
    frame->show();
    m->show();
    m->setFocus();
    return m;
}

void frmMenu::UnloadFirst()
{
    frmMenu* m = first();
    if (!m) return;
    m->unload();
    QWidget* frame = m->parentWidget() ? m->parentWidget() : m;
    frame->hide();
    frame->deleteLater();
}

void frmMenu::SwitchToStartMenu()
{
    UnloadFirst();
    frmSLMenu::Show();
    ui::pumpEvents();
    settings::SaveSetting("frmSLMenu", menuTables::MenuStyleKey(files::dataDir()), "0");
}

void frmMenu::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_M && e->modifiers() == Qt::ControlModifier) {
        SwitchToStartMenu();
        return;
    }
    QWidget::keyPressEvent(e);
}
