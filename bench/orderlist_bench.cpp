// The project list over a folder of many project files: opening the list
// (index open, count check, grid fill) and a full re-sync that opens every
// project file and adds its index row.  Both should grow linearly.
#include "common/gbl.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui.h"
#include "project/frmOrderList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A data folder with n small project files in "Projects", made once per n.
struct Folder {
    QTemporaryDir dir;
    std::string root;
    std::shared_ptr<dao::Database> master;

    explicit Folder(int n)
    {
        root = dir.path().toStdString();
        QDir().mkpath(QString::fromStdString(root + "/Projects"));
        const std::string first = root + "/Projects/Job 0.mdb";
        {
            auto db = dao::Database::create(first);
            db->execute(
                "CREATE TABLE Project (ProjectName TEXT(50), Customer TEXT(255), DateCreated DATETIME, "
                "DateModified DATETIME, FrameSetCount LONG, FrameCount LONG, QuickQuote BIT)");
            db->execute("INSERT INTO Project VALUES ('Job 0', 'Customer', 45000.5, 45001.5, 2, 8, 0)");
        }
        for (int i = 1; i < n; ++i) {
            const std::string name = "Job " + std::to_string(i);
            const std::string path = root + "/Projects/" + name + ".mdb";
            QFile::copy(QString::fromStdString(first), QString::fromStdString(path));
            dao::Database::open(path)->execute("UPDATE Project SET ProjectName = ?", {dao::Value(name)});
        }
        master = dao::Database::create(root + "/Fnlx.mdb");
        master->execute("CREATE TABLE ProjectPath (DefaultProjectPath TEXT(255))");
    }
    void use()
    {
        files::setDataDir(root);
        settings::setStoreFile(root + "/settings.ini");
        gbl::FnlxDB = master;
    }
};

Folder& folder(int n)
{
    static std::map<int, std::unique_ptr<Folder>> folders;
    auto& f = folders[n];
    if (!f) f = std::make_unique<Folder>(n);
    f->use();
    return *f;
}

void BM_OpenList(benchmark::State& state)
{
    folder(static_cast<int>(state.range(0)));
    {
        project::frmOrderList list;   // the first load indexes every file
        list.Form_Load();
        list.Form_Unload();
    }
    for (auto _ : state) {
        project::frmOrderList list;
        list.Form_Load();
        benchmark::DoNotOptimize(list.rows().size());
        list.Form_Unload();
    }
    state.SetComplexityN(state.range(0));
}

void BM_FullResync(benchmark::State& state)
{
    folder(static_cast<int>(state.range(0)));
    project::frmOrderList list;
    list.Form_Load();
    for (auto _ : state) {
        state.PauseTiming();
        list.OrderListDB->execute("DELETE FROM Project");
        state.ResumeTiming();
        bool force = true;
        list.SyncOrderList(force);
    }
    list.Form_Unload();
    state.SetComplexityN(state.range(0));
}

}   // namespace

BENCHMARK(BM_OpenList)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FullResync)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
