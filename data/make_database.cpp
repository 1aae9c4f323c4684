// Builds a database of the data folder from its SQL script:
//   eq_make_database OUT.mdb SCRIPT.sql
// An existing OUT is replaced.  Used by the build for the project template
// and by nothing at run time.
#include "platform/dao/dao.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.mdb SCRIPT.sql\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const std::string script(std::istreambuf_iterator<char>(in), {});
    try {
        const std::string temp = out + ".building";
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        {
            auto db = dao::Database::create(temp);
            db->execute(script);
            db->close();
        }
        std::filesystem::rename(temp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[2], e.what());
        return 1;
    }
    return 0;
}
