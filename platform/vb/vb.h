// Language semantics the rest of the system relies on: runtime errors with
// numbers, Windows-1252 texts, VB number conversions and bounded arrays.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QString;

namespace vb {

// A runtime error as the language raises it: number, description, source.
class Error : public std::runtime_error {
public:
    Error(int number, std::string description = {}, std::string source = {});
    int number() const noexcept { return m_number; }
    const std::string& description() const noexcept { return m_description; }
    const std::string& source() const noexcept { return m_source; }

private:
    int m_number;
    std::string m_description;
    std::string m_source;
};

// The standard text of a runtime error number ("Overflow" for 6, ...).
std::string errorText(int number);
[[noreturn]] void raise(int number, std::string description = {}, std::string source = {});

enum : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrFileExists = 58,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrBadRecordNumber = 63,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectNotSet = 91,
    ErrInvalidUseOfNull = 94,
};

// ---- Windows-1252 texts --------------------------------------------------
QString toQString(std::string_view cp1252);
std::string fromQString(const QString& text);   // unmappable characters become '?'
// The text in the character set of the terminal (the locale's LC_CTYPE), for
// standard output and standard error.  The C / POSIX locale, which names no
// real character set, gets UTF-8; characters the set lacks are transliterated
// or become '?'.
std::string toTerminal(std::string_view cp1252);
// The same for a named character set ("UTF-8", "ISO-8859-15", "ANSI_X3.4-1968").
std::string toCharset(std::string_view cp1252, const std::string& charset);
unsigned char upperChar(unsigned char c);   // Windows-1252 case table
unsigned char lowerChar(unsigned char c);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// Case-insensitive comparison under Windows-1252 folding: <0, 0, >0.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

// ---- numbers ---------------------------------------------------------------
// Round half to even, error 6 outside the range (and for NaN / infinity).
std::int16_t CInt(double v);
std::int32_t CLng(double v);
std::uint8_t CByte(double v);
// A whole number narrowed to a Long: error 6 outside the range.
std::int32_t toLong(std::int64_t v);
// The 64-bit form (CLngLng): error 6 outside the range.
std::int64_t CLngLng(double v);
// True, with the value in out, when v is a whole number an int64 holds
// exactly; false for fractions, NaN, infinity and values out of range.
bool wholeNumber(double v, std::int64_t& out);
// Val: blanks, tabs and line breaks skipped anywhere; one sign, digits, one
// decimal point, an exponent (E or D); &H / &O prefixes (16-bit values up to
// &HFFFF, else 32-bit; more than 32 bits is error 6); stops at the first
// character that does not fit.  Independent of the C locale.
double Val(std::string_view s);
// The whole text as a decimal number (blanks and tabs around it, one sign,
// point, exponent), whatever the process locale; false when it is not one or
// is not finite.
bool parseNumber(std::string_view text, double& out);
// Arithmetic that VB stops with an error: the square root of a negative
// number (error 5), a division by zero (error 11), arcsine or arccosine of a
// value beyond 1 (error 5).
double Sqr(double v);
double Divide(double numerator, double denominator);
double ArcSin(double v);
double ArcCos(double v);
// Str: leading blank for non-negative numbers, VB's shortest form.
std::string Str(double v);
// The number without the leading blank (CStr of a double).
std::string CStr(double v);

// The one number writer every number text is built from: the decimal digits
// of a finite double's 15-significant-digit form, independent of the locale.
// v = (negative ? -1 : 1) * d0.d1d2...d14 * 10^exponent.  Error 6 for NaN and
// infinity.
struct Digits15 {
    bool negative = false;
    std::string digits;   // 15 digits, trailing zeros kept
    int exponent = 0;
};
Digits15 digits15(double v);
// Positional form, never an exponent, no leading zero before the point
// (".5"), up to 15 significant digits ("0" for zero).
std::string plainNumber(double v);
// A fixed number of decimals, rounded half away from zero from the 15-digit
// form (2.675 gives "2.68"); the zero before the point only when leadingZero;
// a minus sign only when a non-zero digit remains.
std::string formatFixed(double v, bool leadingZero, int decimals);
// The shortest text that reads back as the same double ("2.5", "1e+300"),
// with a decimal point whatever the process locale: for values stored as
// text (SQL literals), not shown to users.
std::string exactNumber(double v);

// ---- 1-based string helpers --------------------------------------------------
// length -1 (the default): the rest of the text.  Error 5 for start < 1 or length < -1.
std::string Mid(std::string_view s, long start, long length = -1);
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
long InStr(long start, std::string_view s, std::string_view find);   // 0 when not found
long InStr(std::string_view s, std::string_view find);
long InStrRev(std::string_view s, std::string_view find, long start = -1);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);
std::string Chr(int code);     // error 5 outside 0..255
int Asc(std::string_view s);   // error 5 for an empty text
std::string Space(long n);
std::string String(long n, char c);

// ---- dates -------------------------------------------------------------------
// Dates are day numbers as the databases keep them: whole days since
// 30 December 1899 plus the time of day as a fraction, in local time.
double Now();    // date and time of day
double Date();   // today, without the time of day
// The local last-modified time of a file as a day number; false when it has none.
bool FileDateTime(const std::string& path, double& out);

}   // namespace vb
