// Keyed sections: named sub-tables inside record strings.
#include "common/VBDATBAS.h"

#include "common/VBDABASU.h"
#include "common/VBGENIN.h"
#include "platform/vb/vb.h"

namespace VBDATBAS {

namespace {

// 0-based position of the first character of code 250 or more at or after from.
std::size_t firstMarker(const std::string& record, std::size_t from)
{
    for (std::size_t i = from; i < record.size(); ++i)
        if (static_cast<unsigned char>(record[i]) >= 250) return i;
    return std::string::npos;
}

}   // namespace

void GET_KEYED_VALUE(const std::string& key, std::string& marker, const std::string& record, std::string& value,
                     std::int32_t& count)
{
    count = 0;
    value.clear();
    const std::string sought = key + "\\";
    std::size_t from = 0;   // 0-based start of the next search
    std::size_t a = std::string::npos;
    for (;;) {
        marker.clear();
        a = record.find(sought, from);
        if (a == std::string::npos) return;
        // Preceded by a character " " to "z": part of a longer name.
        if (a >= 1) {
            const int before = static_cast<unsigned char>(record[a - 1]);
            if (before >= 32 && before <= 122) {
                from = a + 2;
                continue;
            }
        }
        break;
    }
    const std::size_t backslash = record.find('\\', a + 1);
    const std::size_t p = backslash == std::string::npos ? record.size() : backslash + 1;
    const std::size_t m = firstMarker(record, p);
    if (m == std::string::npos) vb::raise(vb::ErrInvalidCall, "GET_KEYED_VALUE: no marker after " + key);
    marker = record.substr(m, 1);
    const std::int32_t e = VBDABASU::FIND_VALUE_END(static_cast<std::int32_t>(m + 1), marker,
                                                    static_cast<std::int32_t>(record.size()) + 1, record);
    // The text strictly between the marker (position m + 1) and e.
    const std::size_t first = m + 1;
    const std::size_t last = static_cast<std::size_t>(e) - 1;   // 0-based end, exclusive
    value = last > first ? record.substr(first, last - first) : std::string();

    const std::string pair = marker + static_cast<char>(255);
    if (value.find_first_not_of('\0') != std::string::npos &&
        !(value.size() >= 2 && value.compare(value.size() - 2, 2, pair) == 0)) {
        if (static_cast<unsigned char>(value.back()) == 255) {
            value.pop_back();
            value += pair;
        } else if (value.back() == marker[0]) {
            value.push_back(static_cast<char>(255));
        } else {
            value += pair;
        }
    }
    count = VBGENIN::COUNT_SUBSTRING(value, pair);
}

void SET_KEYED_VALUE(const std::string& key, std::string& record, const std::string& newText)
{
    const std::size_t a = record.find(key + "\\");
    if (a == std::string::npos) return;
    const std::size_t p = a + key.size() + 1;   // 0-based: the character after the backslash
    const std::size_t m = firstMarker(record, p);
    if (m == std::string::npos) vb::raise(vb::ErrInvalidCall, "SET_KEYED_VALUE: no marker after " + key);
    const std::string marker = record.substr(m, 1);
    // Start p (1-based p + 1 is the character after the backslash; the value
    // begins after position p, which is the backslash itself).
    const std::int32_t e = VBDABASU::FIND_VALUE_END(static_cast<std::int32_t>(p + 1), marker,
                                                    static_cast<std::int32_t>(record.size()) + 1, record);
    std::string out = record.substr(0, a + key.size());
    out += newText;
    if (static_cast<std::size_t>(e) < record.size()) out += record.substr(static_cast<std::size_t>(e));
    record.swap(out);
}

}   // namespace VBDATBAS
