#include "app/frmMain_ui.h"
#include "app/frmMenu.h"
#include "app/frmSLMenu.h"
#include "app/frmStartUp_ui.h"
#include "app/frmStartUpLogic.h"
#include "app/menuTables.h"
#include "app/options.h"
#include "app/uiHooks.h"
#include "catalog/generator/frmVornikMerge.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"

#include <QApplication>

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
        std::fprintf(stderr, "equarro: the data folder %s does not exist\n", folder.c_str());
        return 1;
    }
    if (!displayAvailable()) {
        std::fputs("equarro: no display could be opened (set DISPLAY or WAYLAND_DISPLAY, "
                   "or run under xvfb-run)\n", stderr);
        return 2;
    }
    // A second instance on the same data folder ends at once, without a message.
    frmStartUpLogic::SingleInstance instance(folder);
    if (!instance.isFirst()) return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName("eQUARRO for Windows");
    uiHooks::install();

    frmStartUp startUp;
    startUp.Load();
    startUp.show();
    frmMain* main = startUp.FirstActivation();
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

}  // namespace

int main(int argc, char** argv)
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
