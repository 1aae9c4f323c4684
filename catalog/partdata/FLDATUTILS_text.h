// Record-string readers and writers the part-data component uses, with the
// edge rules its callers rely on (fields each END with their delimiter).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace FLDATUTILS::text {

std::string chr(int code);

// Field n of a list whose fields each end with the delimiter; empty when the
// list, n or the delimiter is empty or the n-th delimiter is missing.  n < 0
// reads field 1.  With a longer delimiter the field keeps all but the last
// character of its own delimiter.
std::string fieldOf(std::string_view list, long n, std::string_view delim);
// As fieldOf, but trailing blanks of the text and of the result are dropped,
// field 1 excludes the whole delimiter, and an n below 1 reads field 1.
std::string delimitedField(std::string_view text, long n, std::string_view delim);
// Replaces field n of a delimiter-terminated list, adding empty fields as needed.
void setField(const std::string& value, std::string& list, long n, std::string_view delim);
// Number of occurrences of the character code.
long countCharacter(std::string_view text, int code);
// Number of occurrences, each search starting one character after the last hit.
long countSubstring(std::string_view text, std::string_view find);
// 1-based number of a word in a "\"-terminated word list, 0 when absent.
long wordIndex(std::string_view word, std::string_view list);
// Removes chr(250)..chr(255), cuts at the first "\" then at the first "[",
// drops a trailing "-NC" from a name longer than three characters.
std::string cleanItemName(std::string_view name);
// Two-character base-250 packed number and back.
std::string packed2(long value);         // characters 3 and 4 of the 4-character form
long unpacked2(std::string_view text);   // 250 * code(1) + code(2); 0 for an empty text

// A named sub-record inside a record string: the text from the "\" after
// the name through the first chr(255) followed by the enclosing level's
// delimiter, its level marker and its row count.
struct NamedSection {
    std::string text;
    int marker = 0;   // 250..255, 0 when absent
    long rows = 0;
};
NamedSection namedSection(std::string_view name, std::string_view record);

// Upper-case copy keeping chr(250)..chr(255).
std::string upperKeepMarks(std::string_view text);
// Leading numeric value (blanks skipped), 0 when there is none.
double value(std::string_view text);
// The whole text as a number; error 13 when it is not one.
double strictValue(std::string_view text);
// A length text in inches: numbers, mixed fractions, feet and inch marks or
// words, + - * / and parentheses, thousands commas; 0 for an empty text.
double dimensionValue(std::string_view text);
// A number in the platform's standard text form (no leading blank).
std::string numberText(double v);

}   // namespace FLDATUTILS::text
