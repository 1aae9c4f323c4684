// Small text procedures shared by many subsystems: appending, counted fields,
// occurrence counts and searches, and the cleaning of item names.
#pragma once

#include <cstdint>
#include <string>

namespace Module1 {

// variable becomes variable followed by addition.
void AppendText(std::string& variable, const std::string& addition);

// Field n of a text whose fields each end with delimiter (one character).
// Trailing blanks are removed from the caller's text, and an n below 1 is
// raised to 1 in the caller's variable.
std::string GetNthField(std::string& text, std::int32_t& n, const std::string& delimiter);

// Occurrences of find (overlapping ones counted); the caller's text loses its
// trailing blanks first.
std::int32_t CountOccurrences(std::string& text, const std::string& find);

// Width -1: the last occurrence in the whole text; width 0 or 1: the first at
// or after start; width 2 or more (-2 or less): the first occurrence forward
// (backward) from start whose position is a multiple of the width, 0 when the
// first one met lies beyond a limit above 0.
std::int32_t FindAligned(const std::string& text, const std::string& find, std::int32_t start, std::int32_t limit,
                         std::int32_t width);

// Strips the marker characters 250..255, cuts at "\" (then at "[") and drops a
// trailing "-NC"; the result is also written back into the caller's text.
std::string CleanItemName(std::string& text);

// Diagnostics that produce no output.
void DumpCharCodes(const std::string& text, std::int32_t from, std::int32_t to);
void PrintInChunks(const std::string& text, std::int32_t start, std::int32_t length);

}   // namespace Module1
