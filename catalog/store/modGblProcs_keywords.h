// Keywords of catalog items: dictionaries, the keyword index of each item
// table and its in-memory copy, the encoders, search, rebuild and removal.
// Procedures of the shell's shared module modGblProcs, kept with the catalog.
#pragma once

#include "platform/dao/dao.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace modGblProcs {

// While true, deleting items and changing their keywords leave the keyword
// index alone (bulk jobs rebuild it at their end).
extern bool SuspendKeywordUpkeep;

// ---- dictionaries and encoders ----------------------------------------------------
void AddKeyWords(const std::string& keyword_list, const std::string& dictionary_name);
// 80 characters: 40 two-character keyword codes.  dictionary: an open
// table-type recordset of the dictionary with "NameIndex", or nullptr.
std::string EncodeKeyWrdStr(const std::string& keyword_list, const std::string& item_table, dao::Recordset* dictionary);
void EncodeKeywordArray(const std::string& item_table, std::vector<std::string>& keywords, std::int32_t count);
std::string ParseKeyWordGroups(const std::string& restriction);

// ---- the in-memory keyword strings --------------------------------------------------
std::int32_t OpenKeyWrdStr(const std::string& item_table);
void SaveKeyWrdStr(const std::string& item_table, const std::string& keyword_string);
void ReconcileKeywordChange(const std::string& item_table, std::int32_t item_o4, std::string& previous_list,
                            std::string& new_list);
// The cached string of a slot (callers change it and save it back).
std::string& KeywordStringSlot(std::int32_t slot);

// ---- search ----------------------------------------------------------------------------
void KeywordSearch(std::int32_t asterisk_flag, std::string table, const std::string& unused, std::string& result,
                   std::vector<std::string>& keywords, std::int32_t list_flag, std::int32_t exact_flag);
std::string KeyWordSearchExtension(const std::string& item_table, const std::shared_ptr<dao::Database>& database,
                                   std::string& statement, const std::vector<std::int32_t>& addresses);

// ---- rebuild and removal ------------------------------------------------------------------
// silent not 0: failing steps pass unreported and the progress window never shows Cancel.
void ArrangeAllKeywords(std::int32_t silent);
void ArrangeKeyworddata(const std::string& item_table, std::int32_t silent);
void RemoveKeywordData(const std::string& item_table, std::int32_t item_o4);

// The keyword node of a data-entry screen's keyword tree.
class KeywordTreeNode {
public:
    virtual ~KeywordTreeNode() = default;
    virtual std::string Text() const = 0;
    virtual void SetChecked(bool checked) = 0;
};
void DeleteKeyWords(KeywordTreeNode* node, const std::string& item_table);

}   // namespace modGblProcs
