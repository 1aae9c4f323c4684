// Module1: a named section read whole, ready to be edited and written back.
#include "common/Module1_text.h"

#include "common/VBGENIN.h"
#include "platform/vb/vb.h"

namespace Module1 {

void GetNamedSection(const std::string& name, const std::string& record, std::string& section, std::int16_t& level,
                     std::int16_t& count, std::string& marker)
{
    section.clear();
    level = 0;
    count = 0;
    const std::size_t a = record.find(name + "\\");
    if (a == std::string::npos) return;
    section = record.substr(a + name.size());   // from the backslash on
    std::size_t m = std::string::npos;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (static_cast<unsigned char>(section[i]) >= 250) {
            m = i;
            break;
        }
    }
    if (m == std::string::npos) return;
    marker = section.substr(m, 1);
    const int code = static_cast<unsigned char>(section[m]);
    level = static_cast<std::int16_t>(code - 250);
    // The closing pair chr(255) chr(code - 1), searched from the second character.
    const std::string closing{static_cast<char>(255), static_cast<char>(code - 1)};
    const std::size_t q = section.find(closing, 1);
    if (q != std::string::npos) section.erase(q + 2);
    const std::size_t end = section.find_last_not_of(' ');
    section.erase(end == std::string::npos ? 0 : end + 1);
    count = vb::CInt(VBGENIN::COUNT_SUBSTRING(section, marker + static_cast<char>(255)));   // error 6 beyond 16 bits
}

}   // namespace Module1
