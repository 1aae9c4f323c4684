#include "catalog/upkeep/modGblProcs_upkeep.h"

#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"

#include <filesystem>
#include <vector>

namespace modGblProcs {

namespace fs = std::filesystem;

namespace {
constexpr std::int64_t kCompactionLimit = 30000000;

std::int64_t sizeOf(const std::string& path)
{
    std::error_code ec;
    const auto n = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
}

// "X.mdb" -> "XSmall.mdb" beside it.
std::string smallCopyName(const std::string& path)
{
    fs::path p(path);
    return (p.parent_path() / (p.stem().string() + "Small.mdb")).string();
}
}   // namespace

void DatabaseCompactionIn(const std::string& folder, const std::string& editionCode, std::int64_t limitBytes)
{
    try {
        const std::vector<std::string> names = {"Fnlx.mdb", editionCode + ".mdb", "CUTLIST.mdb"};
        std::vector<std::string> paths;
        bool oversized = false;
        for (const auto& n : names) {
            const std::string p = files::resolve(n, folder);
            paths.push_back(p);
            if (sizeOf(p) > limitBytes) oversized = true;
        }
        if (!oversized) return;
        ui::progress().show("Compacting Databases...(This may take several minutes)", false);
        int done = 0;
        for (const auto& p : paths) {
            ui::progress().value(100 * done++ / static_cast<int>(paths.size()));
            if (sizeOf(p) < 0) continue;   // a database that is not there is skipped
            try {
                const std::string small = smallCopyName(p);
                std::error_code ec;
                fs::remove(small, ec);
                dao::Database::compactDatabase(p, small);
                fs::remove(p);
                fs::rename(small, p);
            } catch (const std::exception& e) {
                ReportError(e, " On DatabaseCompaction");
            }
        }
        ui::progress().close();
    } catch (const std::exception& e) {
        ReportError(e, " On DatabaseCompaction");
    }
}

void DatabaseCompaction()
{
    DatabaseCompactionIn(files::dataDir(), gbl::EditionCode, kCompactionLimit);
}

void GenericDataAutoUpdate()
{
    // The data repairs and the update packages come with the upkeep subsystem;
    // until then no package is applied and the program never needs a restart.
    gbl::RestartRequired = false;
}

void CloseSupDBases()
{
    for (const auto& db : OpenCatalogDatabases()) {
        try {
            if (db) db->close();
        } catch (const std::exception& e) {
            ReportError(e, "CloseSupDBases");
        }
    }
}

}   // namespace modGblProcs
