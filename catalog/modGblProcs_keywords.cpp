#include "catalog/modGblProcs_keywords.h"

#include "app/modGblProcs.h"
#include "common/gbl.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

namespace {
std::vector<std::string> g_arranged;
}

void ArrangeAllKeywords(bool quiet)
{
    g_arranged.clear();
    try {
        if (!gbl::FnlxDB) return;
        for (const std::string& table : gbl::FnlxDB->tableNames()) {
            const std::string upper = vb::UCase(table);
            if (upper.size() > 10 && upper.compare(0, 10, "KEY WORDS ") == 0) g_arranged.push_back(table.substr(10));
        }
    } catch (const std::exception& e) {
        if (!quiet) ReportError(e, "ArrangeKeyworddata");
    }
}

const std::vector<std::string>& ArrangedCatalogs() { return g_arranged; }

}  // namespace modGblProcs
