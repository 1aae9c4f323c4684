// Searches and range edits on record strings and on fixed-width tables kept
// in one text (rows of equal width stored one after another).  Every
// comparison is by character code, case-sensitive; positions count from 1.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace VBSTRING {

// ---- item searches ---------------------------------------------------------
// The window (start, span) is read as items as long as key, taken every `step`
// characters (a negative step scans backwards from the last item that fits).
// Each returns the position of the item found, 0 when there is none.
std::int32_t FIND_NTH(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                      std::int32_t step, std::int32_t n);
// The work routine of FIND_NTH: same arguments, key second.
std::int32_t FIND_EQ(const std::string& text, const std::string& key, std::int32_t start, std::int32_t span,
                     std::int32_t step, std::int32_t n);
std::int32_t FIND_NE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n);
std::int32_t FIND_GT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n);
std::int32_t FIND_GE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n);
std::int32_t FIND_LE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n);
std::int32_t FIND_MAX_GT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n);
std::int32_t FIND_MIN_GT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n);
std::int32_t FIND_MAX_LT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n);
std::int32_t FIND_MIN_GE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n);
std::int32_t FIND_MAX_LE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n);

// Longer is greater; equal lengths compare by codes from the left.  1, -1 or 0.
std::int32_t COMPARE_PACKED(const std::string& a, const std::string& b);

// ---- substring searches in a window ---------------------------------------
// start, windowStart and windowLength are the caller's variables; the defaults
// (-1) are resolved and written back as the searches describe.
std::int32_t INSTR_WINDOW(const std::string& text, const std::string& find, std::int32_t& start,
                          std::int32_t& windowStart, std::int32_t& windowLength);
std::int32_t INSTR_REV_WINDOW(const std::string& text, const std::string& find, std::int32_t& start,
                              std::int32_t& windowStart, std::int32_t& windowLength);

// ---- small text builders ----------------------------------------------------
std::string REPEAT_TEXT(const std::string& text, std::int32_t count);
std::string STRING_SUBTRACT(const std::string& text, const std::string& set);
// Codes 0..255; others raise error 5.
std::string CODES_TO_TEXT(std::initializer_list<int> codes);
template <class T>
std::string CODE_ARRAY_TO_TEXT(const vb::Array<T>& codes)
{
    std::string out;
    out.reserve(codes.size());
    for (const T& c : codes.raw()) out += vb::Chr(static_cast<int>(c));
    return out;
}
std::string LEFT_PART(const std::string& text, std::int32_t n);
std::string RIGHT_PART(const std::string& text, std::int32_t n);
std::int32_t FIRST_CODE(const std::string& text);

// ---- range edits (texts in-out) ---------------------------------------------
void SWAP_RANGES(std::string& text1, std::int32_t start1, std::int32_t end1, std::string& text2, std::int32_t start2,
                 std::int32_t end2);
void REPLACE_RANGE(std::string& text, std::int32_t start, std::int32_t count, const std::string& insertion);

// Start-up step of the module.
void prologue_VBSTRING();

}   // namespace VBSTRING
