// Services of higher subsystems that the prompt dialog's logic calls: the
// prompt window itself, the catalog's calculator and the graphics editor's
// screen conversions; and, for tests, the length and number texts.  The
// window halves fill them in their folder's registration; tests replace them
// through seam::Guard.  A service left unset behaves as documented beside it.
// (The module's frame records, one layer up, declare their own services in
// project/modDbsUtils_services.h.)
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace modDbsUtils {

struct PromptServices {
    // Reads a length text into inches.  Unset: the shared length reader.
    std::function<void(const std::string& text, double& inches)> readLength;
    // Writes inches as length text (flag -1: inches even in metric mode).
    // Unset: the shared length formatter.
    std::function<std::string(double inches, std::int16_t inchesFlag)> formatLength;
    // The calculator of number items.  Unset: 0.
    std::function<double()> calculator;
    // The decimal text of a number (no blank, no exponent).  Unset: NUMBER_TEXT.
    std::function<std::string(double value)> numberText;
    // The drawing's screen conversions of a model coordinate.  Unset: unchanged.
    std::function<std::int32_t(std::int32_t x)> xTwip;
    std::function<std::int32_t(std::int32_t y)> yTwip;
    // The prompt window: shows the prompt modally and returns its answer.
    // Unset: the prompt answers as if closed (empty).
    std::function<std::string(const std::string& caption, const std::string& spec, std::int16_t left, std::int16_t top,
                              std::int16_t showErase)>
        quickScreenPrompt;
};

PromptServices& promptServices();

}   // namespace modDbsUtils
