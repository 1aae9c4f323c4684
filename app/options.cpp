#include "app/options.h"

namespace app {

Options parseOptions(const std::vector<std::string>& args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const std::string& name, std::string& into) {
            const std::string prefix = name + "=";
            if (a == name) {
                if (i + 1 >= args.size()) {
                    o.error = name + " needs a value";
                    return true;
                }
                into = args[++i];
                return true;
            }
            if (a.rfind(prefix, 0) == 0) {
                into = a.substr(prefix.size());
                return true;
            }
            return false;
        };
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (value("--data-dir", o.dataDir)) {
        } else if (value("--build-databases", o.buildSource)) {
        } else if (value("--out", o.buildOut)) {
        } else if (a.rfind("-", 0) == 0 && a.rfind("-platform", 0) != 0)
            o.error = "unknown option " + a;
        if (!o.error.empty()) break;
    }
    if (o.error.empty() && !o.buildOut.empty() && o.buildSource.empty()) o.error = "--out goes with --build-databases";
    return o;
}

std::string usageText()
{
    return "Usage: equarro [options]\n"
           "\n"
           "Estimating, design and fabrication for glazing contractors.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR            use DIR as the data folder (databases, projects)\n"
           "  --build-databases SRC     build the master and catalog databases from the\n"
           "                            merge files in SRC, without a window\n"
           "  --out DIR                 where --build-databases writes (default: the data folder)\n"
           "  --version                 print the version and exit\n"
           "  --help                    print this help and exit\n"
           "\n"
           "Without --data-dir the data folder is $EQUARRO_DATA, else ~/.local/share/eQuarro.\n";
}

std::string versionText()
{
    return "eQuarro 0.1.0\n";
}

}   // namespace app
