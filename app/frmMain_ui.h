// The main window: parent of every working window, owner of the master and
// catalog databases, the menu bar, the tool bar and the housekeeping timers.
#pragma once

#include "app/menuTables.h"
#include "platform/ui/window.h"

#include <QMainWindow>

#include <map>
#include <string>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class QToolButton;

// Its owner (main() or a test) creates and deletes it; instance() is the one
// the program runs with.
class frmMain : public ui::Form<QMainWindow>, public menuTables::MainHost {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;
    static frmMain* instance();

    // The Load event: caption, databases, unit state, timer, project list.
    // Returns false (after telling the user) when the program cannot work.
    bool Load();
    // The Unload event, then the window closes.
    void Unload();

    QMdiArea* mdiArea = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* timUnload = nullptr;
    QLabel* Picture1 = nullptr;
    QToolBar* Toolbar1 = nullptr;

    // Shows a widget as a child window.
    QMdiSubWindow* AddChild(QWidget* widget);
    // Width of a text in twips at a font size and boldness; 0 on failure.
    double GetTextLength(const std::string& sText, int iFontSize, bool bBold);

    // Menu commands, tool bar and the submittal package.
    void MenuAction(int n, bool checkQuickQuote);
    void RunMenuEntry(const std::string& controlName);
    void Toolbar1_ButtonClick(const std::string& caption);
    void Toolbar1_ButtonMenuClick(const std::string& entry);
    void PackSubmittal();
    // The project list's selection: several rows disable the one-project commands.
    void SeveralProjectsSelected(bool several);
    void Timer1_Timer();
    void timUnload_Timer();

    QAction* menuAction(const std::string& controlName) const;
    QToolButton* toolButton(const std::string& caption) const;
    QAction* toolMenuEntry(const std::string& text) const;
    bool unloading() const { return bUnloading; }

    // MainHost
    void setTimer1Enabled(bool on) override;
    void setHourglass(bool on) override;
    void checkQuickQuote() override;
    void unloadActiveChild() override;
    void setToolbarEnabled(bool on) override;
    void setToolbarVisible(bool on) override;
    void showTransferManager() override;
    void showProposalDefaults() override;
    QWidget* window() override { return this; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void jobPreparation(int n);
    bool closeEditorWindows();   // false when the graphics editor refused to close
    void releaseButtons(const std::string& except);
    void setButtonFaceBackground();
    void resync();
    void arrangeKeywords();
    QWidget* activeChild() const;

    bool bUnloading = false;
    bool m_unloaded = false;
    std::map<std::string, QAction*> m_actions;
    std::map<std::string, QToolButton*> m_buttons;
    std::map<std::string, QAction*> m_entries;
};
