#include "app/frmMenu.h"

#include "app/frmSLMenu.h"
#include "app/menuTables.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>

#include <vector>

namespace {
std::vector<frmMenu*> g_menus;   // in load order
}

frmMenu::frmMenu()
{
    setObjectName("frmMenu");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Main Menu");
    setFocusPolicy(Qt::StrongFocus);
    resize(ui::twipsToPixels(4800), ui::twipsToPixels(3600));
    timSubMenu = new QTimer(this);
    timSubMenu->setObjectName("timSubMenu");
    g_menus.push_back(this);
    ui::registerWindow("frmMenu", this);
}

frmMenu::~frmMenu()
{
    for (auto it = g_menus.begin(); it != g_menus.end(); ++it)
        if (*it == this) {
            g_menus.erase(it);
            ui::unregisterWindow("frmMenu", this);
            break;
        }
}

frmMenu* frmMenu::first()
{
    return g_menus.empty() ? nullptr : g_menus.front();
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
    g_menus.erase(g_menus.begin());
    ui::unregisterWindow("frmMenu", m);
    QWidget* frame = m->parentWidget() ? m->parentWidget() : m;
    frame->hide();
    frame->deleteLater();
}

void frmMenu::closeEvent(QCloseEvent* e)
{
    for (auto it = g_menus.begin(); it != g_menus.end(); ++it)
        if (*it == this) {
            g_menus.erase(it);
            ui::unregisterWindow("frmMenu", this);
            break;
        }
    e->accept();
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
