// The cutting optimiser on one-dimensional instances: bars used against the
// linear lower bound (rounded up) and the time of one library call.
//
//   bench_cutting                 the generated sets (deterministic)
//   bench_cutting FILE...         instances in the common text format: the
//                                 number of item types, the capacity, then
//                                 one "length demand" line per type
//   --write DIR                   writes the generated sets there as files
//   --reference                   also runs the file-driven reference
//                                 optimiser on each instance (when built in)
//
// Every instance goes through the library's texts, as the metal jobs send
// them.  The classic families follow their published recipes (uniform sizes
// 20-100 on 150, triplets on 1,000, Scholl's three sets); the job-shaped ones
// are 288" bars with a 1/8" kerf, 5-249 sizes of 12"-144" and 1-60 pieces.
#include "platform/optlib/cutting_plan.h"
#include "platform/optlib/linear_optimizer.h"

#include "common/NEW_UTILS.h"
#include "common/gbl.h"
#include "optimise/DOVUZI32_engine.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Instance {
    std::string name;
    std::string family;    // "classic" or "job"
    double capacity = 0;   // inches
    double kerf = 0;
    std::vector<std::pair<double, long>> items;   // length, demand
};

Instance fromSizes(std::string name, std::string family, double capacity, double kerf, const std::vector<double>& sizes)
{
    std::map<double, long, std::greater<>> counts;
    for (double s : sizes) ++counts[s];
    Instance in{std::move(name), std::move(family), capacity, kerf, {}};
    for (const auto& [len, n] : counts) in.items.emplace_back(len, n);
    return in;
}

std::vector<Instance> generated()
{
    std::vector<Instance> out;
    std::mt19937_64 rng(20261217);
    auto uniform = [&](long lo, long hi) {
        return lo + static_cast<long>(rng() % static_cast<unsigned long>(hi - lo + 1));
    };
    // Falkenauer's uniform class: sizes 20-100, capacity 150.
    for (int n : {120, 250, 500, 1000})
        for (int k = 0; k < 10; ++k) {
            std::vector<double> s;
            for (int i = 0; i < n; ++i) s.push_back(static_cast<double>(uniform(20, 100)));
            out.push_back(fromSizes("u" + std::to_string(n) + "_" + std::to_string(k), "classic", 150, 0, s));
        }
    // Falkenauer's triplets: every bin of the optimum holds three items filling it.
    for (int n : {60, 120, 249, 501})
        for (int k = 0; k < 10; ++k) {
            std::vector<double> s;
            for (int t = 0; t < n / 3; ++t) {
                const long a = uniform(380, 490);
                const long b = uniform(250, (1000 - a) / 2);
                s.push_back(static_cast<double>(a));
                s.push_back(static_cast<double>(b));
                s.push_back(static_cast<double>(1000 - a - b));
            }
            out.push_back(fromSizes("t" + std::to_string(n) + "_" + std::to_string(k), "classic", 1000, 0, s));
        }
    // Scholl set 1: n 50-500, capacity 100/120/150, sizes from 1, 20 or 30 to 100.
    for (int n : {50, 100, 200, 500})
        for (int c : {100, 120, 150})
            for (int lo : {1, 20, 30})
                for (int k = 0; k < 2; ++k) {
                    std::vector<double> s;
                    for (int i = 0; i < n; ++i) s.push_back(static_cast<double>(uniform(lo, 100)));
                    out.push_back(fromSizes("s1_n" + std::to_string(n) + "c" + std::to_string(c) + "w" +
                                                std::to_string(lo) + "_" + std::to_string(k),
                                            "classic", c, 0, s));
                }
    // Scholl set 2: capacity 1,000, mean size 1000/3 .. 1000/9, spread 20/50/90 %.
    for (int n : {50, 100, 200, 500})
        for (int b : {3, 5, 7, 9})
            for (int d : {20, 50, 90}) {
                const double mean = 1000.0 / b;
                const long lo = std::max(1L, std::lround(mean * (1 - d / 100.0)));
                const long hi = std::lround(mean * (1 + d / 100.0));
                std::vector<double> s;
                for (int i = 0; i < n; ++i) s.push_back(static_cast<double>(uniform(lo, hi)));
                out.push_back(fromSizes("s2_n" + std::to_string(n) + "b" + std::to_string(b) + "d" + std::to_string(d),
                                        "classic", 1000, 0, s));
            }
    // Scholl set 3: 200 items of 20,000-35,000 on 100,000.
    for (int k = 0; k < 10; ++k) {
        std::vector<double> s;
        for (int i = 0; i < 200; ++i) s.push_back(static_cast<double>(uniform(20000, 35000)));
        out.push_back(fromSizes("s3_" + std::to_string(k), "classic", 100000, 0, s));
    }
    // Job-shaped: 288" bars, 1/8" kerf, 5-249 sizes of 12"-144" (sixteenths), 1-60 pieces.
    for (int k = 0; k < 80; ++k) {
        const long sizes = uniform(5, 249);
        std::map<long, long, std::greater<>> items;
        while (static_cast<long>(items.size()) < sizes) items[uniform(12 * 16, 144 * 16)] = uniform(1, 60);
        Instance in{"job" + std::to_string(k), "job", 288, 0.125, {}};
        for (const auto& [sixteenths, q] : items) in.items.emplace_back(sixteenths / 16.0, q);
        out.push_back(in);
    }
    return out;
}

bool readInstance(const std::string& path, Instance& in)
{
    std::ifstream f(path);
    long types = 0;
    if (!(f >> types >> in.capacity) || types <= 0) return false;
    for (long t = 0; t < types; ++t) {
        double len = 0;
        long d = 0;
        if (!(f >> len >> d)) return false;
        in.items.emplace_back(len, d);
    }
    in.name = path.substr(path.find_last_of('/') + 1);
    in.family = in.name.rfind("job", 0) == 0 ? "job" : "classic";
    if (in.family == "job") in.kerf = 0.125;
    return true;
}

void writeInstance(const std::string& dir, const Instance& in)
{
    std::ofstream f(dir + "/" + in.name + ".txt");
    f.precision(12);
    f << in.items.size() << "\n" << in.capacity << "\n";
    for (const auto& [len, d] : in.items) f << len << " " << d << "\n";
}

std::string dataTextOf(const Instance& in)
{
    std::string text = "10000\\1\\" + optlib::pictureLength(in.capacity) + "\\10000\\99\\" +
                       optlib::pictureLength(in.kerf) + "\\" + std::to_string(in.items.size()) + "\\\r\n";
    for (const auto& [len, d] : in.items)
        text += std::to_string(d) + "\\" + optlib::lengthText(std::llround(len * 1e6)) + "\\\r\n";
    return text;
}

optlib::cutting::Problem problemOf(const Instance& in)
{
    optlib::cutting::Problem p;
    p.stocks.push_back({std::llround(in.capacity * 1e6), std::llround(in.kerf * 1e6), 10000, 99});
    for (const auto& [len, d] : in.items) p.pieces.push_back({std::llround(len * 1e6), d});
    return p;
}

// The reference optimiser on the same instance, through "DOVUZI.STK" in a
// scratch data folder: the sticks of its plan, -1 when it cannot take the
// instance (lengths not exact in 1/64 inch after scaling, more than it
// encodes) and -2 when its plan leaves pieces uncut.
long referenceBars(const Instance& in, const std::string& folder)
{
    double scale = 1;
    while (in.capacity * scale > 960) scale /= 2;
    for (const auto& [len, d] : in.items) {
        const double units = len * scale * 64;
        if (std::fabs(units - std::round(units)) > 1e-9 || d > 249 * 4) return -1;
    }
    if (in.items.size() > 249) return -1;
    std::ostringstream stk;
    long pieces = 0;
    stk << "1\\1\\" << in.capacity * scale + 2 * in.kerf << "\\10000\\0\\" << in.kerf << "\\" << in.items.size()
        << "\\";
    for (const auto& [len, d] : in.items) {
        stk << d << "\\" << len * scale << "\\";
        pieces += d;
    }
    {
        std::ofstream f(folder + "/DOVUZI.STK", std::ios::binary);
        f << stk.str();
    }
    std::filesystem::remove(folder + "/DOVUZI.CUT");
    optimise::DOVUZI32Engine engine;
    engine.progress = [](int) {};
    engine.prologue_DOVUZI32();
    engine.OPTIMIZE_LINEAR_DATA();
    NEW_UTILS::closeAllFiles();
    std::ifstream cut(folder + "/DOVUZI.CUT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(cut)), {});
    long bars = 0, named = 0;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (line.rfind("END OF RUN", 0) == 0) break;
        const long r = std::atol(line.c_str());
        const long fields = static_cast<long>(std::count(line.begin(), line.end(), '\\'));
        bars += r;
        named += r * std::max(0L, fields - 2);
    }
    return named == pieces ? bars : -2;
}

double percentile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

}   // namespace

int main(int argc, char** argv)
{
    std::vector<Instance> instances;
    std::string writeDir;
    bool reference = false;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--write" && a + 1 < argc)
            writeDir = argv[++a];
        else if (arg == "--reference")
            reference = true;
        else {
            Instance in;
            if (readInstance(arg, in))
                instances.push_back(in);
            else
                std::fprintf(stderr, "cannot read %s\n", arg.c_str());
        }
    }
    if (instances.empty()) instances = generated();
    if (!writeDir.empty()) {
        for (const auto& in : instances) writeInstance(writeDir, in);
        return 0;
    }
    const std::string scratch = (std::filesystem::temp_directory_path() / "eq_bench_cutting").string();
    if (reference) {
        std::filesystem::create_directories(scratch);
        files::setDataDir(scratch);
        gbl::DefaultDataFolder = scratch + "\\";
        ui::setBackend(std::make_shared<ui::ScriptedBackend>());
    }

    std::printf("%-22s %6s %6s %6s %9s %6s\n", "instance", "items", "bars", "ceilLP", "ms", "ref");
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, int> count, atBound, withinOne, refWorse, refCompared;
    int skipped = 0;
    for (const auto& in : instances) {
        if (static_cast<int>(in.items.size()) > optlib::kMaxSizes) {
            // The data text holds at most 249 sizes: such an instance cannot be sent.
            std::printf("%-22s %6zu sizes: more than the data text holds, skipped\n", in.name.c_str(), in.items.size());
            ++skipped;
            continue;
        }
        long items = 0;
        for (const auto& it : in.items) items += it.second;
        std::string parameters = ".01\\1.0\\.90\\S\\5.5\\10\\288\\\r\n", data = dataTextOf(in);
        const auto t0 = std::chrono::steady_clock::now();
        optlib::C_LINEAR_OPTIMIZER("", 2, 0, 0.1, 0, parameters, data, 0);
        const std::string text = optlib::C_DOVUZI_PATTERN();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const auto read = optlib::readPatternText(text);
        const double lp = optlib::cutting::linearBound(problemOf(in));
        const long bound = static_cast<long>(std::ceil(lp - 1e-6));
        long refBars = -1;
        if (reference) refBars = referenceBars(in, scratch);
        std::printf("%-22s %6ld %6lld %6ld %9.2f %6ld%s\n", in.name.c_str(), items, static_cast<long long>(read.bars),
                    bound, ms, refBars, read.outOfStock ? "  OUT OF STOCK" : "");
        times[in.family].push_back(ms);
        times["all"].push_back(ms);
        ++count[in.family];
        if (read.bars == bound) ++atBound[in.family];
        if (read.bars <= bound + 1) ++withinOne[in.family];
        if (refBars >= 0 && read.bars > refBars) ++refWorse[in.family];
        if (refBars >= 0) ++refCompared[in.family];
    }
    std::printf("\n%-8s %6s %9s %9s %9s %9s %9s %9s\n", "family", "count", "=ceilLP", "<=+1", "median", "p99", "vs ref",
                "worse");
    for (const auto& [family, n] : count) {
        std::printf("%-8s %6d %8.1f%% %8.1f%% %7.2fms %7.2fms %9d %9d\n", family.c_str(), n,
                    100.0 * atBound[family] / n, 100.0 * withinOne[family] / n, percentile(times[family], 0.5),
                    percentile(times[family], 0.99), refCompared[family], refWorse[family]);
    }
    std::printf("%-8s %6zu %9s %9s %7.2fms %7.2fms\n", "all", times["all"].size(), "", "",
                percentile(times["all"], 0.5), percentile(times["all"], 0.99));
    if (skipped > 0) std::printf("skipped (more than %d sizes): %d\n", optlib::kMaxSizes, skipped);
    return 0;
}
