// The keyword index of each item table, held in memory once read.
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/catalogstore.h"

#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore::detail;

bool SuspendKeywordUpkeep = false;

namespace {
std::vector<std::string> g_strings;                       // KeywordStringSlots
std::vector<std::pair<std::string, std::int32_t>> g_dir;  // KeywordStringDirectory
constexpr std::size_t kPiece = 64000;
}  // namespace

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

std::string& KeywordStringSlot(std::int32_t slot) { return g_strings.at(slot); }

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
    const std::size_t n = keyword_string.size() / kPiece;
    for (std::size_t i = 0; i <= n; ++i) {
        try {
            rs->seek(dao::SeekOp::EQ, dao::Value(static_cast<long long>(i)));
            if (rs->noMatch()) {
                rs->addNew();
                rs->setField("ID", dao::Value(static_cast<long long>(i)));
            } else {
                rs->edit();
            }
            rs->setField("List", dao::Value(keyword_string.substr(kPiece * i, kPiece)));
            rs->update();
        } catch (const std::exception& e) {
            ReportError(e, "SaveKeyWrdStr");
            try {
                if (rs->editMode() != dao::EditMode::None) rs->cancelUpdate();
            } catch (...) {
            }
        }
    }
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
        auto dict = masterDb()->openRecordset("KEY WORDS " + item_table, dao::RecordsetType::Table);
        dict->setIndex("NameIndex");
        const std::string encoded = EncodeKeyWrdStr(new_list, item_table, dict.get());
        std::string& s = g_strings.at(slot);
        const std::size_t at = 80 * static_cast<std::size_t>(item_o4);
        while (s.size() / 80 < static_cast<std::size_t>(item_o4)) s.append(80, '\0');
        s = s.substr(0, at) + encoded + (s.size() > at + 80 ? s.substr(at + 80) : std::string());
        SaveKeyWrdStr(item_table, s);
        dict->close();
    } catch (const std::exception& e) {
        ReportError(e, " On ReconcileKeywordChange");
    }
}

}  // namespace modGblProcs

namespace catalogstore::detail {

void dropKeywordString(const std::string& item_table)
{
    auto& dir = modGblProcs::g_dir;
    for (auto it = dir.begin(); it != dir.end();) {
        if (vb::equalsNoCase(it->first, item_table)) {
            modGblProcs::g_strings[it->second].clear();
            it = dir.erase(it);
        } else {
            ++it;
        }
    }
}

void resetKeywordCache()
{
    modGblProcs::g_strings.clear();
    modGblProcs::g_dir.clear();
    modGblProcs::SuspendKeywordUpkeep = false;
}

}  // namespace catalogstore::detail
