// The optimiser's texts: reading the parameter and data texts, writing the
// pattern texts of modes S and O.
#include "platform/optlib/linear_optimizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace optlib {

namespace {

// 200,000 inches: a bar count times the longest length stays within 64 bits.
constexpr std::int64_t kMaxLength = 200000 * kLengthUnit;
constexpr std::int64_t kMaxPieces = 100000;   // of one size
constexpr std::int64_t kMaxBars = 1000000;    // of one stock length
constexpr int kMaxStockEntries = 1000;
constexpr int kMaxCandidates = 500;
constexpr std::int64_t kMaxTimesPerLine = 32767;   // the readers hold it in 16 bits
const char kFieldEnd = '\\';

std::string g_latestResult;

// A whole number from the start of a field, rounded to the nearest.
bool readCount(std::string_view field, std::int64_t& value)
{
    std::int64_t units = 0;
    if (!readUnits(field, units, false)) return false;
    const std::int64_t half = kLengthUnit / 2;
    value = units >= 0 ? (units + half) / kLengthUnit : -((-units + half) / kLengthUnit);
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t lf = text.find('\n', from);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, lf - from));
        from = lf + 1;
    }
    return lines;
}

// "0.###": three decimals at most, a leading zero, the point always written.
std::string yieldText(double y)
{
    const auto thousandths = static_cast<std::int64_t>(std::llround(std::clamp(y, 0.0, 1000.0) * 1000.0));
    std::string s = std::to_string(thousandths / 1000) + ".";
    std::string frac = std::to_string(1000 + thousandths % 1000).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    return s + frac;
}

std::string countText(std::int64_t n)
{
    return std::to_string(n);
}

std::string emptyPlanText(std::string_view endLine)
{
    return std::string("0\\0\\0\\0\\\n") + std::string(endLine);
}

struct Parameters {
    bool optimalSearch = false;
    std::int64_t step = 0;   // units
    std::int64_t candidates = 0;
    std::int64_t first = 0;   // units
};

Parameters readParameters(std::string_view text)
{
    Parameters p;
    const auto fields = lineFields(splitLines(text).front());
    if (fields.size() >= 4) {
        std::string_view mode = fields[3];
        while (!mode.empty() && (mode.front() == ' ' || mode.front() == '\t')) mode.remove_prefix(1);
        p.optimalSearch = !mode.empty() && (mode.front() == 'O' || mode.front() == 'o');
    }
    if (p.optimalSearch && fields.size() >= 7) {
        if (!readUnits(fields[4], p.step, false) || !readCount(fields[5], p.candidates) ||
            !readUnits(fields[6], p.first, false)) {
            p.candidates = 0;
        }
    }
    return p;
}

// The pattern text for one problem: the plan, or the texts of no plan.
std::string planText(const cutting::Problem& problem, std::int64_t summaryStock)
{
    bool wanted = false;
    for (const auto& piece : problem.pieces) wanted = wanted || piece.quantity > 0;
    if (!wanted) return emptyPlanText("END OF RUN\\");
    const cutting::Plan plan = cutting::plan(problem);
    if (!plan.feasible) return emptyPlanText("OUT OF STOCK\\");
    return writePatternText(problem, plan, summaryStock);
}

}   // namespace

std::string pictureLength(double inches)
{
    if (!std::isfinite(inches)) return ".";
    const bool negative = inches < 0;
    const auto tenThousandths = static_cast<std::int64_t>(std::llround(std::fabs(inches) * 10000.0));
    std::string whole = tenThousandths / 10000 == 0 ? std::string() : std::to_string(tenThousandths / 10000);
    std::string frac = std::to_string(10000 + tenThousandths % 10000).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    return (negative && tenThousandths != 0 ? "-" : "") + whole + "." + frac;
}

std::string lengthText(std::int64_t units)
{
    const bool negative = units < 0;
    const std::uint64_t u = negative ? static_cast<std::uint64_t>(-(units + 1)) + 1 : static_cast<std::uint64_t>(units);
    std::string s = std::to_string(u / kLengthUnit);
    std::string frac = std::to_string(static_cast<std::uint64_t>(kLengthUnit) + u % kLengthUnit).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    return (negative ? "-" : "") + s;
}

bool readUnits(std::string_view field, std::int64_t& units, bool roundUp)
{
    units = 0;
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
    std::int64_t whole = 0, frac = 0, scale = kLengthUnit;
    bool beyond = false;
    int wholeDigits = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        if (whole == 0 && field[i] == '0') continue;
        if (++wholeDigits > 12) return false;
        whole = whole * 10 + (field[i] - '0');
    }
    if (i < field.size() && field[i] == '.') {
        for (++i; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
            if (scale > 1) {
                scale /= 10;
                frac += (field[i] - '0') * scale;
            } else if (field[i] != '0') {
                beyond = true;
            }
        }
    }
    if (whole > kMaxLength / kLengthUnit * 1000) return false;
    units = whole * kLengthUnit + frac + ((beyond && roundUp) ? 1 : 0);
    if (negative) units = -units;
    return true;
}

std::vector<std::string_view> lineFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (std::size_t p = line.find(kFieldEnd); p != std::string_view::npos; p = line.find(kFieldEnd, from)) {
        fields.push_back(line.substr(from, p - from));
        from = p + 1;
    }
    return fields;
}

DataText readDataText(std::string_view data)
{
    DataText out;
    const auto lines = splitLines(data);
    const auto first = lineFields(lines.front());
    if (first.empty()) return out;
    std::int64_t stockCount = 0, sizeCount = 0;
    std::size_t sizeField = 0;
    if (first.size() == 1) {
        sizeField = 0;   // the size count alone: no stock
    } else {
        if (!readCount(first[0], out.searchSetting) || !readCount(first[1], stockCount)) return out;
        if (stockCount < 0 || stockCount > kMaxStockEntries) return out;
        sizeField = 2 + 4 * static_cast<std::size_t>(stockCount);
        if (first.size() <= sizeField) return out;
        for (std::int64_t s = 0; s < stockCount; ++s) {
            const std::size_t f = 2 + 4 * static_cast<std::size_t>(s);
            cutting::StockLength stock;
            std::int64_t priority = 0;
            if (!readUnits(first[f], stock.length, false) || !readCount(first[f + 1], stock.quantity) ||
                !readCount(first[f + 2], priority) || !readUnits(first[f + 3], stock.kerf, true))
                return out;
            if (stock.length > kMaxLength) return out;
            stock.quantity = std::clamp<std::int64_t>(stock.quantity, 0, kMaxBars);
            stock.kerf = std::clamp<std::int64_t>(stock.kerf, 0, kMaxLength);
            stock.priority = static_cast<std::int32_t>(std::clamp<std::int64_t>(priority, -1000000, 1000000));
            out.problem.stocks.push_back(stock);
        }
    }
    if (!readCount(first[sizeField], sizeCount) || sizeCount < 0 || sizeCount > kMaxSizes) return out;
    if (lines.size() < static_cast<std::size_t>(sizeCount) + 1) return out;
    for (std::int64_t k = 1; k <= sizeCount; ++k) {
        const auto fields = lineFields(lines[static_cast<std::size_t>(k)]);
        if (fields.size() < 2) return out;
        cutting::PieceSize piece;
        if (!readCount(fields[0], piece.quantity) || !readUnits(fields[1], piece.length, true)) return out;
        if (piece.quantity < 0 || piece.quantity > kMaxPieces || piece.length > kMaxLength) return out;
        if (piece.length <= 0 && piece.quantity > 0) return out;
        out.problem.pieces.push_back(piece);
    }
    out.wellFormed = true;
    return out;
}

std::string writePatternText(const cutting::Problem& problem, const cutting::Plan& plan, std::int64_t summaryStock)
{
    std::string lines;
    std::int64_t pieceTotal = 0, usedTotal = 0, stockTotal = 0, bars = 0;
    for (const auto& p : plan.patterns) {
        const auto& stock = problem.stocks[static_cast<std::size_t>(p.stock)];
        const std::int64_t used = cutting::usedLength(problem, p);
        std::int64_t pieces = 0;
        for (const auto& [size, copies] : p.pieces)
            pieces += problem.pieces[static_cast<std::size_t>(size)].length * copies;
        pieceTotal += pieces * p.times;
        usedTotal += used * p.times;
        stockTotal += stock.length * p.times;
        bars += p.times;
        std::string body = lengthText(stock.length) + "\\";
        for (const auto& [size, copies] : p.pieces)
            for (int c = 0; c < copies; ++c) body += std::to_string(size + 1) + "\\";
        body += lengthText(stock.length - used) + "\\\n";
        const std::string yield = yieldText(static_cast<double>(pieces) / static_cast<double>(stock.length));
        for (std::int64_t left = p.times; left > 0; left -= kMaxTimesPerLine)
            lines += yield + "\\" + countText(std::min(left, kMaxTimesPerLine)) + "\\" + body;
    }
    const double totalYield = stockTotal > 0 ? static_cast<double>(pieceTotal) / static_cast<double>(stockTotal) : 0.0;
    char yield[32];
    std::snprintf(yield, sizeof yield, "%.4f", totalYield);
    std::string y = yield;
    while (y.back() == '0') y.pop_back();
    if (y.back() == '.') y.pop_back();
    return y + "\\" + lengthText(usedTotal) + "\\" + lengthText(summaryStock) + "\\" + countText(bars) + "\\\n" +
           lines + "END OF RUN\\";
}

PatternText readPatternText(std::string_view text)
{
    PatternText out;
    out.outOfStock = text.find("OUT OF STOCK") != std::string_view::npos;
    const auto lines = splitLines(text);
    const auto summary = lineFields(lines.front());
    if (summary.size() >= 4) readCount(summary[3], out.bars);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const auto f = lineFields(lines[i]);
        PatternLine line;
        if (f.size() >= 4) {
            readCount(f[1], line.times);
            readUnits(f[2], line.stockLength, false);
            for (std::size_t k = 3; k + 1 < f.size(); ++k) {
                std::int64_t index = 0;
                readCount(f[k], index);
                line.sizes.push_back(static_cast<int>(std::clamp<std::int64_t>(index, -1, 1 << 20)));
            }
            readUnits(f.back(), line.drop, false);
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

std::int32_t C_LINEAR_OPTIMIZER(std::string_view, std::uint8_t, double, double, std::int32_t,
                                std::string& parameterText, std::string& dataText, std::int32_t)
{
    const Parameters parameters = readParameters(parameterText);
    const DataText data = readDataText(dataText);
    if (!data.wellFormed) {
        g_latestResult = emptyPlanText("END OF RUN\\");
        if (parameters.optimalSearch) g_latestResult += static_cast<char>(250);
        return 0;
    }
    std::int64_t longest = 0;
    for (const auto& s : data.problem.stocks) longest = std::max(longest, s.length);
    std::string result = planText(data.problem, longest);
    if (parameters.optimalSearch) {
        result += static_cast<char>(250);
        std::int64_t kerf =
            data.problem.stocks.empty() ? 1875 * (kLengthUnit / 10000) : data.problem.stocks.front().kerf;
        std::int64_t pieces = 0;
        for (const auto& p : data.problem.pieces) pieces += p.quantity;
        const std::int64_t count = std::clamp<std::int64_t>(
            parameters.step > 0 ? parameters.candidates : std::min<std::int64_t>(parameters.candidates, 1), 0,
            kMaxCandidates);
        for (std::int64_t c = 0; c < count; ++c) {
            cutting::Problem candidate;
            candidate.pieces = data.problem.pieces;
            cutting::StockLength stock;
            stock.length = parameters.first + c * parameters.step;
            stock.kerf = kerf;
            stock.quantity = std::max<std::int64_t>(1, pieces);
            stock.priority = 99;
            if (stock.length > 0 && stock.length <= kMaxLength) candidate.stocks.push_back(stock);
            result += planText(candidate, stock.length) + static_cast<char>(250);
        }
    }
    g_latestResult = std::move(result);
    return 0;
}

std::string C_DOVUZI_PATTERN()
{
    return g_latestResult;
}

}   // namespace optlib
