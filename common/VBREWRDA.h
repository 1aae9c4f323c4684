// Binary work files: numbers, texts, arrays and counted texts read and
// written at byte positions of files opened by number (NEW_UTILS).
//
// Position p >= 0 starts the transfer at byte p + 1; p < 0 continues right
// after the previous transfer on that file.  Numbers are little-endian; texts
// one byte per character.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VBREWRDA {

void PUT_REAL(std::int32_t file, std::int32_t position, double value);
void PUT_LONG(std::int32_t file, std::int32_t position, std::int32_t value);
// Converts to a 16-bit integer (half to even; error 6 out of range) and writes 2 bytes.
void PUT_INTEGER(std::int32_t file, std::int32_t position, double value);
void PUT_TEXT(std::int32_t file, std::int32_t position, std::string& text);
void PUT_TEXT_VALUE(std::int32_t file, std::int32_t position, std::string text);

// Bytes beyond the end of the file read as 0.
void GET_REAL(std::int32_t file, std::int32_t position, double& value);
void GET_LONG(std::int32_t file, std::int32_t position, std::int32_t& value);
// Reads a signed 16-bit value into the caller's variable of any numeric type.
void GET_INTEGER(std::int32_t file, std::int32_t position, std::int16_t& value);
void GET_INTEGER(std::int32_t file, std::int32_t position, std::int32_t& value);
void GET_INTEGER(std::int32_t file, std::int32_t position, double& value);
// Reads as many bytes as the buffer has characters.
void GET_TEXT(std::int32_t file, std::int32_t position, std::string& buffer);

// Arrays of one to four dimensions: the index ranges (first, last) of
// dimensions 1 to 4, a last of -1 meaning the dimension's upper bound; the
// elements in index order, the last index fastest.
void PUT_LONG_ARRAY(std::int32_t file, std::int32_t position, const vb::Array<std::int32_t>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4);
void PUT_REAL_ARRAY(std::int32_t file, std::int32_t position, const vb::Array<double>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4);
void GET_LONG_ARRAY(std::int32_t file, std::int32_t position, vb::Array<std::int32_t>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4);
void GET_REAL_ARRAY(std::int32_t file, std::int32_t position, vb::Array<double>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4);

// CountedText: chr(2), chr(L div 256), chr(L mod 256), the L characters.
// Texts above 32,767 characters are refused (error 6) before anything is written.
void PUT_COUNTED_TEXT(std::int32_t file, std::int32_t position, const std::string& text);
// Also reads the short form chr(3), chr(L), the characters.  A first byte
// other than 2 or 3 marks a damaged file: error 5, the caller's text unchanged.
void GET_COUNTED_TEXT(std::int32_t file, std::int32_t position, std::string& text);

// The same little-endian forms in a text held in memory: a record that a
// work file holds, copied out as text or stored in a database.
class RecordWriter {
public:
    void putLong(std::int32_t value);
    void putInteger(std::int16_t value);
    void putReal(double value);
    // A Long n, then the n characters.
    void putText(std::string_view text);
    // Overwrites a Long / Integer already written at a 0-based offset.
    void patchLong(std::size_t offset, std::int32_t value);
    void patchInteger(std::size_t offset, std::int16_t value);
    std::size_t size() const { return m_bytes.size(); }
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// Reads those forms back, checked against the end of the text: reading past
// it raises vb::Error 5 naming `what` and the offset, and nothing else.
class RecordReader {
public:
    RecordReader(std::string_view bytes, std::string what) : m_bytes(bytes), m_what(std::move(what)) {}
    std::int32_t getLong();
    std::int16_t getInteger();
    double getReal();
    // A Long n (0 <= n <= what is left), then n characters.
    std::string getText();
    void skipText();
    std::size_t offset() const { return m_offset; }
    std::size_t remaining() const { return m_bytes.size() - m_offset; }
    // Raises the damaged-record error with a reason.
    [[noreturn]] void damaged(const std::string& reason) const;
    // Fails unless `n` bytes are left.
    void need(std::size_t n) const;

private:
    std::string_view m_bytes;
    std::string m_what;
    std::size_t m_offset = 0;
};

std::string FILE_NAME_OF(std::int32_t file);
void prologue_VBREWRDA();

}   // namespace VBREWRDA
