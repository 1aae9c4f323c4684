// One entry of a door data text: panel character, row character,
// two-character record length, door record.
#pragma once

#include "catalog/partdata/FLDATUTILS_text.h"
#include "platform/vb/vb.h"

#include <string>

namespace FLDATUTILS::doorwalk {

struct Entry {
    std::size_t start = 0;   // 0-based index of the panel character
    int panel = 0;
    int row = 0;
    std::size_t length = 0;   // record length
    std::size_t end() const { return start + 4 + length; }
    std::string whole(const std::string& s) const { return s.substr(start, 4 + length); }
    std::string record(const std::string& s) const { return s.substr(start + 4, length); }
};

// Reads the entry at 'start'.  An entry whose header or record runs past the
// end of the text is damaged data: an error for the caller, never a read
// outside the text.
inline Entry entryAt(const std::string& s, std::size_t start)
{
    if (start + 4 > s.size()) vb::raise(vb::ErrInvalidCall, "Door data entry is incomplete");
    Entry e;
    e.start = start;
    e.panel = static_cast<unsigned char>(s[start]);
    e.row = static_cast<unsigned char>(s[start + 1]);
    e.length = static_cast<std::size_t>(text::unpacked2(std::string_view(s).substr(start + 2, 2)));
    if (e.end() > s.size()) vb::raise(vb::ErrInvalidCall, "Door data entry is longer than its text");
    return e;
}

}   // namespace FLDATUTILS::doorwalk
