// Seams between logic and windows: message boxes, input boxes, the event pump,
// screen metrics in twips and the registry of loaded windows.  The Qt
// implementation is installed by the application; tests install a scripted double.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// VB message box styles and answers.
enum : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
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

// The program title shown when a message box has none.
void setProgramTitle(const std::string& title);
const std::string& programTitle();

void setBackend(std::shared_ptr<Backend> backend);
Backend& backend();

int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = {});
bool askYesNo(const std::string& prompt, const std::string& title = {});
std::string InputBox(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {});

// Lets pending window events run (DoEvents).
void pumpEvents();
// Pumps events until done() or timeoutMs passes; false on timeout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(int twips) { return twips / TwipsPerPixel; }
inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }
int screenWidthTwips();
int screenHeightTwips();

// Registry of loaded windows by name, so logic can ask IsFormLoaded-style questions.
void registerWindow(const std::string& name, void* window);
void unregisterWindow(const std::string& name, void* window);
bool isFormLoaded(const std::string& name);
int loadedWindowCount();
std::vector<std::string> loadedWindowNames();

// A scripted double for tests: answers queued in order, prompts recorded.
class ScriptedBackend : public Backend {
public:
    std::vector<int> msgBoxAnswers;          // consumed from the front; vbOK when empty
    std::vector<std::string> inputAnswers;   // consumed from the front; "" when empty
    std::vector<std::string> shownMessages;  // every msgBox prompt
    std::vector<std::string> shownTitles;
    int pumps = 0;
    int widthTwips = 15360, heightTwips = 11520;  // 1024 x 768 pixels

    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void pumpEvents() override;
    int screenWidthTwips() override { return widthTwips; }
    int screenHeightTwips() override { return heightTwips; }
};

}  // namespace ui
