// Seams between logic and windows: message boxes, input boxes, the event pump,
// screen metrics in twips and the registry of loaded windows.  The Qt
// implementation is installed by the application; tests install a scripted double.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace ui {

// VB message box styles and answers.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class Backend {
public:
    virtual ~Backend() = default;
    virtual int msgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    // Returns the typed text, or empty when cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual void pumpEvents() = 0;
    virtual int screenWidthTwips() = 0;
    virtual int screenHeightTwips() = 0;
};

// The answer of the button a box of this style has as its default (the one
// Enter presses): the first, or the second / third with vbDefaultButton2 / 3.
int defaultAnswer(int buttons);
// The answer of a box nobody can answer (no display, nothing scripted, closed
// without a button): Cancel where the box has it, else No, else Abort, else OK,
// so an unattended run never agrees to anything nor retries for ever.
int declineAnswer(int buttons);

// The program title shown when a message box has none ("eQuarro" until set).
void setProgramTitle(const std::string& title);
const std::string& programTitle();

// Until a backend is installed (and after setBackend(nullptr)) a ScriptedBackend
// answers, so logic run without a display never blocks or crashes.
void setBackend(std::shared_ptr<Backend> backend);
Backend& backend();

// Texts are Windows-1252 bytes; the title is the program title when empty.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = {});
// A Yes/No question box; true for Yes.
bool askYesNo(const std::string& prompt, const std::string& title = {});
std::string InputBox(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {});

// Lets pending window events run (DoEvents).
void pumpEvents();
// Pumps events until done() or timeoutMs passes; false on timeout.  done() is
// asked first, so nothing is pumped when it already holds.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}
inline int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}
int screenWidthTwips();
int screenHeightTwips();

// Registry of loaded windows by name, so logic can ask IsFormLoaded-style
// questions.  Names ignore case; one name may have several instances.  Windows
// unregister when they unload (on close), not in a deferred destructor, so a
// wait on the registry ends while the window's handler is still running.
void registerWindow(const std::string& name, QWidget* window);
// window nullptr: every instance of that name.
void unregisterWindow(const std::string& name, QWidget* window);
bool isFormLoaded(const std::string& name);
QWidget* findWindow(const std::string& name);   // first loaded instance, or nullptr
int loadedWindowCount();
std::vector<std::string> loadedWindowNames();   // in load order, one per instance
// A wait "while window X is loaded", bounded; false when the bound is reached.
bool waitWhileLoaded(const std::string& name, int timeoutMs);

// Windows (and window-like jobs) by name: each folder's registration tells
// how each of its windows opens; menus, the merge program's developer buttons
// and logic open them by name, with an optional argument.  Names ignore case;
// a later registration of a name replaces the earlier one.
using WindowOpener = std::function<void(const std::string& argument)>;
void addWindow(const std::string& name, WindowOpener open);
// Opens the window; false (nothing happens) when no window of that name is
// registered: its subsystem is not built.
bool openWindow(const std::string& name, const std::string& argument = {});
bool hasWindow(const std::string& name);
std::vector<std::string> windowNames();   // in registration order
// Forgets every registered window (tests).
void clearWindows();

// The shared progress window: a caption, a bar from 0 to 100 and a Cancel
// button that may be hidden.  The window half installs the real one; until
// then (and after setProgress(nullptr)) nothing is shown.  Tests install a
// ScriptedProgress.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void show(const std::string& caption, bool cancelVisible) = 0;
    virtual void value(int percent) = 0;
    virtual void close() = 0;
};
void setProgress(std::shared_ptr<Progress> progress);
Progress& progress();

// A scripted double of the progress window for tests.
class ScriptedProgress : public Progress {
public:
    std::vector<std::pair<std::string, bool>> shown;   // caption, Cancel visible
    std::vector<int> values;
    int closes = 0;
    bool visible = false;

    void show(const std::string& caption, bool cancelVisible) override;
    void value(int percent) override;
    void close() override;
};

// A scripted double for tests: answers queued in order, prompts recorded.
class ScriptedBackend : public Backend {
public:
    std::vector<int> msgBoxAnswers;           // consumed from the front; declineAnswer when empty
    std::vector<std::string> inputAnswers;    // consumed from the front; "" (cancelled) when empty
    std::vector<std::string> shownMessages;   // every msgBox prompt
    std::vector<std::string> shownTitles;
    std::vector<int> shownButtons;           // every msgBox style
    std::vector<std::string> inputPrompts;   // every inputBox prompt
    std::vector<std::string> inputTitles;
    int pumps = 0;
    std::function<void()> onPump;                  // runs on every pump: a user acting during a wait
    int widthTwips = 15360, heightTwips = 11520;   // 1024 x 768 pixels

    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    void pumpEvents() override;
    int screenWidthTwips() override { return widthTwips; }
    int screenHeightTwips() override { return heightTwips; }
};

}   // namespace ui
