#include "engine/VBFRMSUP.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <vector>

namespace VBFRMSUP {

namespace {

const std::string kField(1, static_cast<char>(250));

// Catalog rows hold these properties (finish, location, pockets, joint rule,
// penetration) in model units when they exceed 100; the table keeps codes.
bool isCodeProperty(int code)
{
    return code == 7 || code == 2 || code == 8 || code == 26 || code == 18;
}

// Replaces the word in the field at the map position of code by its number
// in the word list ("0" when absent); nothing when the map lacks the code.
void wordToIndex(std::string& row, const std::string& map_, char code, const std::string& words)
{
    const auto at = map_.find(code);
    if (at == std::string::npos) return;
    const auto n = static_cast<std::int32_t>(at + 1);
    const std::string word = vb::Trim(VBGENIN::FIELD_OF(row, n, kField));
    VBGENIN::SET_FIELD(std::to_string(VBGENIN::WORD_INDEX(word, words)), row, n, kField);
}

}   // namespace

void store_table_information(const std::string& C_, std::int32_t J, std::string& TABLE_, const std::string& map_)
{
    // The row without its function and item columns.
    std::string row = C_;
    const auto first = row.find(kField);
    if (first != std::string::npos) {
        const auto second = row.find(kField, first + 1);
        if (second != std::string::npos) row.erase(0, second + 1);
    }
    if (J == 1 || J == 10 || J == 12) {
        wordToIndex(row, map_, static_cast<char>(11), vb_grsup::CatalogFunctionList);
        wordToIndex(row, map_, static_cast<char>(12), vb_grsup::UnitList);
    }

    std::vector<std::string> fields(34);   // fields 1..33, index 0 unused
    const std::int32_t count = VBGENIN::COUNT_CHARACTER(row, 250);
    VBGENIN::FieldCursor cursor(row, kField);
    for (std::int32_t n = 1; n <= count; ++n) {
        double v = VBGENIN::SAFE_VALUE(cursor.field(n));
        if (v == 0) continue;
        const int code = n <= static_cast<std::int32_t>(map_.size())
                             ? static_cast<unsigned char>(map_[static_cast<std::size_t>(n - 1)])
                             : 0;
        if (v > 100 && isCodeProperty(code)) v /= gbl::ModelUnitsPerInch;
        if (code <= 0) continue;
        if (static_cast<std::size_t>(code) >= fields.size()) fields.resize(static_cast<std::size_t>(code) + 1);
        fields[static_cast<std::size_t>(code)] = VBGENIN::NUMBER_TEXT(v);
    }

    std::size_t last = 1;
    for (std::size_t i = 1; i < fields.size(); ++i)
        if (!fields[i].empty()) last = i;
    std::string record;
    for (std::size_t i = 1; i <= last; ++i) record += fields[i] + kField;
    record += static_cast<char>(255);
    TABLE_ += record;
}

}   // namespace VBFRMSUP
