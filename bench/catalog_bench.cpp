// The catalog record store side by side with SQLite's C interface on the
// same files, in one run.  Each "Floor" benchmark runs the prepared
// statements a hand-written program needs for the same result.
//
//   Store/<items>           StoreRecordString of a list of items in one call,
//                           keyword upkeep off, against raw INSERTs of the same
//                           rows in one transaction
//   StoreKeywords/<items>   the same with keyword upkeep (dictionary and keyword
//                           index in the master database)
//   StoreGrowing/<held>     2,000 items stored into a catalog already holding
//                           <held> items: the cost per item stays flat
//   Recall                  RecallRecordString of an item with two sub-screen
//                           rows, against the three SELECTs it needs
//   KeywordSearch           a search of 10,000 items for one keyword, listing the
//                           hits, against a plain scan of the keyword string and
//                           one SELECT of the hits
#include "catalog/store/catalogstore.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/dao/dao_internal.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "support/catalog_tables.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using DatabasePtr = std::shared_ptr<dao::Database>;

const std::string F = "\xFA";
const std::string F1 = "\xFB";
const std::string R = "\xFF";
const std::string T = "CATALOG PARTS";
const std::vector<std::string> kWords = {"DOOR", "FRAME", "GLASS", "HINGE", "LOCK", "SEAL", "SILL", "HEAD"};

std::string keywordsOf(long i)
{
    return kWords[i % 8] + "\\" + kWords[(i / 8) % 8] + "\\";
}

std::string itemRecord(long i, long o4)
{
    return T + "\\ITEM " + std::to_string(100000 + i) + F + std::to_string(o4) + F + "Description " +
           std::to_string(i) + F + "12.5" + F + std::to_string(i % 50) + F + keywordsOf(i) + F + R;
}

// A master and a catalog database as the shell opens them, in a fresh folder.
struct Catalog {
    benchsupport::TempFolder dir{"eq_catalog_bench"};
    DatabasePtr master;
    DatabasePtr data;
    std::string path(const std::string& file) const { return (dir.path / file).string(); }

    Catalog()
    {
        gbl::EditionCode = "BRENTAX";
        files::setDataDir(dir.path.string());
        static auto ui = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(ui);
        master = dao::Database::create(path("Fnlx.mdb"));
        data = dao::Database::create(path("BRENTAX.mdb"));
        catalogstore::services() = catalogstore::Services{};
        gbl::FnlxDB = master;
        gbl::DataDB = data;
        catalogstore::resetStoreState();
        testsupport::screenTables(*master);
        using testsupport::field;
        testsupport::itemTable(*data, T,
                               {field("DESCRIPTION", dao::FieldType::Text, 255), field("PRICE", dao::FieldType::Double),
                                field("QTY", dao::FieldType::Long), field("KEY WORDS", dao::FieldType::Text, 255)});
        // The keyword dictionary and index of the item table.
        const std::string d = "KEY WORDS " + T;
        dao::TableDef dict;
        dict.name = d;
        dict.fields = {field(d, dao::FieldType::Text, 255), field("Spare", dao::FieldType::Text, 50),
                       field("ID", dao::FieldType::Long)};
        dict.indexes = {testsupport::index("NameIndex", {d}, true), testsupport::index("PrimaryKey", {"ID"}, true)};
        master->createTable(dict);
        dao::TableDef ix;
        ix.name = "ITEM KEY WORDS " + T;
        ix.fields = {field("ID", dao::FieldType::Long), field("List", dao::FieldType::Memo)};
        ix.indexes = {testsupport::primaryKey({"ID"})};
        master->createTable(ix);
        for (std::size_t i = 0; i < kWords.size(); ++i)
            master->execute(
                "INSERT INTO " + dao::quoteIdentifier(d) + " (" + dao::quoteIdentifier(d) + ", ID) VALUES (?, ?)",
                {dao::Value(kWords[i]), dao::Value(static_cast<long long>(i + 1))});
    }
    ~Catalog()
    {
        catalogstore::resetStoreState();
        gbl::FnlxDB.reset();
        gbl::DataDB.reset();
    }
    // Items first..first+count-1 at addresses of the same numbers (plus one), stored raw.
    void fill(long first, long count)
    {
        sqlite3* h = data->handle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO \"CATALOG PARTS\" VALUES (?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
        for (long i = first; i < first + count; ++i) {
            const std::string name = "ITEM " + std::to_string(100000 + i);
            const std::string desc = "Description " + std::to_string(i);
            const std::string kw = keywordsOf(i);
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, i + 1);
            sqlite3_bind_text(st, 3, desc.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 4, 12.5);
            sqlite3_bind_int64(st, 5, i % 50);
            sqlite3_bind_text(st, 6, kw.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
};

std::string listOf(long first, long count)
{
    std::string list;
    for (long i = first; i < first + count; ++i) list += itemRecord(i, i + 1);
    return list;
}

void storeList(benchmark::State& state, bool keywords, long held)
{
    const long items = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto catalog = std::make_unique<Catalog>();
        if (held) {
            catalog->fill(items, held);
            if (keywords) modGblProcs::ArrangeKeyworddata(T, 1);
        }
        std::string list = listOf(0, items);
        std::string name;
        std::int32_t o4 = 0;
        state.ResumeTiming();
        if (!modGblProcs::StoreRecordString(list, false, "", false, name, !keywords, false, o4))
            state.SkipWithError(modGblProcs::ErrorReportText().c_str());
        state.PauseTiming();
        catalog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void Store(benchmark::State& state)
{
    storeList(state, false, 0);
}
void StoreKeywords(benchmark::State& state)
{
    storeList(state, true, 0);
}
BENCHMARK(Store)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StoreKeywords)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void StoreGrowing(benchmark::State& state)
{
    const long held = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto catalog = std::make_unique<Catalog>();
        catalog->fill(2000, held);
        modGblProcs::ArrangeKeyworddata(T, 1);
        modGblProcs::OpenKeyWrdStr(T);   // the keyword string is in memory, as in a running program
        std::string list = listOf(0, 2000);
        std::string name;
        std::int32_t o4 = 0;
        state.ResumeTiming();
        if (!modGblProcs::StoreRecordString(list, false, "", false, name, false, false, o4))
            state.SkipWithError(modGblProcs::ErrorReportText().c_str());
        state.PauseTiming();
        catalog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(StoreGrowing)->Arg(0)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(3);

void Store_Floor(benchmark::State& state)
{
    const long items = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto catalog = std::make_unique<Catalog>();
        state.ResumeTiming();
        catalog->fill(0, items);
        state.PauseTiming();
        catalog.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(Store_Floor)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- recall ---------------------------------------------------------------------------------

struct RecallCatalog : Catalog {
    RecallCatalog()
    {
        using testsupport::field;
        testsupport::itemTable(*data, "PARTS",
                               {field("DESCRIPTION", dao::FieldType::Text, 255), field("PRICE", dao::FieldType::Double),
                                field("SCREEN NAME=PART OPTIONS", dao::FieldType::Text, 255)});
        testsupport::itemTable(*data, "PART OPTIONS",
                               {field("OPTION", dao::FieldType::Text, 255), field("QTY", dao::FieldType::Long)});
        data->beginTrans();
        for (long i = 1; i <= 10000; ++i) {
            const std::string name = "ITEM " + std::to_string(100000 + i);
            data->execute("INSERT INTO PARTS VALUES (?, ?, ?, 12.5, 'PART OPTIONS')",
                          {dao::Value(name), dao::Value(static_cast<long long>(i)), dao::Value("d " + name)});
            for (const char* option : {"HINGE", "LOCK"})
                data->execute("INSERT INTO \"PART OPTIONS\" VALUES (?, ?, ?, 1)",
                              {dao::Value(name), dao::Value(static_cast<long long>(i)), dao::Value(option)});
        }
        data->commitTrans();
    }
};

void Recall(benchmark::State& state)
{
    RecallCatalog catalog;
    std::string c;
    modGblProcs::OpenCatalog("PARTS", c);
    long i = 0;
    for (auto _ : state) {
        std::string key = "ITEM " + std::to_string(100001 + (i++ * 7919) % 10000), table = "PARTS", record;
        int delimiter = 250;
        std::int32_t counter = 0;
        if (!modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(Recall);

// The statements a recall needs: the item by name, its rows by address, the sub-screen rows.
void Recall_Floor(benchmark::State& state)
{
    RecallCatalog catalog;
    sqlite3* h = nullptr;
    sqlite3_open_v2(catalog.path("BRENTAX.mdb").c_str(), &h, SQLITE_OPEN_READWRITE, nullptr);
    dao::detail::registerFunctions(h);
    sqlite3_stmt *byName = nullptr, *rows = nullptr, *sub = nullptr;
    sqlite3_prepare_v2(h, "SELECT O4 FROM PARTS WHERE NAME = ? ORDER BY NAME, rowid LIMIT 1", -1, &byName, nullptr);
    sqlite3_prepare_v2(h, "SELECT * FROM PARTS WHERE O4 = ? ORDER BY O4, rowid", -1, &rows, nullptr);
    sqlite3_prepare_v2(h, "SELECT * FROM \"PART OPTIONS\" WHERE O4 = ? ORDER BY O4, rowid", -1, &sub, nullptr);
    auto text = [](sqlite3_stmt* st, int c) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, c))) : std::string();
    };
    long i = 0;
    for (auto _ : state) {
        const std::string key = "ITEM " + std::to_string(100001 + (i++ * 7919) % 10000);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(byName, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(byName) != SQLITE_ROW) state.SkipWithError("not found");
        const sqlite3_int64 o4 = sqlite3_column_int64(byName, 0);
        sqlite3_reset(byName);
        std::string record = "PARTS\\";
        sqlite3_bind_int64(rows, 1, o4);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < 4; ++c) record += text(rows, c) + F;
            sqlite3_bind_int64(sub, 1, o4);
            record += "PART OPTIONS\\";
            while (sqlite3_step(sub) == SQLITE_ROW) {
                for (int c = 0; c < 4; ++c) record += text(sub, c) + F1;
                record += R;
            }
            sqlite3_reset(sub);
            record += F + R;
        }
        sqlite3_reset(rows);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(record);
    }
    sqlite3_finalize(byName);
    sqlite3_finalize(rows);
    sqlite3_finalize(sub);
    sqlite3_close_v2(h);
}
BENCHMARK(Recall_Floor);

// ---- keyword search ---------------------------------------------------------------------------

struct SearchCatalog : Catalog {
    SearchCatalog()
    {
        fill(0, 10000);
        modGblProcs::ArrangeKeyworddata(T, 1);
    }
};

void KeywordSearch(benchmark::State& state)
{
    SearchCatalog catalog;
    for (auto _ : state) {
        std::vector<std::string> words = {"HINGE", "LOCK"};
        words.resize(101);
        std::string result;
        modGblProcs::KeywordSearch(1, T, T, result, words, 1, 1);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(KeywordSearch)->Unit(benchmark::kMicrosecond);

// A plain scan of the keyword string for both codes and one SELECT of the hits.
void KeywordSearch_Floor(benchmark::State& state)
{
    SearchCatalog catalog;
    const std::string s = modGblProcs::KeywordStringSlot(modGblProcs::OpenKeyWrdStr(T));
    sqlite3* h = nullptr;
    sqlite3_open_v2(catalog.path("BRENTAX.mdb").c_str(), &h, SQLITE_OPEN_READWRITE, nullptr);
    dao::detail::registerFunctions(h);
    std::vector<std::string> codes = {"HINGE", "LOCK"};
    modGblProcs::EncodeKeywordArray(T, codes, 2);
    const std::string hinge = codes[0], lock = codes[1];
    for (auto _ : state) {
        std::string in;
        for (std::size_t k = 0; k + 80 <= s.size(); k += 80) {
            bool a = false, b = false;
            for (std::size_t p = 0; p < 80; p += 2) {
                a = a || (s[k + p] == hinge[0] && s[k + p + 1] == hinge[1]);
                b = b || (s[k + p] == lock[0] && s[k + p + 1] == lock[1]);
            }
            if (a && b) in += (in.empty() ? "" : ",") + std::to_string(k / 80);
        }
        const std::string sql = "SELECT NAME, DESCRIPTION FROM \"CATALOG PARTS\" WHERE O4 IN (" + in +
                                ") AND NAME <> '" + F + "' ORDER BY NAME";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
        std::string result;
        while (sqlite3_step(st) == SQLITE_ROW)
            result += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + "\\";
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(result);
    }
    sqlite3_close_v2(h);
}
BENCHMARK(KeywordSearch_Floor)->Unit(benchmark::kMicrosecond);

}   // namespace
