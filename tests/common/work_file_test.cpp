// Binary work files: values, arrays and counted texts at byte positions; the
// general module's scratch-file routines.
#include "common/NEW_UTILS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "common/gbl.h"
#include "support/read_only.h"
#include "support/temp_folder.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using testsupport::errorOf;

class WorkFiles : public testsupport::DataFolderTest {
protected:
    void TearDown() override
    {
        DataFolderTest::TearDown();
        VBGENIN::INDEXED_FILE_NUMBER = 0;
        VBGENIN::INDEXED_FILE_BASE = 0;
    }
    std::int32_t open(const std::string& name)
    {
        std::int32_t n = 0;
        NEW_UTILS::OPEN_FILE_BY_NAME(name, n, "");
        return n;
    }
    std::string bytes(const std::string& name) const { return readFile(name); }
};

std::string le32(std::int32_t v)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

TEST_F(WorkFiles, PositionsStartAtByteAfterPOrContinue)
{
    const std::int32_t f = open("W.BIN");
    VBREWRDA::PUT_LONG(f, 6, 0x01020304);
    VBREWRDA::PUT_LONG(f, -1, -2);
    const std::string b = bytes("W.BIN");
    ASSERT_EQ(b.size(), 14u);
    EXPECT_EQ(b.substr(0, 6), std::string(6, '\0'));
    EXPECT_EQ(b.substr(6, 4), le32(0x01020304));   // bytes 7 to 10
    EXPECT_EQ(b.substr(10, 4), le32(-2));          // bytes 11 to 14

    std::int32_t l = 0;
    VBREWRDA::GET_LONG(f, 6, l);
    EXPECT_EQ(l, 0x01020304);
    VBREWRDA::GET_LONG(f, -1, l);
    EXPECT_EQ(l, -2);

    VBREWRDA::PUT_REAL(f, 0, -1.25);
    VBREWRDA::PUT_INTEGER(f, -1, 2.5);   // half to even: 2
    double d = 0;
    VBREWRDA::GET_REAL(f, 0, d);
    EXPECT_DOUBLE_EQ(d, -1.25);
    std::int16_t i16 = 0;
    VBREWRDA::GET_INTEGER(f, 8, i16);
    EXPECT_EQ(i16, 2);

    std::string text = "ABC";
    VBREWRDA::PUT_TEXT(f, 20, text);
    VBREWRDA::PUT_TEXT_VALUE(f, -1, std::string("\0\xFF", 2));
    std::string buffer(5, ' ');
    VBREWRDA::GET_TEXT(f, 20, buffer);
    EXPECT_EQ(buffer, std::string("ABC\0\xFF", 5));
}

TEST_F(WorkFiles, SixteenBitValuesAndReadsPastTheEnd)
{
    const std::int32_t f = open("W.BIN");
    EXPECT_EQ(errorOf([&] { VBREWRDA::PUT_INTEGER(f, 0, 40000); }), vb::ErrOverflow);
    EXPECT_EQ(bytes("W.BIN").size(), 0u);
    VBREWRDA::PUT_INTEGER(f, 0, -1);
    std::int32_t wide = 0;
    VBREWRDA::GET_INTEGER(f, 0, wide);
    EXPECT_EQ(wide, -1);   // a 32-bit variable receives the signed 16-bit value
    double real = 0;
    VBREWRDA::GET_INTEGER(f, 0, real);
    EXPECT_DOUBLE_EQ(real, -1);
    std::int32_t past = 99;
    VBREWRDA::GET_LONG(f, 100, past);
    EXPECT_EQ(past, 0);
    EXPECT_EQ(errorOf([&] { VBREWRDA::PUT_LONG(77, 0, 1); }), 52);   // a number that is not open
}

TEST_F(WorkFiles, ArraysInIndexOrderLastIndexFastest)
{
    const std::int32_t f = open("A.BIN");
    vb::Array<std::int32_t> grid;
    grid.ReDim({vb::Bounds{0, 2}, vb::Bounds{0, 1}});
    for (long i = 0; i <= 2; ++i)
        for (long j = 0; j <= 1; ++j) grid(i, j) = static_cast<std::int32_t>(10 * i + j);
    VBREWRDA::PUT_LONG_ARRAY(f, 0, grid, 0, -1, 0, -1, 0, -1, 0, -1);
    std::string expected;
    for (int v : {0, 1, 10, 11, 20, 21}) expected += le32(v);
    EXPECT_EQ(bytes("A.BIN"), expected);

    vb::Array<std::int32_t> back;
    back.ReDim({vb::Bounds{0, 2}, vb::Bounds{0, 1}});
    VBREWRDA::GET_LONG_ARRAY(f, 0, back, 0, -1, 0, -1, 0, -1, 0, -1);
    EXPECT_EQ(back.raw(), grid.raw());

    // Elements 5 to 6 of a list at position 22: bytes 23 to 30.
    const std::int32_t g = open("B.BIN");
    vb::Array<std::int32_t> list(0, 9);
    list(5) = 55;
    list(6) = 66;
    VBREWRDA::PUT_LONG_ARRAY(g, 22, list, 5, 6, 0, -1, 0, -1, 0, -1);
    const std::string b = bytes("B.BIN");
    ASSERT_EQ(b.size(), 30u);
    EXPECT_EQ(b.substr(22), le32(55) + le32(66));

    vb::Array<double> reals;
    reals.ReDim({vb::Bounds{1, 2}, vb::Bounds{1, 2}, vb::Bounds{0, 1}});
    double v = 0.5;
    for (auto& x : reals.raw()) x = (v += 1.0);
    VBREWRDA::PUT_REAL_ARRAY(g, 100, reals, 1, -1, 1, -1, 0, -1, 0, -1);
    vb::Array<double> realsBack;
    realsBack.ReDim({vb::Bounds{1, 2}, vb::Bounds{1, 2}, vb::Bounds{0, 1}});
    VBREWRDA::GET_REAL_ARRAY(g, 100, realsBack, 1, -1, 1, -1, 0, -1, 0, -1);
    EXPECT_EQ(realsBack.raw(), reals.raw());
}

TEST_F(WorkFiles, ArrayShapesThatTransferNothingOrFail)
{
    const std::int32_t f = open("A.BIN");
    vb::Array<std::int32_t> flat(0, 0);   // first upper bound 0: nothing
    VBREWRDA::PUT_LONG_ARRAY(f, 0, flat, 0, -1, 0, -1, 0, -1, 0, -1);
    EXPECT_EQ(bytes("A.BIN").size(), 0u);
    vb::Array<std::int32_t> never;
    VBREWRDA::PUT_LONG_ARRAY(f, 0, never, 0, -1, 0, -1, 0, -1, 0, -1);
    EXPECT_EQ(bytes("A.BIN").size(), 0u);
    vb::Array<std::int32_t> thin;
    thin.ReDim({vb::Bounds{0, 3}, vb::Bounds{0, 0}});   // a later upper bound of 0
    EXPECT_EQ(errorOf([&] { VBREWRDA::PUT_LONG_ARRAY(f, 0, thin, 0, -1, 0, -1, 0, -1, 0, -1); }), vb::ErrSubscript);
    vb::Array<std::int32_t> small(0, 3);
    EXPECT_EQ(errorOf([&] { VBREWRDA::GET_LONG_ARRAY(f, 0, small, 2, 5, 0, -1, 0, -1, 0, -1); }), vb::ErrSubscript);
}

TEST_F(WorkFiles, CountedTexts)
{
    const std::int32_t f = open("C.BIN");
    const std::string long300(300, 'q');
    VBREWRDA::PUT_COUNTED_TEXT(f, 0, long300);
    VBREWRDA::PUT_COUNTED_TEXT(f, -1, "");
    const std::string b = bytes("C.BIN");
    EXPECT_EQ(b.substr(0, 3), std::string("\x02\x01\x2C", 3));
    EXPECT_EQ(b.substr(303), std::string("\x02\x00\x00", 3));
    std::string text = "old";
    VBREWRDA::GET_COUNTED_TEXT(f, 0, text);
    EXPECT_EQ(text, long300);
    VBREWRDA::GET_COUNTED_TEXT(f, -1, text);
    EXPECT_EQ(text, "");

    writeFile("S.BIN", std::string("\x03\x05HELLO\x07X\x02\x80\x00", 11));
    const std::int32_t s = open("S.BIN");
    VBREWRDA::GET_COUNTED_TEXT(s, 0, text);
    EXPECT_EQ(text, "HELLO");
    text = "keep";
    EXPECT_EQ(errorOf([&] { VBREWRDA::GET_COUNTED_TEXT(s, 7, text); }), vb::ErrInvalidCall);   // damaged
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(errorOf([&] { VBREWRDA::GET_COUNTED_TEXT(s, 9, text); }), vb::ErrOverflow);   // length beyond 16 bits
    EXPECT_EQ(text, "keep");

    const std::string before = bytes("C.BIN");
    EXPECT_EQ(errorOf([&] { VBREWRDA::PUT_COUNTED_TEXT(f, 0, std::string(32768, 'x')); }), vb::ErrOverflow);
    EXPECT_EQ(bytes("C.BIN"), before);
    VBREWRDA::PUT_COUNTED_TEXT(f, 0, std::string(32767, 'x'));
    VBREWRDA::GET_COUNTED_TEXT(f, 0, text);
    EXPECT_EQ(text.size(), 32767u);
}

TEST_F(WorkFiles, StartUpOpensTheScratchFileOnce)
{
    EXPECT_EQ(VBREWRDA::FILE_NAME_OF(21), "");
    VBGENIN::prologue_VBGENIN();
    EXPECT_EQ(VBREWRDA::FILE_NAME_OF(21), "viverodu.fle");
    const std::string registry = NEW_UTILS::OpenFileRegistry();
    VBGENIN::prologue_VBGENIN();
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), registry);
    EXPECT_EQ(VBGENIN::NUL_TEXT, std::string(1, '\0'));
    EXPECT_EQ(VBGENIN::CRLF_TEXT, "\r\n");
    EXPECT_EQ(VBGENIN::PACK_BASE_3, 15625000);
    EXPECT_EQ(gbl::ModelUnitsPerInch, 10000);
}

TEST_F(WorkFiles, TextToRealThroughTheScratchFile)
{
    std::string content(6000, '\0');
    content[5000] = '\x11';
    content[5001] = '\x22';
    content[5002] = '\x33';
    writeFile("viverodu.fle", content);
    VBGENIN::prologue_VBGENIN();
    double value = 7;
    VBGENIN::TEXT_TO_REAL(value, "ABCD");
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_EQ(bytes("viverodu.fle"), content);   // untouched
    VBGENIN::TEXT_TO_REAL(value, "ABCDEFG");
    const std::string raw = std::string("ABCDE") + "\x11\x22\x33";
    double expected = 0;
    std::memcpy(&expected, raw.data(), 8);
    EXPECT_EQ(std::memcmp(&value, &expected, 8), 0);
    EXPECT_EQ(bytes("viverodu.fle").substr(4995, 8), raw);
}

TEST_F(WorkFiles, ScratchFileThatCannotBeWrittenIsReadOnly)
{
    std::string content(6000, '\0');
    content.replace(513 - 1, 8, "CBRENTAX");
    content[5000] = '\x11';
    content[5001] = '\x22';
    content[5002] = '\x33';
    writeFile("viverodu.fle", content);
    testsupport::ReadOnly readOnly({path("viverodu.fle"), m_root});
    VBGENIN::prologue_VBGENIN();   // opens it all the same
    EXPECT_EQ(VBREWRDA::FILE_NAME_OF(21), "viverodu.fle");
    std::string code(8, '\0');
    VBREWRDA::GET_TEXT(21, 512, code);
    EXPECT_EQ(code, "CBRENTAX");
    double value = 7;
    VBGENIN::TEXT_TO_REAL(value, "ABCDEFG");   // the same double, put together in memory
    const std::string raw = std::string("ABCDE") + "\x11\x22\x33";
    double expected = 0;
    std::memcpy(&expected, raw.data(), 8);
    EXPECT_EQ(std::memcmp(&value, &expected, 8), 0);
    // A write to a file opened for reading fails plainly, and leaves the file as it was.
    EXPECT_EQ(errorOf([] { VBREWRDA::PUT_LONG(21, 0, 5); }), 75);
    EXPECT_EQ(bytes("viverodu.fle"), content);
    // A missing file in a folder that cannot be written is not created.
    EXPECT_EQ(errorOf([this] { open("NEW.BIN"); }), 75);
}

TEST_F(WorkFiles, LegacyIndexedRecords)
{
    std::string name = "x", data = "y";
    VBGENIN::READ_INDEXED_RECORD(1, name, data);
    EXPECT_EQ(name, "NONE FOUND");
    EXPECT_EQ(data, "NO DATA\\");

    // Slot 1 at byte 12: offset 250 x 1, length 8; slot 2 empty.
    std::string content(400, '\0');
    content.replace(11, 5, std::string("\x00\x00\x01\x00\x08", 5));
    content.replace(16, 5, std::string("\xFF\x00\x00\x00\x00", 5));
    content.replace(21, 5, std::string("\x00\x00\x02\x00\x08", 5));   // beyond the end of the file
    content.replace(250, 8,
                    std::string("REC\xFE"
                                "A\0B\\",
                                8));
    writeFile("LEGACY.DAT", content);
    VBGENIN::INDEXED_FILE_NUMBER = open("LEGACY.DAT");
    VBGENIN::READ_INDEXED_RECORD(1, name, data);
    EXPECT_EQ(name, "REC");
    EXPECT_EQ(data, "AB\\");   // chr(0) removed
    VBGENIN::READ_INDEXED_RECORD(2, name, data);
    EXPECT_EQ(name, "NONE FOUND");
    VBGENIN::READ_INDEXED_RECORD(3, name, data);
    EXPECT_EQ(data, "NO DATA\\");
}

}   // namespace
