// Work-file records held in memory: the little-endian forms of the work files.
#include "common/VBREWRDA.h"

#include "platform/vb/vb.h"

#include <bit>
#include <cstring>

namespace VBREWRDA {

static_assert(std::endian::native == std::endian::little, "work files are little-endian, as this platform is");

namespace {

template <class T>
void append(std::string& bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

template <class T>
void patch(std::string& bytes, std::size_t offset, T value)
{
    if (offset + sizeof(T) > bytes.size()) vb::raise(9, "Subscript out of range");
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

}   // namespace

void RecordWriter::putLong(std::int32_t value)
{
    append(m_bytes, value);
}
void RecordWriter::putInteger(std::int16_t value)
{
    append(m_bytes, value);
}
void RecordWriter::putReal(double value)
{
    append(m_bytes, value);
}

void RecordWriter::putText(std::string_view text)
{
    if (text.size() > 0x7fffffffu) vb::raise(6, "Overflow");
    putLong(static_cast<std::int32_t>(text.size()));
    m_bytes.append(text);
}

void RecordWriter::patchLong(std::size_t offset, std::int32_t value)
{
    patch(m_bytes, offset, value);
}
void RecordWriter::patchInteger(std::size_t offset, std::int16_t value)
{
    patch(m_bytes, offset, value);
}

void RecordReader::damaged(const std::string& reason) const
{
    vb::raise(5, m_what + " is damaged: " + reason + " (at byte " + std::to_string(m_offset) + ")");
}

void RecordReader::need(std::size_t n) const
{
    if (n > remaining()) damaged("it ends too soon");
}

namespace {
template <class T>
T take(std::string_view bytes, std::size_t& offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    offset += sizeof(T);
    return value;
}
}   // namespace

std::int32_t RecordReader::getLong()
{
    need(4);
    return take<std::int32_t>(m_bytes, m_offset);
}

std::int16_t RecordReader::getInteger()
{
    need(2);
    return take<std::int16_t>(m_bytes, m_offset);
}

double RecordReader::getReal()
{
    need(8);
    return take<double>(m_bytes, m_offset);
}

std::string RecordReader::getText()
{
    const std::int32_t n = getLong();
    if (n < 0 || static_cast<std::size_t>(n) > remaining()) damaged("a text is longer than the record");
    std::string text(m_bytes.substr(m_offset, static_cast<std::size_t>(n)));
    m_offset += static_cast<std::size_t>(n);
    return text;
}

void RecordReader::skipText()
{
    const std::int32_t n = getLong();
    if (n < 0 || static_cast<std::size_t>(n) > remaining()) damaged("a text is longer than the record");
    m_offset += static_cast<std::size_t>(n);
}

}   // namespace VBREWRDA
