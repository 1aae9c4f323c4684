// seeds: merge
// The merge-file reader of the database generator: a header file, and after a
// line "@@CSV@@" the data file of its table.  The header's lines are read
// into a header and its field records, the data lines split into values, and
// both go through the build into a scratch data folder.  Bad input is
// reported by the build, never a crash, an exception other than vb::Error
// out of the readers, or a path outside the folder.
#include "catalog/generator/frmVornikMerge.h"
#include "catalog/generator/master_support.h"
#include "catalog/generator/merge_header.h"
#include "common/modGblProcs.h"
#include "fuzz/fuzz_support.h"
#include "platform/vb/vb.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

struct Folder {
    std::string app;
    std::unique_ptr<generator::frmVornikMerge> merge;
    long runs = 0;

    // A new data folder every few hundred inputs, so databases stay small.
    void make()
    {
        merge.reset();
        std::error_code ec;
        if (!app.empty()) fs::remove_all(app, ec);
        app = fuzzsupport::scratchFolder("merge");
        fs::create_directories(app + "/csvs/temp");
        merge = std::make_unique<generator::frmVornikMerge>(app);
        merge->Form_Load();
        merge->RequireDataFile = true;
    }
};

Folder& folder()
{
    // Reports are kept in the report text, not printed for every input.
    static const bool quiet = (
        modGblProcs::services().showProblemWindow = [] {}, true);
    (void)quiet;
    static Folder f;
    return f;
}

void write(const std::string& path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The readers on their own: header lines, field records, data values.
void readHeader(const std::string& path, const std::string& dataPath)
{
    try {
        const std::vector<std::string> lines = generator::readLines(path);
        if (lines.empty()) return;
        generator::MergeHeader h;
        generator::readTitleLine(lines[0], h);
        generator::readHeaderBody(std::vector<std::string>(lines.begin() + 1, lines.end()), h);
        const std::string positions = generator::buildPositionText(h.positionData);
        std::array<generator::MergeField, 51> fields;
        const int rows = generator::buildFieldRecords(h, positions, "", fields);
        FUZZ_CHECK(rows >= 0 && rows <= 50);
    } catch (const vb::Error&) {
    }
    if (dataPath.empty()) return;
    for (const std::string& line : generator::readLines(dataPath)) (void)generator::splitDataLine(line);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536) return 0;
    Folder& f = folder();
    if (f.runs++ % 200 == 0) f.make();
    modGblProcs::SetErrorReportText("");
    const std::string_view input = fuzzsupport::text(data, size);
    const std::size_t split = input.find("\n@@CSV@@\n");
    const std::string_view header = input.substr(0, split);
    const std::string csvs = f.app + "/csvs";
    // Names of their own each run: a header the build could not move away is
    // passed over by later builds of the same window.
    const std::string stem = csvs + "/fuzz" + std::to_string(f.runs);
    const std::string hed = stem + ".hed", csv = split == std::string_view::npos ? "" : stem + ".csv";
    write(hed, header);
    if (!csv.empty()) write(csv, input.substr(split + 9));
    readHeader(hed, csv);

    f.merge->cmdCreateDBase_Click(0, false);
    // Whatever the header named, nothing was written outside the data folder's
    // own files: only databases and the csvs folder are there.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(f.app, ec)) {
        const std::string name = entry.path().filename().string();
        FUZZ_CHECK(name == "csvs" || entry.path().extension() == ".mdb" || name.find(".mdb") != std::string::npos);
    }
    for (const auto& entry : fs::directory_iterator(csvs, ec))
        if (entry.is_regular_file()) fs::remove(entry.path(), ec);
    return 0;
}
