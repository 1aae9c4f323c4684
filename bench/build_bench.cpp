// The headless build of the demo data beside SQLite loading the same two
// databases from a dump, in one run.
//
//   BuildDatabases   equarro --build-databases data/csvs --out <fresh folder>
//   LoadDump         the master and catalog databases that build made, dumped
//                    once (sqlite3 .dump), loaded into fresh files through
//                    SQLite's C interface with the JET collation registered
#include "platform/dao/dao_internal.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

benchsupport::TempFolder& folder()
{
    static benchsupport::TempFolder f("eq_build_bench");
    return f;
}

// Runs a program without a shell; stdout goes to outFile when given.  The exit status, or -1.
int run(const std::vector<std::string>& args, const std::string& outFile = {})
{
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!outFile.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int buildInto(const std::string& out)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // EQ_EQUARRO names another build of the program to measure.
    const char* program = std::getenv("EQ_EQUARRO");
    return run({program ? program : EQ_EQUARRO_BIN, "--build-databases", EQ_DEMO_CSVS, "--out", out});
}

void BuildDatabases(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        const std::string out = (folder().path / ("build" + std::to_string(++n))).string();
        if (buildInto(out) != 0) state.SkipWithError("the build failed");
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(out, ec);
        state.ResumeTiming();
    }
}
BENCHMARK(BuildDatabases)->Unit(benchmark::kMillisecond)->Iterations(5);

// The dumps of the two databases one build made.
const std::vector<std::string>& dumps()
{
    static std::vector<std::string> texts;
    if (!texts.empty()) return texts;
    const std::string out = (folder().path / "reference").string();
    buildInto(out);
    for (const char* db : {"Fnlx.mdb", "BRENTAX.mdb"}) {
        const std::string file = (folder().path / (std::string(db) + ".sql")).string();
        run({"/usr/bin/sqlite3", out + "/" + db, ".dump"}, file);
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        texts.push_back(s.str());
    }
    return texts;
}

void LoadDump(benchmark::State& state)
{
    const auto& texts = dumps();
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string path =
                (folder().path / ("load" + std::to_string(n) + "_" + std::to_string(i) + ".mdb")).string();
            sqlite3* h = nullptr;
            sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            dao::detail::registerFunctions(h);
            char* error = nullptr;
            if (sqlite3_exec(h, texts[i].c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
                state.SkipWithError(error ? error : "load failed");
                sqlite3_free(error);
            }
            sqlite3_close_v2(h);
        }
    }
}
BENCHMARK(LoadDump)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace
