// Rebuilding keyword indexes from the items, and removing keywords.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_keywords.h"

#include "common/modGblProcs.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <map>

namespace modGblProcs {

using namespace catalogstore;
using namespace catalogstore::detail;

namespace {

void progressShow(const std::string& caption, bool cancel_visible)
{
    ui::progress().show(caption, cancel_visible);
    ui::progress().value(0);
    ui::pumpEvents();
}
void progressValue(double fraction)
{
    ui::progress().value(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100.0));
}
void progressClose()
{
    ui::progress().close();
}

// The index row of an address: 801 addresses in row 0, 800 in each further
// row up to row 79, every address above 64,000 in row 80.
std::size_t bandOf(std::int64_t a)
{
    if (a <= 0) return 0;
    return static_cast<std::size_t>(std::min<std::int64_t>(80, (a - 1) / 800));
}

}   // namespace

void ArrangeAllKeywords(std::int32_t silent)
{
    std::vector<std::string> names;
    try {
        names = masterDb()->tableNames();
    } catch (const std::exception& e) {
        if (!silent) ReportError(e, "ArrangeKeyworddata");
        return;
    }
    for (const auto& n : names)
        if (likeMatch(vb::UCase(n), "KEY WORDS *")) ArrangeKeyworddata(n.substr(10), silent);
}

void ArrangeKeyworddata(const std::string& item_table, std::int32_t silent)
{
    auto step = [&](const std::function<void()>& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            if (!silent) ReportError(e, "ArrangeKeyworddata");
        }
        return false;
    };
    DatabasePtr master;
    if (!step([&] { master = masterDb(); })) return;
    const std::string dictName = "KEY WORDS " + item_table;
    const std::string indexName = "ITEM KEY WORDS " + item_table;

    progressShow("Arranging Keyword Data..." + item_table, false);

    // The dictionary in its current layout: keyword, second column, ID.
    step([&] {
        const std::string d = master->checkedTableName(dictName);
        if (master->tableDef(d).field("ItemList")) master->dropField(d, "ItemList");
        const dao::TableDef def = master->tableDef(d);
        if (def.fields.size() == 2) {
            try {
                master->dropIndex(d, "NameIndex");
            } catch (const dao::Error&) {
            }
            master->addField(d, columnDef("ID", dao::FieldType::Long));
            dao::IndexDef pk;
            pk.name = "PrimaryKey";
            pk.fields = {"ID"};
            pk.unique = true;
            master->createIndex(d, pk);
            dao::IndexDef ni;
            ni.name = "NameIndex";
            ni.fields = {def.fields[0].name};
            ni.unique = true;
            master->createIndex(d, ni);
        }
    });

    // Keywords numbered 1, 2, 3 ... in the order of their text.
    step([&] {
        const std::string d = master->checkedTableName(dictName);
        const std::string word = dao::quoteIdentifier(master->tableDef(d).fields.at(0).name);
        const std::string qd = dao::quoteIdentifier(d);
        std::vector<std::string> words;
        {
            auto rs = master->openRecordset("SELECT " + word + " FROM " + qd + " ORDER BY " + word + " ASC",
                                            dao::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) words.push_back(NullToString(rs->field(0)));
        }
        const std::size_t count = words.size();
        const std::string update =
            "UPDATE " + qd + " SET " + dao::quoteIdentifier("ID") + " = ? WHERE " + word + " = ?";
        const bool own = !master->inTransaction();
        if (own) master->beginTrans();
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t p = 1; p <= count; ++p) {
                const long long id = pass == 0 ? static_cast<long long>(count + p + 1) : static_cast<long long>(p);
                step([&] { master->execute(update, {dao::Value(id), dao::Value(words[p - 1])}); });
                progressValue(static_cast<double>(p) / static_cast<double>(count));
                ui::pumpEvents();
            }
        }
        if (own) master->commitTrans();
    });
    progressClose();

    // The keyword index, emptied.
    step([&] {
        if (!master->hasTable(indexName)) {
            dao::TableDef def;
            def.name = indexName;
            dao::FieldDef id = columnDef("ID", dao::FieldType::Long);
            id.required = true;
            def.fields.push_back(id);
            dao::FieldDef list = columnDef("List", dao::FieldType::Memo);
            list.allowZeroLength = true;
            def.fields.push_back(list);
            dao::IndexDef pk;
            pk.name = "PrimaryKey";
            pk.fields = {"ID"};
            pk.unique = true;
            pk.primary = true;
            def.indexes.push_back(pk);
            master->createTable(def);
        }
    });
    step([&] { master->execute("DELETE FROM " + dao::quoteIdentifier(master->checkedTableName(indexName))); });

    DatabasePtr itemsDb;
    std::int64_t highest = -1;
    std::unique_ptr<dao::Recordset> items;
    step([&] {
        itemsDb = master->hasTable(item_table) ? master : catalogDb();
        const std::string t = itemsDb->checkedTableName(item_table);
        const std::string o4 = dao::quoteIdentifier(itemsDb->checkedFieldName(t, "O4"));
        auto top = itemsDb->openRecordset("SELECT " + o4 + " FROM " + dao::quoteIdentifier(t) + " WHERE " + o4 +
                                              " IS NOT NULL ORDER BY " + o4 + " DESC LIMIT 1",
                                          dao::RecordsetType::Snapshot);
        if (!top->eof()) highest = std::max<std::int64_t>(0, NullToLong(top->field(0)));
        items = itemsDb->openRecordset(t, dao::RecordsetType::Table);
        items->setIndex("O4Index");
    });
    if (highest > MaxKeywordAddress) {
        // Items above the bound get no slot (reported); the others are indexed.
        const std::int64_t found = highest;
        highest = MaxKeywordAddress;
        step([&] { checkKeywordAddress(found); });
    }
    if (!items || highest < 0) {
        progressClose();
        dropKeywordString(item_table);
        return;
    }

    progressShow("Encoding Keyword Data for:  " + item_table + " ...", !silent);
    std::unique_ptr<dao::Recordset> dict;
    step([&] {
        dict = master->openRecordset(dictName, dao::RecordsetType::Table);
        dict->setIndex("NameIndex");
    });
    // Built in memory, one text per band, and written once.  The items are
    // walked in address order; an address without an item gets 80 fillers,
    // so every address from 0 to the highest keeps its place.
    std::map<std::size_t, std::string> bands;
    bands[0];
    const std::string empty(80, '\0');
    std::int64_t next = 0;   // the next address without its slot yet
    auto place = [&](const std::string& encoded) {
        bands[bandOf(next)] += encoded.size() == 80 ? encoded : empty;
        ++next;
        if (next % 800 == 0 || next > highest) {
            progressValue(highest > 0 ? static_cast<double>(next - 1) / static_cast<double>(highest) : 1.0);
            ui::pumpEvents();
        }
    };
    bool more = step([&] { items->moveFirst(); });
    while (more && next <= highest) {
        std::int64_t a = -1;
        std::string keywords;
        more = step([&] {
            if (items->eof()) {
                a = highest + 1;
                return;
            }
            const dao::Value v = items->field("O4");
            if (!v.isNull()) a = NullToLong(v);
            if (a >= next && a <= highest) keywords = NullToString(items->field("KEY WORDS"));
        });
        if (!more) break;
        while (next < a && next <= highest) place(empty);
        if (a == next && a <= highest) {
            std::string encoded = empty;
            step([&] { encoded = EncodeKeyWrdStr(keywords, item_table, dict.get()); });
            place(encoded);
        }
        if (a > highest) break;
        more = step([&] { items->moveNext(); });
    }
    while (next <= highest) place(empty);
    step([&] {
        auto rs = master->openRecordset(indexName, dao::RecordsetType::Table);
        const bool own = !master->inTransaction();
        if (own) master->beginTrans();
        for (const auto& [id, text] : bands) {
            rs->addNew();
            rs->setField("ID", dao::Value(static_cast<long long>(id)));
            rs->setField("List", dao::Value(text));
            rs->update();
        }
        if (own) master->commitTrans();
    });
    progressClose();
    dropKeywordString(item_table);
}

void RemoveKeywordData(const std::string& item_table, std::int32_t item_o4)
{
    if (SuspendKeywordUpkeep) return;
    try {
        checkKeywordAddress(item_o4);
        const std::int32_t slot = OpenKeyWrdStr(item_table);
        std::string& s = KeywordStringSlot(slot);
        const std::size_t at = 80 * static_cast<std::size_t>(item_o4);
        s = s.substr(0, std::min(at, s.size())) + std::string(80, '\0') +
            (s.size() > at + 80 ? s.substr(at + 80) : std::string());
        SaveKeyWrdStr(item_table, s);
    } catch (const std::exception& e) {
        ReportError(e, "RemoveKeywordData");
    }
}

void DeleteKeyWords(KeywordTreeNode* node, const std::string& item_table)
{
    if (!node) return;
    try {
        if (ui::MsgBox("Would you like to delete the keyword:  " + node->Text() + " ?", ui::vbYesNo) == ui::vbYes) {
            const std::string k = node->Text();
            auto dict = masterDb()->openRecordset("KEY WORDS " + item_table, dao::RecordsetType::Table);
            dict->setIndex("NameIndex");
            dict->seek(dao::SeekOp::EQ, dao::Value(k));
            if (!dict->noMatch()) {
                node->SetChecked(false);
                std::vector<std::string> words{k};
                std::string found;
                KeywordSearch(1, item_table, item_table, found, words, 1, 1);
                auto removeWord = [&] {
                    dict->seek(dao::SeekOp::EQ, dao::Value(k));
                    if (!dict->noMatch()) dict->remove();
                };
                if (found == "ALL PRODUCTS\\" || found.empty()) {
                    removeWord();
                } else {
                    std::vector<std::string> names;
                    std::size_t start = 0;
                    for (std::size_t p = found.find('\\'); p != std::string::npos; p = found.find('\\', start)) {
                        names.push_back(found.substr(start, p - start));
                        start = p + 1;
                    }
                    const std::size_t c = names.size();
                    if (ui::MsgBox("There are " + std::to_string(c) +
                                       " items in the database which use the keyword:  " + k +
                                       " .  By deleting it you will also be removing the keyword from all items in "
                                       "the database.  Would you like to proceed?",
                                   ui::vbYesNo) == ui::vbYes) {
                        ui::progress().show("Removing Keyword...", false);
                        progressValue(0);
                        ui::pumpEvents();
                        auto items = catalogDb()->openRecordset(item_table, dao::RecordsetType::Table);
                        items->setIndex("NameIndex");
                        const std::string needle = "\\" + k + "\\";
                        for (std::size_t j = 0; j < c; ++j) {
                            progressValue(static_cast<double>(j + 1) / static_cast<double>(c + 1));
                            ui::pumpEvents();
                            items->seek(dao::SeekOp::EQ, dao::Value(names[j]));
                            if (items->noMatch()) continue;
                            std::string p = NullToString(items->field("KEY WORDS"));
                            const std::string source = "\\" + p;
                            std::string q;
                            std::size_t i = 0;
                            for (std::size_t h = source.find(needle); h != std::string::npos;
                                 h = source.find(needle, i)) {
                                q += source.substr(i, h - i) + "\\";
                                i = h + needle.size();
                            }
                            q += source.substr(i);
                            q = q.substr(1);
                            if (q != p) {
                                items->edit();
                                items->setField("KEY WORDS", dao::Value(q));
                                items->update();
                                ReconcileKeywordChange(item_table, NullToLong(items->field("O4")), p, q);
                            }
                        }
                        removeWord();
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        ReportError(e, "DeleteKeyWords");
    }
    progressClose();
}

}   // namespace modGblProcs
