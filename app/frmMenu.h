// The classic menu window of a database-defined menu.  Its ribbon of menu
// items comes with the database menus; the shell places it and switches from
// it to the start menu with Ctrl+M.
#pragma once

#include <QWidget>

#include <string>

class QTimer;

class frmMenu : public QWidget {
    Q_OBJECT
public:
    ~frmMenu() override;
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
    void closeEvent(QCloseEvent* e) override;

private:
    frmMenu();
};
