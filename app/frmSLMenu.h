// The start menu: pages of large buttons filling the main window.
#pragma once

#include "app/menuTables.h"
#include "common/TracerControl.h"
#include "platform/ui/window.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class frmSLMenu : public ui::Window<frmSLMenu>, public menuTables::MainHost {
    Q_OBJECT
    friend class ui::Window<frmSLMenu>;

public:
    ~frmSLMenu() override;
    // Loads it as a child of the main window (maximised, without a frame) and shows it.
    static frmSLMenu* Show();
    static void Unload();

    QLabel* Image1 = nullptr;
    std::array<QFrame*, 5> SSPanel{};   // SSPanel1..SSPanel5
    std::array<QPushButton*, 38> SSCommand1{};
    QLabel* LINKS = nullptr;
    QLabel* lblOGHomepageLink = nullptr;
    QLabel* lblBrentaxLink = nullptr;
    QTimer* Timer1 = nullptr;
    bool NotFirstTime = false;
    TracerControl Tracer1;
    void Form_Activate();
    bool CommandBusy = false;
    menuTables::Page currentPage = menuTables::Page::Main;

    void LayoutMenu();
    void SSCommand1_Click(int index);
    void Timer1_Timer();
    void SwitchToClassicMenu();

    // MainHost (the start menu's own commands).
    void setTimer1Enabled(bool) override {}
    void setHourglass(bool on) override;
    void checkQuickQuote() override {}
    void unloadActiveChild() override {}
    void setToolbarEnabled(bool) override {}
    void setToolbarVisible(bool) override {}
    void showTransferManager() override;
    void showProposalDefaults() override;
    QWidget* window() override { return this; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmSLMenu();
    void turnTo(menuTables::Page page, bool letEventsRun);
    void hideMenu(bool letEventsRun);
    QWidget* frame();
    void setLinkUnderline(QLabel* underlined);
};
