#include "app/options.h"
#include "catalog/generator/vornik_merge.h"
#include "platform/files/files.h"

#include <cstdio>
#include <string>
#include <vector>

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
    // Headless build of the master and catalog databases from merge files:
    // no display needed, failures on standard error, non-zero when any failed.
    if (!opts.buildSource.empty()) {
        const std::string out = !opts.buildOut.empty() ? opts.buildOut : files::chooseDataDir(opts.dataDir);
        return generator::buildDatabases(opts.buildSource, out);
    }
    std::fputs("equarro: the main window is not available in this build yet\n", stderr);
    return 1;
}
