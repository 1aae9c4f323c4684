// The classic menu window of a database-defined menu.  Its ribbon of menu
// items comes with the database menus; the shell places it and switches from
// it to the start menu with Ctrl+M.
#pragma once

#include "platform/ui/window.h"

#include <QWidget>

#include <string>

class QTimer;

// Several classic menu windows can be loaded at once.
class frmMenu : public ui::Window<frmMenu, QWidget, ui::Instances::Several> {
    Q_OBJECT
public:
    static frmMenu* Show(QWidget* owner, const std::string& menuName);
    // Unloads the first loaded classic menu window, if any.
    static void UnloadFirst();
    static frmMenu* first();

    QWidget* MenuOwner = nullptr;
    std::string MenuName;
    std::string Docked;
    bool HiddenMode = false;
    QTimer* timSubMenu = nullptr;
    bool firstItemSelected = false;

    void SwitchToStartMenu();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    frmMenu();
};
