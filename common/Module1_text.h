// Record-string routines of Module1: the counted field reader, the two-
// character machine-file key, named sections and the short length formatter.
#pragma once

#include <cstdint>
#include <string>

namespace Module1 {

// Field n of text, trailing blanks removed.  Empty when the text is empty,
// the delimiter is empty, or the text holds fewer than n delimiters (counted
// before trimming).  Otherwise the caller's text loses its trailing blanks
// and an n below 1 becomes 1, both written back.  n is a 16-bit count: above
// 32,767 raises error 6.
std::string GetDelimitedField(std::string& text, std::int32_t& n, const std::string& delimiter);

// The caller's value becomes its absolute value; key = chr(0) chr(0) chr(q)
// chr(value - 250 q) with q = value div 250.  Error 6 when q exceeds 250.
void EncodeTwoCharKey(std::int32_t& value, std::string& key);

// The named section of a record from its backslash through its closing pair
// chr(255) chr(code(marker) - 1), with its level and row count.  The marker
// argument is set only when the section has one.
void GetNamedSection(const std::string& name, const std::string& record, std::string& section, std::int16_t& level,
                     std::int16_t& count, std::string& marker);

// VBDATBAS::FORMAT_LENGTH of the value with 0 decimals.
std::string FormatDimension(const double& value, const std::int16_t& inchesFlag);

}   // namespace Module1
