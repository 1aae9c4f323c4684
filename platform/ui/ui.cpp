#include "platform/ui/ui.h"

#include "platform/vb/vb.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace ui {

namespace {

std::string g_programTitle = "eQuarro";
std::shared_ptr<Backend> g_backend;

Backend& fallbackBackend()
{
    static ScriptedBackend headless;
    return headless;
}

struct LoadedWindow {
    std::string name;
    QWidget* window;
};
std::vector<LoadedWindow> g_loaded;

// How many buttons a style shows.
int buttonCount(int buttons)
{
    switch (buttons & 7) {
    case vbOKOnly:
        return 1;
    case vbOKCancel:
    case vbYesNo:
    case vbRetryCancel:
        return 2;
    case vbAbortRetryIgnore:
    case vbYesNoCancel:
        return 3;
    default:
        return 1;
    }
}

}   // namespace

int defaultAnswer(int buttons)
{
    static const int answers[6][3] = {
        {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    int style = buttons & 7;
    if (style > 5) style = vbOKOnly;
    int index = (buttons & 0x300) >> 8;   // vbDefaultButton2 = 1, vbDefaultButton3 = 2
    index = std::min(index, buttonCount(style) - 1);
    return answers[style][index];
}

int declineAnswer(int buttons)
{
    switch (buttons & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbYesNo:
        return vbNo;
    case vbAbortRetryIgnore:
        return vbAbort;
    default:
        return vbOK;
    }
}

void setProgramTitle(const std::string& title)
{
    g_programTitle = title;
}
const std::string& programTitle()
{
    return g_programTitle;
}

void setBackend(std::shared_ptr<Backend> backend)
{
    g_backend = std::move(backend);
}

Backend& backend()
{
    return g_backend ? *g_backend : fallbackBackend();
}

namespace {
std::shared_ptr<Progress> g_progress;

// Shows nothing: progress of a run without a display.
class NoProgress : public Progress {
public:
    void show(const std::string&, bool) override {}
    void value(int) override {}
    void close() override {}
};
}   // namespace

void setProgress(std::shared_ptr<Progress> progress)
{
    g_progress = std::move(progress);
}

Progress& progress()
{
    static NoProgress fallback;
    return g_progress ? *g_progress : fallback;
}

void ScriptedProgress::show(const std::string& caption, bool cancelVisible)
{
    shown.emplace_back(caption, cancelVisible);
    visible = true;
}

void ScriptedProgress::value(int percent)
{
    values.push_back(percent);
}

void ScriptedProgress::close()
{
    ++closes;
    visible = false;
}

int MsgBox(const std::string& prompt, int buttons, const std::string& title)
{
    return backend().msgBox(prompt, buttons, title.empty() ? g_programTitle : title);
}

bool askYesNo(const std::string& prompt, const std::string& title)
{
    return MsgBox(prompt, vbYesNo + vbQuestion, title) == vbYes;
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    return backend().inputBox(prompt, title.empty() ? g_programTitle : title, defaultText);
}

void pumpEvents()
{
    backend().pumpEvents();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pumpEvents();
        // A short rest so that a wait does not spin a core.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int screenWidthTwips()
{
    return backend().screenWidthTwips();
}
int screenHeightTwips()
{
    return backend().screenHeightTwips();
}

// ---- loaded windows -------------------------------------------------------------

void registerWindow(const std::string& name, QWidget* window)
{
    for (const LoadedWindow& w : g_loaded)
        if (w.window == window && vb::equalsNoCase(w.name, name)) return;
    g_loaded.push_back({name, window});
}

void unregisterWindow(const std::string& name, QWidget* window)
{
    std::erase_if(g_loaded, [&](const LoadedWindow& w) {
        return vb::equalsNoCase(w.name, name) && (window == nullptr || w.window == window);
    });
}

bool isFormLoaded(const std::string& name)
{
    return std::any_of(g_loaded.begin(), g_loaded.end(),
                       [&](const LoadedWindow& w) { return vb::equalsNoCase(w.name, name); });
}

QWidget* findWindow(const std::string& name)
{
    for (const LoadedWindow& w : g_loaded)
        if (vb::equalsNoCase(w.name, name)) return w.window;
    return nullptr;
}

int loadedWindowCount()
{
    return static_cast<int>(g_loaded.size());
}

std::vector<std::string> loadedWindowNames()
{
    std::vector<std::string> names;
    names.reserve(g_loaded.size());
    for (const LoadedWindow& w : g_loaded) names.push_back(w.name);
    return names;
}

bool waitWhileLoaded(const std::string& name, int timeoutMs)
{
    return waitUntil([&] { return !isFormLoaded(name); }, timeoutMs);
}

// ---- windows by name -------------------------------------------------------------

namespace {
std::vector<std::pair<std::string, WindowOpener>> g_windows;

WindowOpener* opener(const std::string& name)
{
    for (auto& [n, open] : g_windows)
        if (vb::equalsNoCase(n, name)) return &open;
    return nullptr;
}
}   // namespace

void addWindow(const std::string& name, WindowOpener open)
{
    if (WindowOpener* existing = opener(name))
        *existing = std::move(open);
    else
        g_windows.emplace_back(name, std::move(open));
}

bool openWindow(const std::string& name, const std::string& argument)
{
    WindowOpener* open = opener(name);
    if (!open || !*open) return false;
    (*open)(argument);
    return true;
}

bool hasWindow(const std::string& name)
{
    return opener(name) != nullptr;
}

std::vector<std::string> windowNames()
{
    std::vector<std::string> names;
    for (const auto& entry : g_windows) names.push_back(entry.first);
    return names;
}

void clearWindows()
{
    g_windows.clear();
}

// ---- the scripted double ---------------------------------------------------------------

int ScriptedBackend::msgBox(const std::string& prompt, int buttons, const std::string& title)
{
    shownMessages.push_back(prompt);
    shownTitles.push_back(title);
    shownButtons.push_back(buttons);
    if (msgBoxAnswers.empty()) return declineAnswer(buttons);
    const int answer = msgBoxAnswers.front();
    msgBoxAnswers.erase(msgBoxAnswers.begin());
    return answer;
}

std::string ScriptedBackend::inputBox(const std::string& prompt, const std::string& title, const std::string&)
{
    inputPrompts.push_back(prompt);
    inputTitles.push_back(title);
    if (inputAnswers.empty()) return {};
    std::string answer = std::move(inputAnswers.front());
    inputAnswers.erase(inputAnswers.begin());
    return answer;
}

void ScriptedBackend::pumpEvents()
{
    ++pumps;
    if (onPump) onPump();
}

}   // namespace ui
