// Builds a database of the data folder from its SQL scripts, run in order:
//   eq_make_database OUT.mdb SCRIPT.sql [MORE.sql ...]
// An existing OUT is replaced.  Used by the build for the project template
// and the demo projects (the template's script, then the project's rows), and
// by nothing at run time.
#include "platform/dao/dao.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.mdb SCRIPT.sql [MORE.sql ...]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string temp = out + ".building";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    int current = 2;
    try {
        {
            auto db = dao::Database::create(temp);
            for (; current < argc; ++current) {
                std::ifstream in(argv[current], std::ios::binary);
                if (!in) {
                    std::fprintf(stderr, "cannot read %s\n", argv[current]);
                    db->close();
                    std::filesystem::remove(temp, ec);
                    return 1;
                }
                db->execute(std::string(std::istreambuf_iterator<char>(in), {}));
            }
            db->close();
        }
        std::filesystem::rename(temp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[current < argc ? current : argc - 1], e.what());
        std::filesystem::remove(temp, ec);
        return 1;
    }
    return 0;
}
