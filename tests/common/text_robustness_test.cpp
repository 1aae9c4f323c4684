// Arbitrary texts (markers, chr(0), blanks, digits and signs) through the
// readers and writers: each gives its defined answer or a vb::Error, never a
// crash or a read outside the text (run under the sanitizers), and the field
// readers agree with a literal reading of the record format.
#include "common/Module1_text.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modDbsUtils_fields.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

std::string randomText(std::mt19937& rng, std::size_t maxLength)
{
    static const std::string alphabet =
        std::string("AB09 .,+-*/()'\"XFTIN\\[") + '\0' + "\xF7\xF9\xFA\xFB\xFC\xFD\xFE\xFF";
    std::string s;
    const std::size_t n = rng() % (maxLength + 1);
    for (std::size_t i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
    return s;
}

// Field n by the format's definition: the text between delimiter n-1 and
// delimiter n, delimiters counted at every position.
std::string literalField(const std::string& list, int n, const std::string& d)
{
    if (list.empty() || n == 0 || d.empty()) return {};
    if (n < 0) n = 1;
    std::vector<std::size_t> at;
    for (std::size_t p = 0; p + d.size() <= list.size(); ++p)
        if (list.compare(p, d.size(), d) == 0) at.push_back(p);
    if (static_cast<int>(at.size()) < n) return {};
    const std::size_t from = n == 1 ? 0 : at[static_cast<std::size_t>(n - 2)] + d.size();
    const std::size_t to = at[static_cast<std::size_t>(n - 1)] + d.size() - 1;
    return list.substr(from, to - from);
}

TEST(TextRobustness, ReadersAndWritersOnArbitraryTexts)
{
    std::mt19937 rng(2024);
    const std::string delimiters[] = {"\xFA", "\xFF", "\xFB\xFF", "\\", " ", "", std::string(1, '\0')};
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(rng, 40);
        const std::string& d = delimiters[rng() % std::size(delimiters)];
        const int n = static_cast<int>(rng() % 14) - 3;

        ASSERT_EQ(VBGENIN::FIELD_OF(text, n, d), literalField(text, n, d)) << round;
        const std::string all = VBGENIN::FIELD_OR_ALL(text, n, d);
        if (n != 0 && !literalField(text, n, d).empty()) {
            ASSERT_EQ(all, literalField(text, n, d));
        }

        std::string list = text;
        VBGENIN::SET_FIELD("v", list, n, d);
        // With a one-character delimiter the field written reads back.
        if (n != 0 && d.size() == 1) {
            ASSERT_EQ(VBGENIN::FIELD_OF(list, n, d), "v") << round;
        }

        std::string t = text;
        std::int32_t k = n;
        (void)Module1::GetDelimitedField(t, k, d);
        k = n;
        (void)modDbsUtils::GetTrimmedField(text, k, d);
        (void)VBGENIN::ITEM_NUMBER_AT(text, n * 5, d);
        (void)VBGENIN::ITEM_NUMBER_OF(text, text.substr(0, 2), d);
        (void)VBGENIN::WORD_INDEX(text.substr(0, 3), text);
        (void)VBGENIN::NAME_PART(text);
        (void)VBGENIN::COUNT_SUBSTRING(text, d);

        double value = 0;
        VBGENIN::DIMENSION_VALUE(text, value);
        ASSERT_TRUE(std::isfinite(value)) << round;
        ASSERT_TRUE(std::isfinite(VBGENIN::SAFE_VALUE(text)));
        std::string prepared = text;
        std::int32_t position = 0;
        VBGENIN::PREPARE_EXPRESSION(prepared, position);

        std::string marker, section, value2;
        std::int32_t count = 0;
        std::int16_t level = 0, count16 = 0;
        try {
            VBDATBAS::GET_KEYED_VALUE("A", marker, text, value2, count);
        } catch (const vb::Error&) {
        }
        Module1::GetNamedSection("A", text, section, level, count16, marker);
        std::string record = text;
        try {
            VBDATBAS::SET_KEYED_VALUE("B", record, "x");
        } catch (const vb::Error&) {
        }
    }
    gbl::InputStatus = 0;
}

}   // namespace
