// seeds: lines
// Field lists, keyed sections and packed texts.  The first byte chooses the
// delimiter and the field number; the rest is the list.  Every reader gives
// its answer or a vb::Error of the kinds its routine documents (5, 6, 9),
// never a read outside the text; a field written reads back; the field
// cursor agrees with the plain field reader; a packed number decoded and
// encoded again decodes to itself.
#include "common/Module1_text.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/modDbsUtils_fields.h"
#include "fuzz/fuzz_support.h"
#include "platform/vb/vb.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace {

// Runs f; a vb::Error outside the documented kinds is a finding.
void documented(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        FUZZ_CHECK(e.number() == vb::ErrInvalidCall || e.number() == vb::ErrOverflow || e.number() == vb::ErrSubscript);
    }
}

void packed(std::string_view text)
{
    using Decoder = void (*)(std::int32_t&, std::string_view);
    using Encoder = void (*)(std::int32_t, std::string&);
    // What each form gives back for a value, within the values it can hold
    // (none: not checked): the unsigned forms keep the absolute value, the
    // three-character form the value below 250^3; a first digit of 100 and
    // above is the sign of the signed form.
    const struct {
        Decoder decode;
        Encoder encode;
        std::optional<std::int64_t> (*expected)(std::int64_t);
    } forms[] = {
        {VBGENIN::DECODE_4, VBGENIN::ENCODE_4,
         [](std::int64_t v) -> std::optional<std::int64_t> {
             if (std::llabs(v) < 136 * 15625000LL) return std::llabs(v);
             return std::nullopt;
         }},
        {VBGENIN::DECODE_3, VBGENIN::ENCODE_3,
         [](std::int64_t v) -> std::optional<std::int64_t> { return std::llabs(v) % 15625000LL; }},
        {VBGENIN::DECODE_2, VBGENIN::ENCODE_2,
         [](std::int64_t v) -> std::optional<std::int64_t> { return std::llabs(v); }},
        {VBGENIN::DECODE_SIGNED_4, VBGENIN::ENCODE_SIGNED_4,
         [](std::int64_t v) -> std::optional<std::int64_t> {
             if (std::llabs(v) < 100 * 15625000LL) return v;
             return std::nullopt;
         }},
    };
    for (const auto& form : forms) {
        std::int32_t value = 0;
        try {
            form.decode(value, text);
        } catch (const vb::Error& e) {
            FUZZ_CHECK(e.number() == vb::ErrInvalidCall);   // shorter than its form
            continue;
        }
        std::string again;
        try {
            form.encode(value, again);
        } catch (const vb::Error& e) {
            FUZZ_CHECK(e.number() == vb::ErrOverflow);
            continue;
        }
        // The two-character form is the last two of the four ENCODE_2 writes.
        if (form.decode == VBGENIN::DECODE_2) again = again.substr(2);
        std::int32_t back = 0;
        form.decode(back, again);
        if (const auto expected = form.expected(value)) FUZZ_CHECK(back == *expected);
    }
    vb::Array<std::int32_t> array;
    array.ReDim({vb::Bounds{1, 8}});
    documented([&] { VBGENIN::UNPACK_LONG_ARRAY(array, text, 1, 8, 1); });
    std::string out(text);
    documented([&] { VBGENIN::PACK_LONG_ARRAY(array, out, 1, 8, 1); });
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 4096) return 0;
    static const std::string delimiters[] = {"\xFA", "\xFF", "\xFB\xFF", "\\", ",", "", std::string(1, '\0'), " "};
    const std::string& d = delimiters[data[0] & 7];
    const std::int32_t n = static_cast<std::int32_t>(data[0] >> 3) - 3;
    const std::string text(fuzzsupport::text(data + 1, size - 1));

    const std::string field = VBGENIN::FIELD_OF(text, n, d);
    VBGENIN::FieldCursor cursor(text, d);
    for (std::int32_t k = 1; k <= 40; ++k) FUZZ_CHECK(cursor.field(k) == VBGENIN::FIELD_OF(text, k, d));
    (void)VBGENIN::FIELD_OR_ALL(text, n, d);
    std::string list = text;
    documented([&] { VBGENIN::SET_FIELD("v", list, n, d); });
    if (n > 0 && d.size() == 1) FUZZ_CHECK(VBGENIN::FIELD_OF(list, n, d) == "v");

    std::string t = text;
    std::int32_t k = n;
    documented([&] { (void)Module1::GetDelimitedField(t, k, d); });
    k = n;
    documented([&] { (void)modDbsUtils::GetTrimmedField(text, k, d); });
    documented([&] { (void)VBGENIN::ITEM_NUMBER_AT(text, n * 5, d); });
    documented([&] { (void)VBGENIN::ITEM_NUMBER_OF(text, text.substr(0, 2), d); });
    documented([&] { (void)VBGENIN::WORD_INDEX(text.substr(0, 3), text); });
    (void)VBGENIN::NAME_PART(text);
    (void)VBGENIN::COUNT_SUBSTRING(text, d);
    (void)VBGENIN::UPPER_CASE_KEEP_MARKS(text);

    std::string marker, section, value;
    std::int32_t count = 0;
    std::int16_t level = 0, count16 = 0;
    documented([&] { VBDATBAS::GET_KEYED_VALUE("A", marker, text, value, count); });
    documented([&] { Module1::GetNamedSection("A", text, section, level, count16, marker); });
    std::string record = text;
    documented([&] { VBDATBAS::SET_KEYED_VALUE("B", record, "x"); });

    packed(text);
    return 0;
}
