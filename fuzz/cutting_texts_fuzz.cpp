// seeds: kept
// The cutting optimiser's texts: any data text (and mode O when the input
// starts with "O") gives a pattern text; when the data text reads as a
// problem and the answer is a plan, the plan cuts every piece exactly once
// with each bar within its length and no stock length used more often than
// it is there; "OUT OF STOCK" comes with no pattern line.
#include "fuzz/fuzz_support.h"
#include "platform/optlib/linear_optimizer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(fuzzsupport::text(data, size));
    const bool modeO = !text.empty() && text[0] == 'O';
    std::string parameters = modeO ? ".01\\1.0\\.90\\O\\12\\3\\240\\\r\n" : ".01\\1.0\\.90\\S\\5.5\\10\\288\\\r\n";
    if (modeO) text.erase(0, 1);
    std::string dataText = text;
    optlib::C_LINEAR_OPTIMIZER("", 2, 0, 0.1, 0, parameters, dataText, 0);
    const std::string result = optlib::C_DOVUZI_PATTERN();
    FUZZ_CHECK(!result.empty());
    FUZZ_CHECK(dataText == text);
    const std::string first = modeO ? result.substr(0, result.find('\xFA')) : result;
    const auto read = optlib::readPatternText(first);
    if (read.outOfStock) {
        FUZZ_CHECK(read.lines.empty());
        return 0;
    }
    const auto problem = optlib::readDataText(text);
    if (!problem.wellFormed) {
        FUZZ_CHECK(read.lines.empty());
        return 0;
    }
    const auto& p = problem.problem;
    // Stock entries may share a length with different kerfs, and a pattern
    // line names only the length: a line fits the entries whose kerf is at
    // most the widest cut its pieces leave room for.  Those sets are nested,
    // so handing out bars to the most demanding lines first, from the
    // narrowest kerfs, finds an assignment whenever one exists.
    std::map<int, long long> cut;
    std::map<std::int64_t, std::vector<std::pair<std::int64_t, long long>>> linesOfLength;   // widest kerf, bars
    for (const auto& line : read.lines) {
        FUZZ_CHECK(line.times >= 1 && !line.sizes.empty());
        std::int64_t pieces = 0;
        for (int index : line.sizes) {
            FUZZ_CHECK(index >= 1 && index <= static_cast<int>(p.pieces.size()));
            pieces += p.pieces[static_cast<std::size_t>(index - 1)].length;
            cut[index - 1] += line.times;
        }
        FUZZ_CHECK(pieces <= line.stockLength);
        const std::int64_t cuts = static_cast<std::int64_t>(line.sizes.size()) - 1;
        const std::int64_t widest = cuts == 0 ? INT64_MAX : (line.stockLength - pieces) / cuts;
        linesOfLength[line.stockLength].push_back({widest, line.times});
    }
    for (std::size_t i = 0; i < p.pieces.size(); ++i) FUZZ_CHECK(cut[static_cast<int>(i)] == p.pieces[i].quantity);
    for (auto& [length, lines] : linesOfLength) {
        std::vector<std::pair<std::int64_t, long long>> stock;   // kerf, bars left
        for (const auto& s : p.stocks)
            if (s.length == length) stock.push_back({s.kerf, s.quantity});
        FUZZ_CHECK(!stock.empty());
        std::sort(stock.begin(), stock.end());
        std::sort(lines.begin(), lines.end());
        for (auto [widest, bars] : lines) {
            for (auto& [kerf, left] : stock) {
                if (kerf > widest || bars == 0) break;
                const long long take = std::min(bars, left);
                left -= take;
                bars -= take;
            }
            FUZZ_CHECK(bars == 0);
        }
    }
    return 0;
}
