// Command-line options, parsed before any display is needed.
#pragma once

#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    std::string dataDir;       // --data-dir DIR
    std::string buildSource;   // --build-databases SRC
    std::string buildOut;      // --out DIR
    std::string error;         // non-empty when the command line is wrong
};

Options parseOptions(const std::vector<std::string>& args);
std::string usageText();
std::string versionText();

}   // namespace app
