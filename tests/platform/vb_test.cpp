// Language semantics: runtime errors, Windows-1252 texts and case, number
// conversions and their texts, 1-based string helpers, bounded arrays.
#include "platform/vb/vb.h"
#include "platform/vb/array.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>
#include <QString>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

std::string bytes(std::initializer_list<int> codes)
{
    std::string s;
    for (int c : codes) s.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    return s;
}

using testsupport::errorOf;

// ---- errors ------------------------------------------------------------------

TEST(VbError, CarriesNumberTextAndSource)
{
    vb::Error plain(6);
    EXPECT_EQ(plain.number(), 6);
    EXPECT_EQ(plain.description(), "Overflow");
    EXPECT_STREQ(plain.what(), "Overflow");

    vb::Error own(52, "The name \"a/b\" may not contain a folder", "files");
    EXPECT_EQ(own.number(), 52);
    EXPECT_EQ(own.description(), "The name \"a/b\" may not contain a folder");
    EXPECT_EQ(own.source(), "files");

    try {
        vb::raise(vb::ErrSubscript);
        FAIL() << "raise returned";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), "Subscript out of range");
    }
}

TEST(VbError, StandardTexts)
{
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {62, "Input past end of file"},
        {76, "Path not found"},
        {94, "Invalid use of Null"},
        {30000, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::errorText(c.number), c.text) << c.number;
}

// ---- Windows-1252 ------------------------------------------------------------------

TEST(VbText, EveryByteRoundTripsThroughQString)
{
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    const QString q = vb::toQString(all);
    ASSERT_EQ(q.size(), 256);
    EXPECT_EQ(vb::fromQString(q), all);
}

TEST(VbText, HighBytesMapToTheirCharacters)
{
    const struct {
        int byte;
        char16_t unicode;
    } cases[] = {
        {0x80, 0x20AC},
        {0x82, 0x201A},
        {0x85, 0x2026},
        {0x8A, 0x0160},
        {0x8C, 0x0152},
        {0x8E, 0x017D},
        {0x91, 0x2018},
        {0x94, 0x201D},
        {0x96, 0x2013},
        {0x99, 0x2122},
        {0x9F, 0x0178},
        {0xA0, 0x00A0},
        {0xE9, 0x00E9},
        {0xF9, 0x00F9},
        {0xFF, 0x00FF},
        // The five bytes without a character keep their C1 control, so they round-trip.
        {0x81, 0x0081},
        {0x8D, 0x008D},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        const QString q = vb::toQString(bytes({c.byte}));
        ASSERT_EQ(q.size(), 1);
        EXPECT_EQ(q.at(0).unicode(), c.unicode) << std::hex << c.byte;
        EXPECT_EQ(vb::fromQString(QString(QChar(c.unicode))), bytes({c.byte}));
    }
}

TEST(VbText, CharactersOutsideTheCodePageBecomeOneQuestionMark)
{
    const struct {
        QString text;
        std::string expected;
    } cases[] = {
        {QString::fromUtf8("a\u4E2Db"), "a?b"},
        {QString::fromUtf8("x\U0001F600y"), "x?y"},   // one character, two UTF-16 units
        {QString(QChar(0x0080)), "?"},                // a C1 control Windows-1252 does not hold
        {QString::fromUtf8("caf\u00E9 \u20AC5"), bytes({'c', 'a', 'f', 0xE9, ' ', 0x80, '5'})},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::fromQString(c.text), c.expected) << c.text.toStdString();
}

TEST(VbText, TerminalTextsFollowTheCharacterSet)
{
    // e acute, degree sign, euro sign, right double quote: bytes of Windows-1252.
    const std::string text = bytes({'c', 'a', 'f', 0xE9, ' ', '9', '0', 0xB0, ' ', 0x80, '5', ' ', 0x94});
    const struct {
        const char* charset;
        std::string expected;
    } cases[] = {
        {"UTF-8", "caf\u00e9 90\u00b0 \u20ac5 \u201d"},
        {"utf8", "caf\u00e9 90\u00b0 \u20ac5 \u201d"},
        {"ANSI_X3.4-1968", "caf\u00e9 90\u00b0 \u20ac5 \u201d"},   // the C locale: UTF-8
        {"", "caf\u00e9 90\u00b0 \u20ac5 \u201d"},
        {"ISO-8859-15", bytes({'c', 'a', 'f', 0xE9, ' ', '9', '0', 0xB0, ' ', 0xA4, '5', ' ', '"'})},
        {"NO-SUCH-CHARSET", "caf\u00e9 90\u00b0 \u20ac5 \u201d"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::toCharset(text, c.charset), c.expected) << c.charset;
    EXPECT_EQ(vb::toCharset("plain", "ISO-8859-1"), "plain");
    EXPECT_EQ(vb::toCharset("", "ISO-8859-1"), "");
    // Latin-1 has no euro sign and no curly quote: never the raw Windows-1252 byte.
    const std::string latin1 = vb::toCharset(bytes({0x80, 0x94, 0xE9}), "ISO-8859-1");
    EXPECT_EQ(latin1.find('\x80'), std::string::npos);
    EXPECT_EQ(latin1.find('\x94'), std::string::npos);
    EXPECT_EQ(latin1.back(), '\xE9');
    // A long text crosses the converter's buffer.
    const std::string longText(1000, static_cast<char>(0xE9));
    EXPECT_EQ(vb::toCharset(longText, "ISO-8859-1"), longText);
    EXPECT_EQ(vb::toCharset(longText, "UTF-8").size(), 2000u);
}

TEST(VbText, CaseFollowsWindows1252)
{
    // a-z, accented letters, š œ ž ÿ and their capitals.
    const std::string lower = "abcxyz" + bytes({0xE0, 0xE9, 0xF6, 0xFE, 0x9A, 0x9C, 0x9E, 0xFF});
    const std::string upper = "ABCXYZ" + bytes({0xC0, 0xC9, 0xD6, 0xDE, 0x8A, 0x8C, 0x8E, 0x9F});
    EXPECT_EQ(vb::UCase(lower), upper);
    EXPECT_EQ(vb::LCase(upper), lower);

    // No case of their own: ß, ÷, ×, µ, ª, digits, punctuation and chr(0).
    const std::string fixed = bytes({0xDF, 0xF7, 0xD7, 0xB5, 0xAA, '1', '\\', 0});
    EXPECT_EQ(vb::UCase(fixed), fixed);
    EXPECT_EQ(vb::LCase(fixed), fixed);

    // The markers chr(249)..chr(254) are letters of the code page (ù ú û ü ý þ)
    // and change case like any letter.
    EXPECT_EQ(vb::UCase(bytes({0xF9, 0xFA, 0xFE})), bytes({0xD9, 0xDA, 0xDE}));
}

TEST(VbText, CompareIgnoringCase)
{
    EXPECT_TRUE(vb::equalsNoCase("TEMPDATA.DAT", "tempdata.dat"));
    EXPECT_TRUE(vb::equalsNoCase(bytes({0xC9, 't', 0xE9}), bytes({0xE9, 'T', 0xC9})));
    EXPECT_FALSE(vb::equalsNoCase("abc", "abcd"));
    EXPECT_LT(vb::compareNoCase("abc", "ABD"), 0);
    EXPECT_GT(vb::compareNoCase("b", "A"), 0);
    EXPECT_LT(vb::compareNoCase("ab", "AB C"), 0);
    EXPECT_EQ(vb::compareNoCase("", ""), 0);
}

// ---- numbers ----------------------------------------------------------------------------

TEST(VbNumbers, IntegerConversionsRoundHalfToEven)
{
    const struct {
        double v;
        long expected;
    } cases[] = {
        {2.5, 2},  {3.5, 4},       {-2.5, -2},     {-3.5, -4}, {0.5, 0},         {1.5, 2},
        {-0.5, 0}, {2.4999999, 2}, {2.5000001, 3}, {-7.6, -8}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::CInt(c.v), c.expected) << c.v;
        EXPECT_EQ(vb::CLng(c.v), c.expected) << c.v;
    }
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(vb::CByte(254.5), 254);
    EXPECT_EQ(vb::CByte(-0.5), 0);
}

TEST(VbNumbers, RoundingIgnoresTheFloatingPointMode)
{
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    const int two = vb::CInt(2.5), minusFour = vb::CLng(-3.5), three = vb::CInt(2.6);
    std::fesetround(FE_DOWNWARD);
    const int four = vb::CInt(3.5);
    std::fesetround(saved);
    EXPECT_EQ(two, 2);
    EXPECT_EQ(minusFour, -4);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(four, 4);
}

TEST(VbNumbers, OutOfRangeIsOverflow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {32767.5, -32768.6, 1e10, nan, inf, -inf})
        EXPECT_EQ(errorOf([&] { vb::CInt(v); }), vb::ErrOverflow) << v;
    for (double v : {2147483647.5, -2147483648.6, 1e300, nan, inf})
        EXPECT_EQ(errorOf([&] { vb::CLng(v); }), vb::ErrOverflow) << v;
    for (double v : {255.5, -0.6, nan}) EXPECT_EQ(errorOf([&] { vb::CByte(v); }), vb::ErrOverflow) << v;
}

TEST(VbNumbers, ValReadsLikeVB)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {"$5", 0},
        {"42", 42},
        {"  12  34 ", 1234},
        {"1615 198th Street N.E.", 1615198},
        {"\t7\r\n", 7},
        {"-5", -5},
        {"- 5", -5},
        {"+.5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,000", 1},
        {"--5", 0},
        {"12abc", 12},
        {"1e3", 1000},
        {"1E+2x", 100},
        {"2.5e-1", 0.25},
        {"1D2", 100},
        {"1 e 2", 100},
        {"2e", 2},
        {"2e-", 2},
        {"1e-400", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647},
        {"&HFFG", 255},
        {"&H", 0},
        {"&HG", 0},
        {"&O17", 15},
        {"&o177777", -1},
        {"&O18", 1},
        {"&X1", 0},
        {"& H 1 F", 31},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(VbNumbers, ValOverflows)
{
    for (const char* t :
         {"1e400", "-1e400", "&H100000000", "&O77777777777", "2E308", "1.8e308", "1e99999999999999999999"})
        EXPECT_EQ(errorOf([&] { vb::Val(t); }), vb::ErrOverflow) << t;
}

// Long mantissas and exponents are read to the nearest double; only a value
// too large overflows, a value too small is zero, however it is written.
TEST(VbNumbers, ValReadsLongMantissasAndExponents)
{
    const std::string zeros308(308, '0'), zeros400(400, '0');
    EXPECT_EQ(errorOf([&] { vb::Val("2" + zeros308); }), vb::ErrOverflow);
    EXPECT_EQ(errorOf([&] { vb::Val("-2" + zeros308); }), vb::ErrOverflow);
    EXPECT_EQ(errorOf([&] { vb::Val("0.0000" + std::string(1000, '1') + "e314"); }), vb::ErrOverflow);
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"2" + zeros308 + "e-5", 2e303},
        {"2" + zeros308 + "D-308", 2},
        {"0." + zeros400 + "1E1", 0},
        {"0." + zeros400 + "1E400", 0.1},
        {"-0." + zeros400 + "5", 0},
        {"1e-99999999999999999999", 0},
        {"0e99999", 0},
        {"000000000000000000000000000000000000000012.5", 12.5},
        {"1797693134862315" + std::string(293, '0'), 1.797693134862315e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"2.4703282292062328e-324", 4.9406564584124654e-324},   // just above half the least: rounds up
        {"0.1" + std::string(500, '0') + "1", 0.1},
        // Halfway between two doubles, decided by a digit far down.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993" + std::string(200, '0') + "1e-201", 9007199254740994.0},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Val(c.text), c.expected) << '"' << c.text.substr(0, 60) << '"';
}

TEST(VbNumbers, WholeNumbersInto64Bits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::int64_t out = 7;
    const struct {
        double v;
        bool whole;
        std::int64_t value;
    } cases[] = {
        {0, true, 0},
        {-3, true, -3},
        {1e15, true, 1000000000000000},
        {-9223372036854775808.0, true, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808.0, false, 0},
        {1e300, false, 0},
        {-1e300, false, 0},
        {2.5, false, 0},
        {nan, false, 0},
        {inf, false, 0},
        {-inf, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::wholeNumber(c.v, out), c.whole) << c.v;
        if (c.whole) {
            EXPECT_EQ(out, c.value) << c.v;
        }
    }
    EXPECT_EQ(vb::CLngLng(2.5), 2);
    EXPECT_EQ(vb::CLngLng(-9.2e18), -9200000000000000000LL);
    for (double v : {9223372036854775808.0, 1e300, -1e19, nan, inf})
        EXPECT_EQ(errorOf([&] { vb::CLngLng(v); }), vb::ErrOverflow) << v;
    // Narrowing a whole number to a Long: the ends of the range pass, one beyond raises 6.
    EXPECT_EQ(vb::toLong(2147483647LL), 2147483647);
    EXPECT_EQ(vb::toLong(-2147483648LL), -2147483647 - 1);
    for (std::int64_t v : {2147483648LL, -2147483649LL, 9223372036854775807LL})
        EXPECT_EQ(errorOf([&] { vb::toLong(v); }), vb::ErrOverflow) << v;
}

TEST(VbNumbers, StrAndCStrForms)
{
    const struct {
        double v;
        const char* str;
        const char* cstr;
    } cases[] = {
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {5, " 5", "5"},
        {-5, "-5", "-5"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {1.25, " 1.25", "1.25"},
        {1234567.5, " 1234567.5", "1234567.5"},
        {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {2.0 / 3, " .666666666666667", "0.666666666666667"},
        {0.1 + 0.2, " .3", "0.3"},   // 15 digits hide the binary error
        {999999999999999, " 999999999999999", "999999999999999"},
        {1e15, " 1E+15", "1E+15"},
        {1.5e100, " 1.5E+100", "1.5E+100"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {-1.5e-7, "-1.5E-07", "-1.5E-07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Str(c.v), c.str) << c.v;
        EXPECT_EQ(vb::CStr(c.v), c.cstr) << c.v;
    }
    EXPECT_EQ(errorOf([] { vb::Str(std::numeric_limits<double>::quiet_NaN()); }), vb::ErrOverflow);
}

TEST(VbNumbers, TextsDoNotFollowTheCLocale)
{
    // A Qt application takes LC_NUMERIC from the environment; a comma locale
    // must not change how numbers are read or written.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* found = nullptr;
    for (const char* n : names)
        if (std::setlocale(LC_NUMERIC, n)) {
            found = n;
            break;
        }
    if (!found) GTEST_SKIP() << "no comma-decimal locale installed";
    const double v = vb::Val("1.5");
    const std::string s = vb::Str(2.25), c = vb::CStr(1e-5);
    double parsed = 0;
    const bool parsedOk = vb::parseNumber("2.75", parsed);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(parsedOk);
    EXPECT_DOUBLE_EQ(parsed, 2.75);
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_EQ(s, " 2.25");
    EXPECT_EQ(c, "1E-05");
}

TEST(VbNumbers, ParseNumberTakesWholeDecimalTextsOnly)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12", true, 12},  {" -3.5\t", true, -3.5}, {"+.25", true, 0.25}, {"1e3", true, 1000}, {"5.", true, 5},
        {"", false, 0},    {"  ", false, 0},        {"12abc", false, 0},  {"1,5", false, 0},   {"inf", false, 0},
        {"nan", false, 0}, {"0x10", false, 0},      {"--1", false, 0},    {"1e999", false, 0}, {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(vb::parseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

// ---- strings ------------------------------------------------------------------------------

TEST(VbStrings, MidLeftRight)
{
    const struct {
        long start, length;
        const char* expected;
    } mids[] = {
        {1, -1, "abcdef"}, {3, -1, "cdef"}, {3, 2, "cd"}, {5, 10, "ef"},
        {6, 1, "f"},       {7, -1, ""},     {100, 3, ""}, {2, 0, ""},
    };
    for (const auto& m : mids)
        EXPECT_EQ(vb::Mid("abcdef", m.start, m.length), m.expected) << m.start << "," << m.length;
    EXPECT_EQ(errorOf([] { vb::Mid("abc", 0); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Mid("abc", 1, -2); }), vb::ErrInvalidCall);

    EXPECT_EQ(vb::Left("abc", 2), "ab");
    EXPECT_EQ(vb::Left("abc", 9), "abc");
    EXPECT_EQ(vb::Right("abc", 2), "bc");
    EXPECT_EQ(vb::Right("abc", 9), "abc");
    EXPECT_EQ(vb::Right("abc", 0), "");
    EXPECT_EQ(errorOf([] { vb::Left("abc", -1); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Right("abc", -1); }), vb::ErrInvalidCall);
}

TEST(VbStrings, InStrPositions)
{
    const struct {
        long start;
        const char* s;
        const char* find;
        long expected;
    } cases[] = {
        {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {6, "abcabc", "bc", 0},
        {1, "abc", "x", 0},     {1, "abc", "", 1},      {3, "abc", "", 3},
        {4, "abc", "", 4},      {5, "abc", "", 0},      {1, "", "", 0},
        {1, "", "a", 0},        {9, "abc", "a", 0},     {1, "Projects", "projects", 0},   // by code, case-sensitive
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::InStr(c.start, c.s, c.find), c.expected) << c.start << " '" << c.s << "' '" << c.find << "'";
    EXPECT_EQ(vb::InStr("a\\b\\c", "\\"), 2);
    EXPECT_EQ(errorOf([] { vb::InStr(0, "abc", "a"); }), vb::ErrInvalidCall);

    const struct {
        const char* s;
        const char* find;
        long start;
        long expected;
    } rev[] = {
        {"a\\b\\c", "\\", -1, 4}, {"a\\b\\c", "\\", 3, 2}, {"abcabc", "bc", 5, 2}, {"abcabc", "bc", 6, 5},
        {"abc", "", -1, 3},       {"abc", "x", -1, 0},     {"abc", "a", 9, 0},
    };
    for (const auto& c : rev)
        EXPECT_EQ(vb::InStrRev(c.s, c.find, c.start), c.expected) << c.s << " " << c.find << " " << c.start;
    EXPECT_EQ(errorOf([] { vb::InStrRev("abc", "a", 0); }), vb::ErrInvalidCall);
}

TEST(VbStrings, TrimChrAscSpace)
{
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::LTrim("  a "), "a ");
    EXPECT_EQ(vb::RTrim("  a "), "  a");
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");   // only blanks
    EXPECT_EQ(vb::Trim("   "), "");

    EXPECT_EQ(vb::Chr(0), std::string(1, '\0'));
    EXPECT_EQ(vb::Asc(vb::Chr(249)), 249);
    EXPECT_EQ(errorOf([] { vb::Chr(256); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Chr(-1); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { vb::Asc(""); }), vb::ErrInvalidCall);
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::String(2, 'x'), "xx");
    EXPECT_EQ(errorOf([] { vb::Space(-1); }), vb::ErrInvalidCall);
}

// ---- arrays ----------------------------------------------------------------------------------

TEST(VbArray, UndimensionedRaisesSubscript)
{
    vb::Array<int> a;
    EXPECT_FALSE(a.dimensioned());
    EXPECT_EQ(errorOf([&] { a.LBound(); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { a.UBound(); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { a(0); }), vb::ErrSubscript);
}

TEST(VbArray, BoundsAreChecked)
{
    vb::Array<int> a(1, 3);
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    a(1) = 10;
    a(3) = 30;
    EXPECT_EQ(a(1) + a(3), 40);
    for (long bad : {0L, 4L, -1L}) EXPECT_EQ(errorOf([&] { a(bad); }), vb::ErrSubscript) << bad;
    EXPECT_EQ(errorOf([&] { a(1, 1); }), vb::ErrSubscript);   // wrong number of indices
    EXPECT_EQ(errorOf([&] { a.UBound(2); }), vb::ErrSubscript);

    vb::Array<int> m;
    m.ReDim({{1, 2}, {-1, 1}});
    EXPECT_EQ(m.dimensions(), 2);
    EXPECT_EQ(m.LBound(2), -1);
    int n = 0;
    for (long i = 1; i <= 2; ++i)
        for (long j = -1; j <= 1; ++j) m(i, j) = ++n;
    n = 0;
    for (long i = 1; i <= 2; ++i)
        for (long j = -1; j <= 1; ++j) EXPECT_EQ(m(i, j), ++n) << i << "," << j;   // no two share a cell
    EXPECT_EQ(errorOf([&] { m(3, 0); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { m(1, 2); }), vb::ErrSubscript);
}

TEST(VbArray, ReDimShapes)
{
    vb::Array<int> a(0, 4);
    a(2) = 7;
    a.ReDim(0, 4);
    EXPECT_EQ(a(2), 0);   // ReDim without Preserve clears

    a.ReDim(0, -1);   // empty
    EXPECT_TRUE(a.dimensioned());
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(a.UBound(), -1);
    EXPECT_EQ(errorOf([&] { a(0); }), vb::ErrSubscript);

    EXPECT_EQ(errorOf([&] { a.ReDim(5, 2); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { a.ReDim(std::vector<vb::Bounds>{}); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { a.ReDim({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { a.ReDim({{0, 1000000}, {0, 1000000}, {0, 1000000}}); }), vb::ErrOutOfMemory);

    vb::Array<int> four;
    four.ReDim({{0, 1}, {0, 1}, {0, 1}, {1, 2}});
    four(1, 1, 1, 2) = 5;
    EXPECT_EQ(four(1, 1, 1, 2), 5);
    EXPECT_EQ(four.size(), 16u);

    four.Erase();
    EXPECT_FALSE(four.dimensioned());
}

TEST(VbArray, ReDimPreserveKeepsElements)
{
    vb::Array<std::string> a(1, 3);
    a(1) = "x";
    a(3) = "z";
    a.ReDimPreserve(5);
    EXPECT_EQ(a.UBound(), 5);
    EXPECT_EQ(a(1), "x");
    EXPECT_EQ(a(3), "z");
    EXPECT_EQ(a(5), "");
    a.ReDimPreserve(1);
    EXPECT_EQ(a(1), "x");
    EXPECT_EQ(errorOf([&] { a(2); }), vb::ErrSubscript);

    vb::Array<int> fresh;
    fresh.ReDimPreserve(2);   // an undimensioned array gets 0 to 2
    EXPECT_EQ(fresh.LBound(), 0);
    EXPECT_EQ(fresh.UBound(), 2);

    vb::Array<int> cube;
    cube.ReDim({{0, 1}, {1, 2}, {0, 1}});
    for (long i = 0; i <= 1; ++i)
        for (long j = 1; j <= 2; ++j)
            for (long k = 0; k <= 1; ++k) cube(i, j, k) = static_cast<int>(100 * i + 10 * j + k);
    cube.ReDimPreserve({{0, 1}, {1, 2}, {0, 3}});
    for (long i = 0; i <= 1; ++i)
        for (long j = 1; j <= 2; ++j) {
            for (long k = 0; k <= 1; ++k) EXPECT_EQ(cube(i, j, k), 100 * i + 10 * j + k);
            EXPECT_EQ(cube(i, j, 3), 0);
        }
    // Only the last upper bound may change.
    EXPECT_EQ(errorOf([&] { cube.ReDimPreserve({{0, 2}, {1, 2}, {0, 3}}); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { cube.ReDimPreserve({{0, 1}, {1, 2}, {1, 3}}); }), vb::ErrSubscript);
    EXPECT_EQ(errorOf([&] { cube.ReDimPreserve({{0, 1}, {1, 2}}); }), vb::ErrSubscript);
    EXPECT_EQ(cube.UBound(3), 3);   // unchanged after the refusals
}

}   // namespace
