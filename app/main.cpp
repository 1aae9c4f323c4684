#include "app/frmMain_ui.h"
#include "app/frmMenu.h"
#include "app/frmSLMenu.h"
#include "app/frmStartUp.h"
#include "app/frmStartUp_ui.h"
#include "app/menuTables.h"
#include "app/options.h"
#include "app/wiring.h"
#include "catalog/generator/frmVornikMerge.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/qt_backend.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// True when a window system can be reached (or an off-screen platform is asked for).
bool displayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The windowed program: start-up window, main window, menu of the chosen style.
int runWindows(int argc, char** argv)
{
    const std::string folder = files::dataDir();
    if (!files::isDirectory(folder)) {
        frmStartUpLogic::ReportStartFailure("the data folder " + folder + " does not exist", false);
        return 1;
    }
    // One instance per data folder, and a folder the program can write: what
    // stops the start is said on standard error, and in a box when a display
    // can show one.
    frmStartUpLogic::SingleInstance instance(folder);
    const std::string refusal = frmStartUpLogic::StartRefusal(folder, instance.isFirst());
    if (!displayAvailable()) {
        if (!refusal.empty()) {
            frmStartUpLogic::ReportStartFailure(refusal, false);
            return 1;
        }
        std::fputs(
            "equarro: no display could be opened (set DISPLAY or WAYLAND_DISPLAY, "
            "or run under xvfb-run)\n",
            stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("eQUARRO for Windows");
    ui::installQtBackend();
    app::wireServices();
    if (!refusal.empty()) {
        frmStartUpLogic::ReportStartFailure(refusal, true);
        return 1;
    }

    frmMain* main = nullptr;
    try {
        frmStartUp startUp;
        startUp.Load();
        startUp.show();
        main = startUp.FirstActivation();
    } catch (const std::exception& e) {
        frmStartUpLogic::ReportStartFailure(std::string("eQuarro could not start: ") + e.what(), true);
        return 1;
    }
    if (!main) return gbl::RestartRequired ? 0 : 1;

    const std::string style = settings::GetSetting("frmSLMenu", menuTables::MenuStyleKey(folder));
    // The menu the user chose last: the start menu ("0"), the classic menu
    // window ("1"), or, never chosen, the main window's own menu bar alone.
    if (style == "0") {
        frmSLMenu::Show();
    } else if (style == "1") {
        gbl::MenuTop = 200;
        gbl::MenuLeft = 200;
        frmMenu::Show(main, "200-1-0");
    }
    const int rc = app.exec();
    delete main;   // its child windows go with it, before the application object
    return rc;
}

int run(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::Options opts = app::parseOptions(args);
    if (!opts.error.empty()) {
        std::fprintf(stderr, "equarro: %s\n\n%s", opts.error.c_str(), app::usageText().c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (opts.version) {
        std::fputs(app::versionText().c_str(), stdout);
        return 0;
    }

    files::setDataDir(files::chooseDataDir(opts.dataDir));

    // Headless jobs go here, each returning its exit code, before any window.
    // Build of the master and catalog databases from merge files: failures on
    // standard error, non-zero when any failed.
    if (!opts.buildSource.empty())
        return generator::buildDatabases(opts.buildSource, opts.buildOut.empty() ? files::dataDir() : opts.buildOut);

    return runWindows(argc, argv);
}

}   // namespace

int main(int argc, char** argv)
{
    // Messages to the terminal follow the locale's character set.
    std::setlocale(LC_CTYPE, "");
    // Nothing leaves the program as an uncaught exception: what escapes is
    // reported with its text and the program ends with a failure code.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        frmStartUpLogic::ReportStartFailure(std::string("eQuarro stopped: ") + e.what(), false);
    } catch (...) {
        frmStartUpLogic::ReportStartFailure("eQuarro stopped on an unknown error", false);
    }
    return 1;
}
