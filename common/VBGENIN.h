// General text and number routines shared by the frame engine and the rest
// of the system: record-string fields and word lists, packed numbers, lengths
// read from text, the module's constants and small utilities.
//
// Record strings: fields each followed by a delimiter (chr(250) at the top
// level, chr(251)..chr(254) nested, chr(255) ending a row, chr(249) ending a
// keyed value).  Positions and field numbers count from 1; comparisons are by
// character code.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VBGENIN {

// ---- module settings (set by prologue_VBGENIN) --------------------------------
extern std::string NUL_TEXT;       // chr(0)
extern std::string CRLF_TEXT;      // chr(13) & chr(10)
extern std::int32_t PACK_BASE_1;   // 250
extern std::int32_t PACK_BASE_2;   // 62,500
extern std::int32_t PACK_BASE_3;   // 15,625,000
// The legacy indexed data file: nothing in the system opens it, so both stay 0.
extern std::int32_t INDEXED_FILE_NUMBER;
extern std::int32_t INDEXED_FILE_BASE;

// ---- record strings and word lists ---------------------------------------------

// Field n of a list.  Empty when the list or the delimiter is empty, n = 0, or
// the list holds fewer than n delimiters (an unterminated tail is not a
// field).  A negative n reads field 1.  With a delimiter of L > 1 characters
// the field runs up to and including the first L-1 characters of its own
// delimiter.
std::string FIELD_OF(std::string_view list, std::int32_t n, std::string_view delimiter);
void FIELD_OF_INTO(std::string_view list, std::int32_t n, std::string_view delimiter, std::string& field);
// As FIELD_OF, but the whole list when n = 0 or when it holds fewer than n
// delimiters (an empty list or delimiter included).
std::string FIELD_OR_ALL(std::string_view list, std::int32_t n, std::string_view delimiter);
// Makes field n of the caller's list equal to value, adding empty fields after
// the last delimiter when the list has fewer than n.  Nothing happens for
// n = 0, an empty delimiter, or an empty list with an empty value.  A
// negative n sets field 1.
void SET_FIELD(std::string_view value, std::string& list, std::int32_t n, std::string_view delimiter);

// Number of the item that holds position (1 + the delimiters among the first
// position characters; each position past the end counts as one more).
std::int32_t ITEM_NUMBER_AT(std::string_view text, std::int32_t position, std::string_view delimiters);
// Number of the item that begins with key & suffix, in a list whose delimiter
// is its own last character; -1 for the first item; 0 when none or key empty.
std::int32_t ITEM_NUMBER_OF(std::string_view list, std::string_view key, std::string_view suffix);
// Number of word in a "\"-terminated word list; 0 when absent.
std::int32_t WORD_INDEX(std::string_view word, std::string_view list);
std::int32_t COUNT_CHARACTER(std::string_view text, std::int32_t code);
// Occurrences of find, each search starting one character after the previous
// hit (so "AAA" holds "AA" twice).  0 for an empty find text.
std::int32_t COUNT_SUBSTRING(std::string_view text, std::string_view find);
// The text cut before its first chr(247), chr(0), "[" or "\"; "NULL" when
// what remains contains "NO RECORDS".
std::string NAME_PART(std::string_view text);
// Upper-cased copy with the record markers chr(250)..chr(255) kept.
std::string UPPER_CASE_KEEP_MARKS(std::string_view text);

// Reads the fields of one list in increasing order without scanning it from
// the start for every field: field(n) equals FIELD_OF(list, n, delimiter),
// and reading fields 1, 2, 3 ... in turn costs one pass over the list.  The
// list must stay unchanged while the cursor is in use.
class FieldCursor {
public:
    FieldCursor(std::string_view list, std::string_view delimiter);
    std::string field(std::int32_t n);

private:
    bool advance();   // finds the next delimiter; false when there is none
    std::string_view m_list;
    std::string_view m_delimiter;
    std::int32_t m_count = 0;   // delimiters found so far
    std::int64_t m_last = -1;   // 0-based position of the m_count-th
    std::int64_t m_prev = -1;   // and of the one before it
};

// ---- packed numbers -------------------------------------------------------------
// Base-250 digits, one character each.  Encoders use the absolute value; the
// smallest 32-bit value has none and raises error 6.

void ENCODE_4(std::int32_t value, std::string& text);
void ENCODE_3(std::int32_t value, std::string& text);
// chr(0) chr(0) chr(high) chr(low); error 6 for absolute values of 62,750 and above.
void ENCODE_2(std::int32_t value, std::string& text);
void ENCODE_SIGNED_4(std::int32_t value, std::string& text);
// Decoders give 0 for an empty text; a non-empty text shorter than its form
// raises error 5.
void DECODE_4(std::int32_t& value, std::string_view text);
void DECODE_3(std::int32_t& value, std::string_view text);
void DECODE_2(std::int32_t& value, std::string_view text);
void DECODE_SIGNED_4(std::int32_t& value, std::string_view text);
// Elements first..last as signed 4-character numbers from position p of the
// caller's text (chr(0) padding appended first when the text is short).
void PACK_LONG_ARRAY(const vb::Array<std::int32_t>& array, std::string& text, std::int32_t first, std::int32_t last,
                     std::int32_t p);
// The reverse; leaves the array unchanged when the text cannot hold every element.
void UNPACK_LONG_ARRAY(vb::Array<std::int32_t>& array, std::string_view text, std::int32_t first, std::int32_t last,
                       std::int32_t p, std::int32_t spare = 0);

// ---- lengths read from text -------------------------------------------------------

// Reads a length text (feet and inches, fractions, + - * / and parentheses,
// thousands commas, "W X H") into inches; sets gbl::InputStatus to 4 when it
// is below 5 and neither 2 nor 3.
void DIMENSION_VALUE(std::string_view text, double& value);
// The leading number of a text; never fails (0 when there is none or it is
// too large for a double).
double SAFE_VALUE(std::string_view text);
// Decimal text: up to 15 significant digits, "." as the decimal point, no
// leading blank or zero (".5"), no exponent.  Error 6 for infinity or NaN.
std::string NUMBER_TEXT(double value);
// Rewrites the caller's text into arithmetic form; 1 for a plain number, 0
// when it holds operators or parentheses.  position receives the place of the
// last search made.
std::int32_t PREPARE_EXPRESSION(std::string& text, std::int32_t& position);
void EVALUATE_EXPRESSION(std::string_view text, double& value, std::int32_t& flag);
double EVALUATE_FLAT(std::string_view text);

// ---- start-up and small utilities -------------------------------------------------

void prologue_VBGENIN();
// Reads the first 5 characters of text as the low-order bytes of a double
// through the scratch file 21 (bytes 4,996 to 5,003); 0 for 4 characters or fewer.
void TEXT_TO_REAL(double& value, std::string_view text);
void READ_INDEXED_RECORD(std::int32_t n, std::string& name, std::string& data);

void SWAP_LONG(std::int32_t& a, std::int32_t& b);
void SWAP_REAL(double& a, double& b);
std::int32_t MAX_LONG(std::int32_t a, std::int32_t b);
double MAX_REAL(double a, double b);
double MIN_REAL(double a, double b);
std::string COPY_TEXT(std::string& destination, const std::string& source);
std::string TRIM_TEXT(std::string& text);
std::string TRIM_TO_VARIANT(std::string& text);
void SHOW_MESSAGE(std::string& prompt);
void PAUSE();
std::int32_t CONFIRM_YES_NO(const std::string& prompt);
// Placement of the confirmation window in twips: left = screen width / 2 -
// 2,500, top 300, 4,000 x 1,500 growing with prompts above 40 characters.
struct ConfirmGeometry {
    std::int16_t left = 0, top = 0, width = 0, height = 0;
};
ConfirmGeometry CONFIRM_GEOMETRY(const std::string& prompt);
double ARCSIN(double& x);
double ARCCOS(double& x);
// Kept for their callers; they do nothing.
template <class... Args>
void EMPTY_PROCEDURE(Args&&...)
{
}
template <class... Args>
void EMPTY_INPUT_PROCEDURE(Args&&...)
{
}

}   // namespace VBGENIN
