// The keyword index of each item table, held in memory once read.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_keywords.h"

#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <map>

namespace modGblProcs {

using namespace catalogstore::detail;

bool SuspendKeywordUpkeep = false;

namespace {
std::vector<std::string> g_strings;                        // KeywordStringSlots
std::vector<std::pair<std::string, std::int32_t>> g_dir;   // KeywordStringDirectory
constexpr std::size_t kPiece = 64000;

// The dictionary and the keyword index of an item table, kept open between
// item writes (opened again when the master database changed).
struct OpenKeywordTables {
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> dictionary;   // "KEY WORDS <table>", NameIndex
    std::unique_ptr<dao::Recordset> pieces;       // "ITEM KEY WORDS <table>", PrimaryKey
};
std::map<std::string, OpenKeywordTables> g_open;

// While a batch is open (one store call), pieces changed by keyword upkeep
// are written once at its end instead of once per item.
int g_batchDepth = 0;
std::map<std::string, std::pair<std::size_t, std::size_t>> g_dirty;   // item table: first and last piece

OpenKeywordTables& openKeywordTables(const std::string& item_table)
{
    std::shared_ptr<dao::Database> master = masterDb();
    OpenKeywordTables& t = g_open[vb::UCase(item_table)];
    if (t.db != master || !master->isOpen() || !t.dictionary || !t.pieces) {
        t = {};
        t.db = master;
        t.dictionary = master->openRecordset("KEY WORDS " + item_table, dao::RecordsetType::Table);
        t.dictionary->setIndex("NameIndex");
        t.pieces = master->openRecordset("ITEM KEY WORDS " + item_table, dao::RecordsetType::Table);
        t.pieces->setIndex("PrimaryKey");
    }
    return t;
}

// Writes pieces first..last (of kPiece characters, numbered from 0) of a keyword string.
void savePieces(dao::Recordset& rs, const std::string& keyword_string, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i <= last; ++i) {
        try {
            rs.seek(dao::SeekOp::EQ, dao::Value(static_cast<long long>(i)));
            if (rs.noMatch()) {
                rs.addNew();
                rs.setField("ID", dao::Value(static_cast<long long>(i)));
            } else {
                rs.edit();
            }
            rs.setField("List",
                        dao::Value(kPiece * i < keyword_string.size() ? keyword_string.substr(kPiece * i, kPiece)
                                                                      : std::string()));
            rs.update();
        } catch (const std::exception& e) {
            ReportError(e, "SaveKeyWrdStr");
            try {
                if (rs.editMode() != dao::EditMode::None) rs.cancelUpdate();
            } catch (...) {
            }
        }
    }
}
}   // namespace

std::int32_t OpenKeyWrdStr(const std::string& item_table)
{
    for (const auto& [name, slot] : g_dir)
        if (vb::equalsNoCase(name, item_table)) return slot;
    const auto slot = static_cast<std::int32_t>(g_strings.size());
    g_strings.emplace_back();
    g_dir.emplace_back(item_table, slot);
    try {
        auto rs = masterDb()->openRecordset("ITEM KEY WORDS " + item_table, dao::RecordsetType::Table);
        rs->setIndex("PrimaryKey");
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) g_strings[slot] += NullToString(rs->field("List"));
    } catch (const std::exception& e) {
        // The entry stays and stands for what was read: the failing read is not repeated.
        ReportError(e, "OpenKeyWrdStr");
    }
    return slot;
}

std::string& KeywordStringSlot(std::int32_t slot)
{
    return g_strings.at(slot);
}

void SaveKeyWrdStr(const std::string& item_table, const std::string& keyword_string)
{
    std::unique_ptr<dao::Recordset> rs;
    try {
        rs = masterDb()->openRecordset("ITEM KEY WORDS " + item_table, dao::RecordsetType::Table);
        rs->setIndex("PrimaryKey");
    } catch (const std::exception& e) {
        ReportError(e, "SaveKeyWrdStr");
        return;
    }
    savePieces(*rs, keyword_string, 0, keyword_string.size() / kPiece);
}

void ReconcileKeywordChange(const std::string& item_table, std::int32_t item_o4, std::string& previous_list,
                            std::string& new_list)
{
    if (SuspendKeywordUpkeep || previous_list == new_list) return;
    try {
        checkKeywordAddress(item_o4);
        const std::int32_t slot = OpenKeyWrdStr(item_table);
        if (!previous_list.empty() && previous_list.back() != '\\') previous_list += "\\";
        if (!new_list.empty() && new_list.back() != '\\') new_list += "\\";
        OpenKeywordTables& tables = openKeywordTables(item_table);
        const std::string encoded = EncodeKeyWrdStr(new_list, item_table, tables.dictionary.get());
        // Only the item's slot of 80 characters changes, and only the piece that holds it is written.
        std::string& s = g_strings.at(slot);
        const std::size_t at = 80 * static_cast<std::size_t>(item_o4);
        const std::size_t oldSize = s.size();
        while (s.size() / 80 < static_cast<std::size_t>(item_o4)) s.append(80, '\0');
        s.replace(at, std::min<std::size_t>(80, s.size() - at), encoded);
        const std::size_t first = std::min(at, oldSize) / kPiece;
        const std::size_t last = s.size() == oldSize ? (at + encoded.size() + kPiece - 1) / kPiece - 1
                                                     : std::max(s.size(), oldSize) / kPiece;
        if (g_batchDepth > 0) {
            auto [it, fresh] = g_dirty.try_emplace(item_table, first, std::max(first, last));
            if (!fresh) {
                it->second.first = std::min(it->second.first, first);
                it->second.second = std::max(it->second.second, std::max(first, last));
            }
        } else {
            savePieces(*tables.pieces, s, first, std::max(first, last));
        }
    } catch (const std::exception& e) {
        ReportError(e, " On ReconcileKeywordChange");
    }
}

}   // namespace modGblProcs

namespace catalogstore::detail {

void dropKeywordString(const std::string& item_table)
{
    auto& dir = modGblProcs::g_dir;
    for (auto it = dir.begin(); it != dir.end();) {
        if (vb::equalsNoCase(it->first, item_table)) {
            modGblProcs::g_strings[it->second].clear();
            modGblProcs::g_open.erase(vb::UCase(it->first));
            it = dir.erase(it);
        } else {
            ++it;
        }
    }
}

void beginKeywordBatch()
{
    ++modGblProcs::g_batchDepth;
}

void endKeywordBatch()
{
    using namespace modGblProcs;
    if (g_batchDepth == 0 || --g_batchDepth > 0) return;
    auto dirty = std::move(g_dirty);
    g_dirty.clear();
    for (const auto& [table, range] : dirty) {
        try {
            const std::int32_t slot = OpenKeyWrdStr(table);
            savePieces(*openKeywordTables(table).pieces, g_strings.at(static_cast<std::size_t>(slot)), range.first,
                       range.second);
        } catch (const std::exception& e) {
            ReportError(e, "SaveKeyWrdStr");
        }
    }
}

void resetKeywordCache()
{
    modGblProcs::g_strings.clear();
    modGblProcs::g_dir.clear();
    modGblProcs::g_open.clear();
    modGblProcs::g_dirty.clear();
    modGblProcs::g_batchDepth = 0;
    modGblProcs::SuspendKeywordUpkeep = false;
}

}   // namespace catalogstore::detail
