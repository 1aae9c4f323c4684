// The program's own browser window for local pages and documents, and the
// help window that shows the help page of a context number.
#pragma once

#include "platform/ui/window.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <string>

class QFrame;
class QTextBrowser;
class QTimer;

class frmBrowser : public ui::Window<frmBrowser, QDialog> {
    Q_OBJECT
    friend class ui::Window<frmBrowser, QDialog>;

public:
    ~frmBrowser() override;

    QFrame* SSPanBrwsr = nullptr;
    QTextBrowser* WebBrs = nullptr;
    QTimer* timPageSwitch = nullptr;

    bool DocComplete = false;
    std::int32_t PageNum = 0;

    // Navigates the browser control: HTML pages show here, other documents
    // (PDF) open in the desktop's viewer.  DocComplete becomes True when done.
    void Navigate(const std::string& path);
    // The document last handed to the desktop's viewer.
    static std::string& LastExternalDocument();
    // True for pages the window shows itself (HTML and text).
    static bool ShowsInWindow(const std::string& path);
    static void OpenExternally(const std::string& path);

    // Control sizes in pixels for an outer window size in pixels.
    struct Sizes {
        int browserW, browserH, panelW, panelH;
    };
    static Sizes SizesFor(int outerWidth, int outerHeight);
    // Page Down presses that bring a document to page n.
    static int PageDownsFor(std::int32_t pageNum);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmBrowser();
    void timPageSwitch_Timer();
};

class HelpWindow : public ui::Window<HelpWindow> {
    Q_OBJECT
    friend class ui::Window<HelpWindow>;

public:
    static void ShowPage(const std::string& path);
    static void CloseAll();
    QTextBrowser* browser = nullptr;
    std::string page;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    HelpWindow();
};

// The contact window.
class FrmContact : public ui::Window<FrmContact, QDialog> {
    Q_OBJECT
    friend class ui::Window<FrmContact, QDialog>;   // Load() creates it

private:
    FrmContact();
};
