// The headless database build and catalog stores under kills, full disks and
// awkward folders: the databases in the output folder are always whole and
// either the previous ones or the new ones; the build says in one line what
// it built or why it built nothing; a folder named as input is only read.
#include "catalog/generator/frmVornikMerge.h"
#include "common/modGblProcs.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void writeFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A parts screen of a shop catalog and its data file with the given rows.
void partsSource(const std::string& folder, const std::vector<std::string>& rows)
{
    writeFile(folder + "/parts.hed",
              {"SHOP\\PARTS\\\\V",
               "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,CHARACTER INPUT,BOOLEAN,SINGLE CHOICE,",
               "SCREEN DEFINITION", "FIELD MAP\\NAME\\O4\\PART NUMBER\\DESCRIPTION\\STOCKED\\FINISH\\",
               "FIELD LABELS\\Description\\Stocked\\Finish\\END,", "FIELD SIZES\\30\\8\\20\\40\\5\\15\\",
               "LIST FINISHES,CLEAR\\BRONZE\\"});
    std::vector<std::string> lines = {"SHOP", "PARTS", "", ""};
    lines.insert(lines.end(), rows.begin(), rows.end());
    writeFile(folder + "/parts.csv", lines);
}

// Every database of a folder, checked whole: table by table, its rows as
// texts, sorted.
using Snapshot = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

Snapshot snapshot(const std::string& folder)
{
    Snapshot out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".mdb") continue;
        auto db = dao::Database::open(entry.path().string());
        EXPECT_EQ(db->integrityCheck(), "ok") << entry.path();
        auto& tables = out[entry.path().filename().string()];
        for (const std::string& table : db->tableNames()) {
            auto& rows = tables[table];
            auto rs = db->openRecordset("SELECT * FROM " + dao::quoteIdentifier(table), dao::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) {
                std::string row;
                for (int i = 0; i < rs->fieldCount(); ++i) row += modGblProcs::NullToString(rs->field(i)) + "|";
                rows.push_back(row);
            }
            std::sort(rows.begin(), rows.end());
        }
    }
    return out;
}

// Runs the build with standard output and error captured.
struct BuildRun {
    int rc = 0;
    std::string out, err;
};

BuildRun build(const std::string& source, const std::string& out)
{
    modGblProcs::SetErrorReportText("");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    BuildRun r;
    r.rc = generator::buildDatabases(source, out);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

std::vector<std::string> workFolders(const std::string& folder)
{
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".equarro-build-", 0) == 0) out.push_back(entry.path().string());
    return out;
}

// Runs body in a child process, its output thrown away.
pid_t startChild(const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        body();
        _exit(0);
    }
    return pid;
}

// Runs body in a child process and kills it after the delay (unless it ended
// first); true when it was killed.
bool runAndKill(const std::function<void()>& body, std::chrono::microseconds delay)
{
    const pid_t pid = startChild(body);
    std::this_thread::sleep_for(delay);
    const bool killed = ::kill(pid, SIGKILL) == 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return killed && WIFSIGNALED(status);
}

// ---- what a user names as input, what a rebuild gives, what the build says --

TEST(BuildFolders, TheDataFoldersOwnCsvsAsSourceIsOnlyRead)
{
    QTemporaryDir tmp;
    const std::string data = tmp.path().toStdString(), csvs = data + "/csvs";
    fs::create_directories(csvs);
    partsSource(csvs, {"A,1,N,D,Y,CLEAR,", "B,2,N,D,Y,CLEAR,"});
    writeFile(csvs + "/notes.txt", {"kept"});
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(csvs)) before[e.path().string()] = contents(e.path().string());
    // The data folder's own csvs, and a source that is the data folder itself.
    for (const std::string& source : {csvs, data}) {
        if (source == data) partsSource(data, {"A,1,N,D,Y,CLEAR,", "B,2,N,D,Y,CLEAR,"});
        const BuildRun r = build(source, data);
        EXPECT_EQ(r.rc, 0) << r.err;
        for (const auto& [path, text] : before) EXPECT_EQ(contents(path), text) << path;
        auto shop = dao::Database::open(data + "/SHOP.mdb");
        EXPECT_EQ(shop->openRecordset("SELECT COUNT(*) FROM PARTS", dao::RecordsetType::Snapshot)->field(0).toInt64(),
                  2);
    }
    EXPECT_EQ(contents(data + "/parts.hed").empty(), false);
    EXPECT_TRUE(workFolders(data).empty());
}

TEST(BuildFolders, ARebuildIntoAFolderHoldingDatabasesGivesWhatAnEmptyFolderGets)
{
    QTemporaryDir b;
    const std::string used = b.path().toStdString();
    // The demo data (master tables without a key, keyword indexes, menus)
    // into an empty folder, then again into the folder holding that build.
    ASSERT_EQ(build(EQ_DEMO_CSVS, used).rc, 0);
    const Snapshot demo = snapshot(used);
    const BuildRun again = build(EQ_DEMO_CSVS, used);
    ASSERT_EQ(again.rc, 0) << again.err;
    EXPECT_EQ(snapshot(used), demo);
    EXPECT_EQ(demo.count("Fnlx.mdb"), 1u);
    EXPECT_EQ(demo.count("BRENTAX.mdb"), 1u);

    // A source whose header lost its body: the same databases either way.
    QTemporaryDir s;
    const std::string src = s.path().toStdString();
    partsSource(src, {"A,1,N,D,Y,CLEAR,"});
    ASSERT_EQ(build(src, used).rc, 0);
    writeFile(src + "/parts.hed", {"SHOP\\PARTS\\\\V"});
    QTemporaryDir c;
    const BuildRun intoEmpty = build(src, c.path().toStdString());
    const BuildRun intoUsed = build(src, used);
    EXPECT_EQ(intoUsed.rc, intoEmpty.rc);
    const Snapshot fromEmpty = snapshot(c.path().toStdString()), fromUsed = snapshot(used);
    for (const auto& [file, content] : fromEmpty) EXPECT_EQ(fromUsed.at(file), content) << file;
    EXPECT_EQ(fromUsed.count("SHOP.mdb"), 1u);
}

TEST(BuildFolders, AFailedBuildLeavesThePreviousDatabasesAndSaysSo)
{
    QTemporaryDir s, o;
    const std::string src = s.path().toStdString(), out = o.path().toStdString();
    partsSource(src, {"A,1,N,D,Y,CLEAR,", "B,2,N,D,Y,CLEAR,"});
    ASSERT_EQ(build(src, out).rc, 0);
    const Snapshot before = snapshot(out);
    // A bad line, and a data file whose table no header makes.
    partsSource(src, {"A,1,N,D,Y,CLEAR,", "C,x,N,D,Y,CLEAR,"});
    writeFile(src + "/stray.csv", {"SHOP", "NOSUCHTABLE", "", "", "A,1,"});
    const BuildRun r = build(src, out);
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find("equarro: the build failed with "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("errors; the databases in " + out + " were left as they were\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(snapshot(out), before);
    EXPECT_TRUE(workFolders(out).empty());
}

TEST(BuildFolders, SuccessIsOneLineAndAnEmptySourceIsRefused)
{
    QTemporaryDir s, o;
    const std::string src = s.path().toStdString(), out = o.path().toStdString();
    // Nothing to build from: an empty folder, or one without merge files.
    for (bool withOtherFile : {false, true}) {
        if (withOtherFile) writeFile(src + "/readme.txt", {"no merge files here"});
        const BuildRun r = build(src, out);
        EXPECT_EQ(r.rc, 1);
        EXPECT_EQ(r.err, "equarro: the merge-file folder " + src +
                             " holds no merge files (*.hed, *.csv, *.cnv); nothing was built\n");
        EXPECT_TRUE(fs::is_empty(out));
    }
    partsSource(src, {"A,1,N,D,Y,CLEAR,", "B,2,N,D,Y,CLEAR,", "C,3,N,D,Y,CLEAR,"});
    const BuildRun r = build(src, out);
    EXPECT_EQ(r.rc, 0) << r.err;
    const Snapshot built = snapshot(out);
    long tables = 0, rows = 0;
    for (const auto& [file, content] : built)
        for (const auto& [table, tableRows] : content) {
            ++tables;
            rows += static_cast<long>(tableRows.size());
        }
    EXPECT_EQ(r.out, "equarro: built 2 databases (Fnlx.mdb, SHOP.mdb) in " + out + ": " + std::to_string(tables) +
                         " tables, " + std::to_string(rows) + " rows, 0 errors\n");
    EXPECT_EQ(built.at("SHOP.mdb").at("PARTS").size(), 3u);
    EXPECT_EQ(build(src + "/missing", out).rc, 1);
}

// Empty files left where databases were (by a killed writer) are replaced,
// not opened.
TEST(BuildFolders, EmptyFilesInPlaceOfTheDatabasesAreReplaced)
{
    QTemporaryDir s, o;
    const std::string src = s.path().toStdString(), out = o.path().toStdString();
    partsSource(src, {"A,1,N,D,Y,CLEAR,"});
    for (const char* name : {"/Fnlx.mdb", "/SHOP.mdb", "/SHOP.mdb-journal"}) writeFile(out + name, {});
    const BuildRun r = build(src, out);
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(snapshot(out).at("SHOP.mdb").at("PARTS").size(), 1u);
    EXPECT_FALSE(fs::exists(out + "/SHOP.mdb-journal"));
}

// A file-size limit stands for a full disk: the build fails, says so, and the
// previous databases stay.
TEST(BuildFolders, AFullDiskLeavesThePreviousDatabases)
{
    QTemporaryDir s, o;
    const std::string src = s.path().toStdString(), out = o.path().toStdString();
    partsSource(src, {"A,1,N,D,Y,CLEAR,"});
    ASSERT_EQ(build(src, out).rc, 0);
    const Snapshot before = snapshot(out);
    std::vector<std::string> many;
    for (int i = 1; i <= 1200; ++i)
        many.push_back("P" + std::to_string(i) + "," + std::to_string(i) + ",N," + std::string(30, 'd') + ",Y,CLEAR,");
    partsSource(src, many);
    const pid_t pid = startChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{96 * 1024, 96 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(generator::buildDatabases(src, out));
    });
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(snapshot(out), before);
    EXPECT_TRUE(workFolders(out).empty());
}

// ---- kills at random moments ----------------------------------------------------

TEST(KilledBuild, LeavesTheOldOrTheNewDatabasesWhole)
{
    QTemporaryDir s1, s2, o;
    const std::string oldSource = s1.path().toStdString(), newSource = s2.path().toStdString();
    const std::string out = o.path().toStdString();
    partsSource(oldSource, {"A,1,N,OLD,Y,CLEAR,", "B,2,N,OLD,Y,CLEAR,"});
    std::vector<std::string> rows;
    for (int i = 1; i <= 60; ++i)
        rows.push_back("N" + std::to_string(i) + "," + std::to_string(i) + ",N,NEW,Y,BRONZE,");
    partsSource(newSource, rows);
    ASSERT_EQ(build(newSource, out).rc, 0);
    const Snapshot fresh = snapshot(out);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(build(oldSource, out).rc, 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const Snapshot old = snapshot(out);
    ASSERT_NE(old, fresh);

    std::mt19937 rng(19);
    // Moments within the time a build takes; a build that ends first is
    // not counted, so the trials go on until 20 builds were killed.
    std::uniform_int_distribution<long> when(0, took.count());
    int killed = 0;
    for (int trial = 0; trial < 80 && killed < 20; ++trial) {
        const Snapshot before = snapshot(out);
        killed += runAndKill([&] { std::_Exit(generator::buildDatabases(newSource, out)); },
                             std::chrono::microseconds(when(rng)));
        const Snapshot after = snapshot(out);
        // Each database whole, and each the one before or the new one.
        for (const auto& [file, content] : after) {
            const bool isOld = before.count(file) && before.at(file) == content;
            const bool isNew = fresh.count(file) && fresh.at(file) == content;
            EXPECT_TRUE(isOld || isNew) << "trial " << trial << ": " << file;
        }
        EXPECT_EQ(after.size(), fresh.size()) << trial;
        // Back to the old databases for the next trial.
        ASSERT_EQ(build(oldSource, out).rc, 0);
    }
    EXPECT_GE(killed, 20);
    // A killed build's work folder goes with the next build.
    ASSERT_EQ(build(newSource, out).rc, 0);
    EXPECT_TRUE(workFolders(out).empty());
    EXPECT_EQ(snapshot(out), fresh);
}

class KilledStore : public storetest::StoreFixture {};

TEST_F(KilledStore, LeavesEachItemOldOrNewAndTheFilesWhole)
{
    using namespace storetest;
    makeItemTable(data, "CATALOG PARTS",
                  {{"DESCRIPTION"}, {"QTY", dao::FieldType::Long}, {"SCREEN NAME=PART OPTIONS"}});
    makeItemTable(data, "PART OPTIONS", {{"OPTION"}, {"QTY", dao::FieldType::Long}});
    // Version n of an item: its description, quantity and two option rows all say n.
    auto version = [](const std::string& item, long n) {
        const std::string v = "v" + std::to_string(n), q = std::to_string(n);
        return "CATALOG PARTS\\" + item + F + "1" + F + v + F + q + F + "PART OPTIONS\\" + item + F1 + "1" + F1 + v +
               F1 + q + F1 + R + item + F1 + "1" + F1 + v + F1 + q + F1 + R + F + R;
    };
    ASSERT_TRUE(store(version("DOOR A", 0))) << errors();
    const std::string folder = m_root;
    // The child opens its own connections: none is carried across the fork.
    gbl::FnlxDB.reset();
    gbl::DataDB.reset();
    catalogstore::resetStoreState();
    master.reset();
    data.reset();
    catalogDb.reset();

    std::mt19937 rng(20);
    std::uniform_int_distribution<long> when(0, 400000);
    long last = 0;
    int killed = 0;
    for (int trial = 0; trial < 25; ++trial) {
        killed += runAndKill(
            [&] {
                gbl::FnlxDB = dao::Database::open(folder + "/Fnlx.mdb");
                gbl::DataDB = dao::Database::open(folder + "/BRENTAX.mdb");
                catalogstore::resetStoreState();
                for (long n = last + 1;; ++n) {
                    std::string record = version("DOOR A", n), catalog;
                    std::int32_t o4 = 0;
                    modGblProcs::StoreRecordString(record, false, "", false, catalog, false, false, o4);
                }
            },
            std::chrono::microseconds(when(rng)));
        auto catalog = dao::Database::open(folder + "/BRENTAX.mdb");
        ASSERT_EQ(catalog->integrityCheck(), "ok") << trial;
        ASSERT_EQ(dao::Database::open(folder + "/Fnlx.mdb")->integrityCheck(), "ok") << trial;
        auto item = catalog->openRecordset("SELECT DESCRIPTION, QTY FROM \"CATALOG PARTS\" WHERE NAME = 'DOOR A'",
                                           dao::RecordsetType::Snapshot);
        ASSERT_FALSE(item->eof()) << trial;
        const long n = static_cast<long>(item->field(1).toInt64());
        EXPECT_EQ(item->field(0).toString(), "v" + std::to_string(n)) << trial;
        item->moveNext();
        EXPECT_TRUE(item->eof()) << trial;
        auto options = catalog->openRecordset("SELECT OPTION, QTY FROM \"PART OPTIONS\" WHERE O4 = 1",
                                              dao::RecordsetType::Snapshot);
        int count = 0;
        for (; !options->eof(); options->moveNext(), ++count) {
            EXPECT_EQ(options->field(0).toString(), "v" + std::to_string(n)) << trial;
            EXPECT_EQ(options->field(1).toInt64(), n) << trial;
        }
        EXPECT_EQ(count, 2) << trial;
        EXPECT_GE(n, last) << trial;   // a stored version never goes back
        last = n;
    }
    EXPECT_GE(killed, 20);
    EXPECT_GT(last, 0);
}

}   // namespace
