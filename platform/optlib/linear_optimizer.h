// The linear (stock-length) cutting optimiser as the metal jobs call it:
// a parameter text and a data text go in, a pattern text comes back.
//
// Texts: fields each END with "\"; data lines end with CR LF (LF alone is
// read the same); pattern lines are separated by LF.
//   parameters: ".01\1.0\.90\S\5.5\10\288\" -- field 4 is the mode: S plans
//     on the given stock, O also plans on field 6 candidate lengths starting
//     at field 7 in steps of field 5 (unlimited bars of each).
//   data, first line: search setting, n, n x (length, quantity, priority,
//     kerf), m -- or m alone when there is no stock; then m lines of
//     (quantity, length).  Line k is size k of the pattern text.
//   patterns (mode S): "yield\length used\stock length\bars\" then one line
//     per pattern "yield\times\stock length\size\size\...\drop\", then an end
//     line: "END OF RUN\", or "OUT OF STOCK\" (with no pattern lines) when
//     the stock cannot cover the cuts.
//   mode O: one pattern text for the given stock, then one per candidate
//     length, each followed by chr(250).
//
// Bad input (a truncated or garbled text, negative quantities or lengths of
// pieces, more than 249 sizes) gives an empty plan: the summary line and the
// end line alone.  Lengths are read exactly to a millionth of an inch.
#pragma once

#include "platform/optlib/cutting_plan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace optlib {

// Runs one optimisation; C_DOVUZI_PATTERN then returns its result.  The
// program folder, the usable drop and the fixed arguments do not change the
// plan.  The texts are left as they are.  Returns 0.
std::int32_t C_LINEAR_OPTIMIZER(std::string_view programFolder, std::uint8_t kind, double usableDrop, double fraction,
                                std::int32_t reserved1, std::string& parameterText, std::string& dataText,
                                std::int32_t reserved2);
// The result of the latest C_LINEAR_OPTIMIZER call (empty before the first).
std::string C_DOVUZI_PATTERN();

// ---- the texts, for callers that build or read them ---------------------------

constexpr std::int64_t kLengthUnit = 1000000;   // units per inch
constexpr int kMaxSizes = 249;

// The picture "##.####": at most four decimals, trailing zeros dropped, no
// digit before the point for a whole part of 0, the point always written
// (288 -> "288.", 0.1875 -> ".1875", 36.5 -> "36.5").
std::string pictureLength(double inches);
// A length in units as its shortest decimal text ("36.5", "12", "0.875").
std::string lengthText(std::int64_t units);
// A number read from the start of a field (blanks skipped), in units; text
// without a number reads as 0.  roundUp: digits beyond the unit round away
// from zero.  False when the number is out of range.
bool readUnits(std::string_view field, std::int64_t& units, bool roundUp);

// The fields of one line (each ended by "\"; what follows the last is not a field).
std::vector<std::string_view> lineFields(std::string_view line);

struct DataText {
    bool wellFormed = false;
    std::int64_t searchSetting = 0;
    cutting::Problem problem;
};
DataText readDataText(std::string_view data);

// One pattern line read back: stock length in units, times, size indexes (1-based).
struct PatternLine {
    std::int64_t stockLength = 0;
    std::int64_t times = 0;
    std::vector<int> sizes;
    std::int64_t drop = 0;
};
struct PatternText {
    bool outOfStock = false;
    std::int64_t bars = 0;
    std::vector<PatternLine> lines;
};
PatternText readPatternText(std::string_view text);

// The pattern text of a plan of the problem.
std::string writePatternText(const cutting::Problem& problem, const cutting::Plan& plan, std::int64_t summaryStock);

}   // namespace optlib
