// Keyword dictionaries, keyword codes and the encoders.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_keywords.h"

#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore;
using namespace catalogstore::detail;

namespace {
const std::string kFiller(2, '\0');

std::unique_ptr<dao::Recordset> openDictionary(const std::string& item_table)
{
    auto rs = masterDb()->openRecordset("KEY WORDS " + item_table, dao::RecordsetType::Table);
    rs->setIndex("NameIndex");
    return rs;
}

// The code of the dictionary row found; the filler for a number that does
// not fit two characters (reported).
std::string codeOfRow(const dao::Recordset& rs)
{
    try {
        return code2(NullToLong(rs.field("ID")));
    } catch (const std::exception& e) {
        ReportError(e, "EncodeKeyWrdStr");
        return kFiller;
    }
}
}   // namespace

void AddKeyWords(const std::string& keyword_list, const std::string& dictionary_name)
{
    try {
        DatabasePtr master = masterDb();
        const std::string d = master->checkedTableName(dictionary_name);
        auto rs = master->openRecordset(d, dao::RecordsetType::Table);
        rs->setIndex("NameIndex");
        const std::string idCol = master->checkedFieldName(d, "ID");
        for (long i = 1; i <= 1001; ++i) {
            bool found = false;
            const std::string word = trimmedField(keyword_list, i, "\\", found);
            if (!found) break;
            if (word.empty()) continue;
            rs->seek(dao::SeekOp::EQ, dao::Value(word));
            if (!rs->noMatch()) continue;
            auto top =
                master->openRecordset("SELECT " + dao::quoteIdentifier(idCol) + " FROM " + dao::quoteIdentifier(d) +
                                          " ORDER BY " + dao::quoteIdentifier(idCol) + " DESC LIMIT 1",
                                      dao::RecordsetType::Snapshot);
            const std::int64_t next = top->eof() ? 1 : static_cast<std::int64_t>(NullToLong(top->field(0))) + 1;
            rs->addNew();
            rs->setField(idCol, dao::Value(static_cast<long long>(next)));
            rs->setField(0, dao::Value(word));
            rs->update();
        }
        rs->close();
    } catch (const std::exception& e) {
        ReportError(e, "AddKeyWords");
    }
}

std::string EncodeKeyWrdStr(const std::string& keyword_list, const std::string& item_table, dao::Recordset* dictionary)
{
    std::unique_ptr<dao::Recordset> own;
    std::string result;
    for (long i = 1; i <= 40; ++i) {
        bool found = false;
        const std::string word = trimmedField(keyword_list, i, "\\", found);
        if (!found) {
            result += kFiller;
            continue;
        }
        if (!dictionary) {
            own = openDictionary(item_table);
            dictionary = own.get();
        }
        dictionary->seek(dao::SeekOp::EQ, dao::Value(word));
        if (dictionary->noMatch() && !word.empty()) {
            AddKeyWords(word + "\\", "KEY WORDS " + item_table);
            dictionary->seek(dao::SeekOp::EQ, dao::Value(word));
        }
        result += dictionary->noMatch() ? kFiller : codeOfRow(*dictionary);
    }
    if (result.size() != 80) ReportError("Encoded Keyword String <> 80", "0", "EncodeKeyWrdStr");
    return result;
}

void EncodeKeywordArray(const std::string& item_table, std::vector<std::string>& keywords, std::int32_t count)
{
    try {
        auto rs = openDictionary(item_table);
        for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(keywords.size()); ++i) {
            rs->seek(dao::SeekOp::EQ, dao::Value(keywords[i]));
            keywords[i] = rs->noMatch() ? kFiller : code2(NullToLong(rs->field("ID")));
        }
    } catch (const std::exception& e) {
        ReportError(e, "EncodeKeywordArray");
    }
}

std::string ParseKeyWordGroups(const std::string& restriction)
{
    std::string result;
    long i = 1;
    for (;;) {
        bool found = false;
        const std::string f = trimmedField(restriction, i, "\\", found);
        if (!found) return result;
        if (f.empty()) {
            result += kRowEnd;
            ++i;
        } else if (f == "KEY WORDS") {
            std::string entry = "KEY WORDS\\";
            long j = i + 1;
            for (;; ++j) {
                bool more = false;
                const std::string g = trimmedField(restriction, j, "\\", more);
                if (!more || g.empty()) break;
                entry += g + "\\";
            }
            result += entry + kRowEnd;
            i = j + 3;
        } else {
            ++i;
        }
    }
}

}   // namespace modGblProcs
