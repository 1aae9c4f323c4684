// Binary work files: values at byte positions of numbered files.
#include "common/VBREWRDA.h"

#include "common/NEW_UTILS.h"
#include "platform/optlib/optlib.h"
#include "platform/vb/vb.h"

#include <cstring>
#include <vector>

namespace VBREWRDA {

namespace {

// Offset (0-based) where a transfer at position p starts.
std::int64_t startOf(const NEW_UTILS::OpenFile& f, std::int32_t position)
{
    return position >= 0 ? static_cast<std::int64_t>(position) : f.last;
}

void writeBytes(std::int32_t file, std::int32_t position, const char* data, std::size_t n)
{
    NEW_UTILS::OpenFile& f = NEW_UTILS::openFile(file);
    if (f.readOnly) vb::raise(75, "Path/File access error", "VBREWRDA");
    const std::int64_t at = startOf(f, position);
    f.stream.clear();
    f.stream.seekp(at);
    if (n > 0) f.stream.write(data, static_cast<std::streamsize>(n));
    f.stream.flush();
    if (!f.stream) {
        f.stream.clear();
        vb::raise(75, "Path/File access error", "VBREWRDA");
    }
    f.last = at + static_cast<std::int64_t>(n);
}

void readBytes(std::int32_t file, std::int32_t position, char* data, std::size_t n)
{
    NEW_UTILS::OpenFile& f = NEW_UTILS::openFile(file);
    const std::int64_t at = startOf(f, position);
    std::memset(data, 0, n);
    f.stream.clear();
    f.stream.seekg(at);
    if (n > 0 && f.stream) f.stream.read(data, static_cast<std::streamsize>(n));
    f.stream.clear();   // reading past the end leaves zeros, not an error
    f.last = at + static_cast<std::int64_t>(n);
}

template <class T>
void putValue(std::int32_t file, std::int32_t position, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));   // the platform is little-endian, as the files are
    writeBytes(file, position, bytes, sizeof(T));
}

template <class T>
T getValue(std::int32_t file, std::int32_t position)
{
    char bytes[sizeof(T)];
    readBytes(file, position, bytes, sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// The index ranges actually transferred: dimensions counted from the array
// (stopping at the first upper bound of 0 or below), -1 as the upper bound.
struct Ranges {
    int dims = 0;
    long first[4] = {0, 0, 0, 0};
    long last[4] = {-1, -1, -1, -1};
};

template <class T, class Bound>
Ranges rangesOf(const vb::Array<T>& array, Bound upperBound, const std::int32_t (&pairs)[8])
{
    Ranges r;
    for (int d = 1; d <= 4; ++d) {
        if (upperBound(array, d) <= 0) break;
        r.dims = d;
    }
    for (int d = 0; d < r.dims; ++d) {
        r.first[d] = pairs[2 * d];
        r.last[d] = pairs[2 * d + 1] == -1 ? static_cast<long>(upperBound(array, d + 1)) : pairs[2 * d + 1];
    }
    return r;
}

// Visits the elements of the ranges in index order, the last index fastest.
template <class F>
void forEachIndex(const Ranges& r, F f)
{
    if (r.dims == 0) return;
    for (int d = 0; d < r.dims; ++d)
        if (r.last[d] < r.first[d]) return;
    long i[4] = {r.first[0], r.first[1], r.first[2], r.first[3]};
    for (;;) {
        f(i);
        int d = r.dims - 1;
        while (d >= 0) {
            if (++i[d] <= r.last[d]) break;
            i[d] = r.first[d];
            --d;
        }
        if (d < 0) return;
    }
}

// The element at the visited indexes; indexes beyond the array's own
// dimensions raise the subscript error.
template <class A>
auto& element(A& a, const long* i, int dims)
{
    switch (dims) {
    case 1:
        return a(i[0]);
    case 2:
        return a(i[0], i[1]);
    case 3:
        return a(i[0], i[1], i[2]);
    default:
        return a(i[0], i[1], i[2], i[3]);
    }
}

// Upper bounds as 16-bit values, a missing dimension reading 0: through the
// library for integer arrays (error 6 beyond 16 bits), plain for doubles (0
// beyond 16 bits).
std::int32_t longBound(const vb::Array<std::int32_t>& a, int d)
{
    return vb::CInt(static_cast<double>(optlib::C_IIM(a, d)));
}
std::int32_t realBound(const vb::Array<double>& a, int d)
{
    const std::int32_t u = optlib::C_IIM(a, d);
    return (u < -32768 || u > 32767) ? 0 : u;
}

template <class T, class Bound>
void putArray(std::int32_t file, std::int32_t position, const vb::Array<T>& array, Bound bound,
              const std::int32_t (&pairs)[8])
{
    const Ranges r = rangesOf(array, bound, pairs);
    std::vector<char> bytes;
    forEachIndex(r, [&](const long* i) {
        const T v = element(array, i, r.dims);
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        std::memcpy(bytes.data() + at, &v, sizeof(T));
    });
    if (r.dims == 0) return;
    if (position >= 0 || !bytes.empty()) writeBytes(file, position, bytes.data(), bytes.size());
}

template <class T, class Bound>
void getArray(std::int32_t file, std::int32_t position, vb::Array<T>& array, Bound bound,
              const std::int32_t (&pairs)[8])
{
    const Ranges r = rangesOf(array, bound, pairs);
    if (r.dims == 0) return;
    std::size_t count = 0;
    forEachIndex(r, [&](const long*) { ++count; });
    std::vector<char> bytes(count * sizeof(T));
    readBytes(file, position, bytes.data(), bytes.size());
    std::size_t k = 0;
    forEachIndex(r, [&](const long* i) {
        T v;
        std::memcpy(&v, bytes.data() + k * sizeof(T), sizeof(T));
        element(array, i, r.dims) = v;
        ++k;
    });
}

}   // namespace

void PUT_REAL(std::int32_t file, std::int32_t position, double value)
{
    putValue(file, position, value);
}
void PUT_LONG(std::int32_t file, std::int32_t position, std::int32_t value)
{
    putValue(file, position, value);
}
void PUT_INTEGER(std::int32_t file, std::int32_t position, double value)
{
    putValue<std::int16_t>(file, position, vb::CInt(value));
}
void PUT_TEXT(std::int32_t file, std::int32_t position, std::string& text)
{
    writeBytes(file, position, text.data(), text.size());
}
void PUT_TEXT_VALUE(std::int32_t file, std::int32_t position, std::string text)
{
    PUT_TEXT(file, position, text);
}

void GET_REAL(std::int32_t file, std::int32_t position, double& value)
{
    value = getValue<double>(file, position);
}
void GET_LONG(std::int32_t file, std::int32_t position, std::int32_t& value)
{
    value = getValue<std::int32_t>(file, position);
}
void GET_INTEGER(std::int32_t file, std::int32_t position, std::int16_t& value)
{
    value = getValue<std::int16_t>(file, position);
}
void GET_INTEGER(std::int32_t file, std::int32_t position, std::int32_t& value)
{
    value = getValue<std::int16_t>(file, position);
}
void GET_INTEGER(std::int32_t file, std::int32_t position, double& value)
{
    value = getValue<std::int16_t>(file, position);
}
void GET_TEXT(std::int32_t file, std::int32_t position, std::string& buffer)
{
    readBytes(file, position, buffer.data(), buffer.size());
}

void PUT_LONG_ARRAY(std::int32_t file, std::int32_t position, const vb::Array<std::int32_t>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4)
{
    const std::int32_t pairs[8] = {first1, last1, first2, last2, first3, last3, first4, last4};
    putArray(file, position, array, longBound, pairs);
}

void PUT_REAL_ARRAY(std::int32_t file, std::int32_t position, const vb::Array<double>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4)
{
    const std::int32_t pairs[8] = {first1, last1, first2, last2, first3, last3, first4, last4};
    putArray(file, position, array, realBound, pairs);
}

void GET_LONG_ARRAY(std::int32_t file, std::int32_t position, vb::Array<std::int32_t>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4)
{
    const std::int32_t pairs[8] = {first1, last1, first2, last2, first3, last3, first4, last4};
    getArray(file, position, array, longBound, pairs);
}

void GET_REAL_ARRAY(std::int32_t file, std::int32_t position, vb::Array<double>& array, std::int32_t first1,
                    std::int32_t last1, std::int32_t first2, std::int32_t last2, std::int32_t first3,
                    std::int32_t last3, std::int32_t first4, std::int32_t last4)
{
    const std::int32_t pairs[8] = {first1, last1, first2, last2, first3, last3, first4, last4};
    getArray(file, position, array, realBound, pairs);
}

void PUT_COUNTED_TEXT(std::int32_t file, std::int32_t position, const std::string& text)
{
    const std::size_t length = text.size();
    // The length is read back as a signed 16-bit value: longer texts could not be read.
    if (length > 32767) vb::raise(vb::ErrOverflow, "Text too long for a counted text", "VBREWRDA");
    std::string bytes =
        optlib::C_CHRSEQ(2, static_cast<std::int16_t>(length / 256), static_cast<std::int16_t>(length % 256));
    bytes += text;
    writeBytes(file, position, bytes.data(), bytes.size());
}

void GET_COUNTED_TEXT(std::int32_t file, std::int32_t position, std::string& text)
{
    char head[2];
    readBytes(file, position, head, 2);
    const auto form = static_cast<unsigned char>(head[0]);
    std::size_t length = 0;
    if (form == 2) {
        char low = 0;
        readBytes(file, -1, &low, 1);
        const auto high = static_cast<unsigned char>(head[1]);
        if (high >= 128) vb::raise(vb::ErrOverflow, {}, "VBREWRDA");   // beyond a signed 16-bit length
        length = static_cast<std::size_t>(high) * 256 + static_cast<unsigned char>(low);
    } else if (form == 3) {
        length = static_cast<unsigned char>(head[1]);
    } else {
        vb::raise(vb::ErrInvalidCall, "Damaged counted text in the work file", "VBREWRDA");
    }
    std::string buffer(length, '\0');
    readBytes(file, -1, buffer.data(), length);
    text.swap(buffer);
}

std::string FILE_NAME_OF(std::int32_t file)
{
    return NEW_UTILS::FILE_NAME_OF(file);
}

void prologue_VBREWRDA() {}

}   // namespace VBREWRDA
