#include "app/options.h"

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
    std::fputs("equarro: the main window is not available in this build yet\n", stderr);
    return 1;
}
