// The module's constants, its start-up and the small utilities.
#include "common/VBGENIN.h"

#include "common/gbl.h"

#include <cmath>
#include <utility>

namespace VBGENIN {

std::string NUL_TEXT(1, '\0');
std::string CRLF_TEXT = "\r\n";
std::int32_t PACK_BASE_1 = 250;
std::int32_t PACK_BASE_2 = 62500;
std::int32_t PACK_BASE_3 = 15625000;
std::int32_t INDEXED_FILE_NUMBER = 0;
std::int32_t INDEXED_FILE_BASE = 0;

namespace {
constexpr double kPi = 3.1415926535898;
}

void SWAP_LONG(std::int32_t& a, std::int32_t& b)
{
    std::swap(a, b);
}
void SWAP_REAL(double& a, double& b)
{
    std::swap(a, b);
}
std::int32_t MAX_LONG(std::int32_t a, std::int32_t b)
{
    return a > b ? a : b;
}
double MAX_REAL(double a, double b)
{
    return a > b ? a : b;
}
double MIN_REAL(double a, double b)
{
    return a < b ? a : b;
}

std::string COPY_TEXT(std::string& destination, const std::string& source)
{
    destination = source;
    return destination;
}

std::string TRIM_TEXT(std::string& text)
{
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) {
        text.clear();
    } else {
        const std::size_t e = text.find_last_not_of(' ');
        text = text.substr(b, e - b + 1);
    }
    return text;
}

std::string TRIM_TO_VARIANT(std::string& text)
{
    return TRIM_TEXT(text);
}

double ARCSIN(double& x)
{
    if (std::fabs(std::fabs(x) - 1.0) < 0.0001) return (x < 0 ? -1.0 : 1.0) * kPi / 2;
    const double d = 1.0 - x * x;
    if (!(d > 0.0)) return 0.0;   // |x| beyond 1.0001: the calculation fails
    return std::atan(x / std::sqrt(d));
}

double ARCCOS(double& x)
{
    return kPi - (ARCSIN(x) + kPi / 2);
}

}   // namespace VBGENIN
