// The database layer side by side with SQLite's own C interface on the same
// file, in one run.  Each "Sqlite" benchmark is the floor: the prepared
// statements a hand-written program would run for the same work, on its own
// connection with the same JET collation.
//
//   SeekRead            seek one key of a 100,000-row table and read every field
//   OpenSeek/<rows>     open a table recordset, set its index, seek, read a field:
//                       100 rows against 1,000,000 rows
//   Insert/<rows>       rows added in one transaction through a table-type
//                       recordset, a dynaset, and prepared INSERTs
#include "platform/dao/dao.h"
#include "platform/dao/dao_internal.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

benchsupport::TempFolder& folder()
{
    static benchsupport::TempFolder f("eq_dao_bench");
    return f;
}

std::string nameOf(long i)
{
    return "Part " + std::to_string(1000000 + (i * 7919) % 1000003);
}

dao::FieldDef field(const std::string& name, dao::FieldType type, int size = 0)
{
    dao::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Items: ID counter, Name text(50) indexed, Qty, Price, Notes.
void createItems(dao::Database& db)
{
    dao::TableDef t;
    t.name = "Items";
    t.fields = {field("ID", dao::FieldType::Counter), field("Name", dao::FieldType::Text, 50),
                field("Qty", dao::FieldType::Long), field("Price", dao::FieldType::Double),
                field("Notes", dao::FieldType::Text, 100)};
    dao::IndexDef pk;
    pk.name = "PrimaryKey";
    pk.fields = {"ID"};
    pk.primary = pk.unique = true;
    dao::IndexDef byName;
    byName.name = "NameIndex";
    byName.fields = {"Name"};
    t.indexes = {pk, byName};
    db.createTable(t);
}

sqlite3* rawOpen(const std::string& path)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr);
    dao::detail::registerFunctions(h);
    return h;
}

// A database of `rows` items, made once per size.
const std::string& itemsFile(long rows)
{
    static std::map<long, std::string> made;
    auto it = made.find(rows);
    if (it != made.end()) return it->second;
    const std::string path = (folder().path / ("items" + std::to_string(rows) + ".mdb")).string();
    {
        auto db = dao::Database::create(path);
        createItems(*db);
    }
    sqlite3* h = rawOpen(path);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Items (Name, Qty, Price, Notes) VALUES (?, ?, ?, ?)", -1, &st, nullptr);
    for (long i = 0; i < rows; ++i) {
        const std::string name = nameOf(i);
        sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, i % 97);
        sqlite3_bind_double(st, 3, static_cast<double>(i) * 0.25);
        sqlite3_bind_text(st, 4, "some notes", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(h);
    return made.emplace(rows, path).first->second;
}

constexpr long kSeekRows = 100000;

// ---- seek + read ---------------------------------------------------------------------

void SeekRead_Dao(benchmark::State& state)
{
    auto db = dao::Database::open(itemsFile(kSeekRows));
    auto rs = db->openRecordset("Items", dao::RecordsetType::Table);
    rs->setIndex("NameIndex");
    long i = 0;
    for (auto _ : state) {
        rs->seek(dao::SeekOp::EQ, dao::Value(nameOf(i++ % kSeekRows)));
        if (rs->noMatch()) state.SkipWithError("no match");
        for (int f = 0; f < 5; ++f) benchmark::DoNotOptimize(rs->field(f));
    }
}
BENCHMARK(SeekRead_Dao);

void SeekRead_Sqlite(benchmark::State& state)
{
    sqlite3* h = rawOpen(itemsFile(kSeekRows));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        h, "SELECT rowid, ID, Name, Qty, Price, Notes FROM Items WHERE Name = ? ORDER BY Name, rowid LIMIT 1", -1, &st,
        nullptr);
    long i = 0;
    for (auto _ : state) {
        const std::string name = nameOf(i++ % kSeekRows);
        sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("no match");
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 1));
        benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(st, 2))));
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 3));
        benchmark::DoNotOptimize(sqlite3_column_double(st, 4));
        benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 5)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(st, 5))));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(h);
}
BENCHMARK(SeekRead_Sqlite);

// ---- open + seek, by table size ---------------------------------------------------------

void OpenSeek_Dao(benchmark::State& state)
{
    const long rows = state.range(0);
    auto db = dao::Database::open(itemsFile(rows));
    long i = 0;
    for (auto _ : state) {
        auto rs = db->openRecordset("Items", dao::RecordsetType::Table);
        rs->setIndex("NameIndex");
        rs->seek(dao::SeekOp::EQ, dao::Value(nameOf(i++ % rows)));
        benchmark::DoNotOptimize(rs->field(2));
    }
}
BENCHMARK(OpenSeek_Dao)->Arg(100)->Arg(1000000);

void OpenSeek_Sqlite(benchmark::State& state)
{
    const long rows = state.range(0);
    sqlite3* h = rawOpen(itemsFile(rows));
    long i = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT rowid, * FROM Items WHERE Name = ? ORDER BY Name, rowid LIMIT 1", -1, &st,
                           nullptr);
        const std::string name = nameOf(i++ % rows);
        sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(h);
}
BENCHMARK(OpenSeek_Sqlite)->Arg(100)->Arg(1000000);

// ---- inserts in one transaction -------------------------------------------------------------

std::string freshItems()
{
    static int n = 0;
    const std::string path = (folder().path / ("insert" + std::to_string(++n) + ".mdb")).string();
    auto db = dao::Database::create(path);
    createItems(*db);
    return path;
}

void insertThrough(benchmark::State& state, dao::RecordsetType type)
{
    const long rows = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = freshItems();
        auto db = dao::Database::open(path);
        state.ResumeTiming();
        db->beginTrans();
        auto rs = db->openRecordset("Items", type);
        for (long i = 0; i < rows; ++i) {
            rs->addNew();
            rs->setField(1, dao::Value(nameOf(i)));
            rs->setField(2, dao::Value(static_cast<long long>(i % 97)));
            rs->setField(3, dao::Value(static_cast<double>(i) * 0.25));
            rs->setField(4, dao::Value("some notes"));
            rs->update();
        }
        db->commitTrans();
        state.PauseTiming();
        rs.reset();
        db.reset();
        fs::remove(path);
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}

void Insert_DaoTable(benchmark::State& state)
{
    insertThrough(state, dao::RecordsetType::Table);
}
void Insert_DaoDynaset(benchmark::State& state)
{
    insertThrough(state, dao::RecordsetType::Dynaset);
}
BENCHMARK(Insert_DaoTable)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(Insert_DaoDynaset)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

void Insert_Sqlite(benchmark::State& state)
{
    const long rows = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = freshItems();
        sqlite3* h = rawOpen(path);
        state.ResumeTiming();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO Items (ID, Name, Qty, Price, Notes) VALUES (?, ?, ?, ?, ?)", -1, &st,
                           nullptr);
        for (long i = 0; i < rows; ++i) {
            const std::string name = nameOf(i);
            sqlite3_bind_int64(st, 1, i + 1);
            sqlite3_bind_text(st, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 3, i % 97);
            sqlite3_bind_double(st, 4, static_cast<double>(i) * 0.25);
            sqlite3_bind_text(st, 5, "some notes", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close_v2(h);
        fs::remove(path);
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(Insert_Sqlite)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

}   // namespace
