// seeds: kept
// The cutting optimiser's texts: any data text (and mode O when the input
// starts with "O") gives a pattern text; when the data text reads as a
// problem and the answer is a plan, the plan cuts every piece exactly once
// with each bar within its length and no stock length used more often than
// it is there; "OUT OF STOCK" comes with no pattern line.
#include "fuzz/fuzz_support.h"
#include "platform/optlib/linear_optimizer.h"

#include <map>
#include <string>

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
    std::map<int, long long> cut;
    std::map<std::int64_t, long long> barsOfLength;
    for (const auto& line : read.lines) {
        FUZZ_CHECK(line.times >= 1 && !line.sizes.empty());
        std::int64_t kerf = -1, used = 0;
        for (const auto& s : p.stocks)
            if (s.length == line.stockLength) kerf = s.kerf;
        FUZZ_CHECK(kerf >= 0);
        for (int index : line.sizes) {
            FUZZ_CHECK(index >= 1 && index <= static_cast<int>(p.pieces.size()));
            used += p.pieces[static_cast<std::size_t>(index - 1)].length;
            cut[index - 1] += line.times;
        }
        used += static_cast<std::int64_t>(line.sizes.size() - 1) * kerf;
        FUZZ_CHECK(used <= line.stockLength);
        barsOfLength[line.stockLength] += line.times;
    }
    for (std::size_t i = 0; i < p.pieces.size(); ++i) FUZZ_CHECK(cut[static_cast<int>(i)] == p.pieces[i].quantity);
    for (const auto& [length, bars] : barsOfLength) {
        long long have = 0;
        for (const auto& s : p.stocks)
            if (s.length == length) have += s.quantity;
        FUZZ_CHECK(bars <= have);
    }
    return 0;
}
