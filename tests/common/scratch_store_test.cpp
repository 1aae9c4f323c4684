// The named scratch data store "TEMPDATA.DAT".
#include "common/NEW_UTILS.h"
#include "common/VBDATBAS.h"
#include "support/temp_folder.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

namespace {

using testsupport::errorOf;

class ScratchStore : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        if (HasFatalFailure()) return;
        VBDATBAS::CLOSE_TEMPDATA();
        NEW_UTILS::closeAllFiles();
        VBDATBAS::prologue_VBDATBAS();
    }
    void TearDown() override
    {
        VBDATBAS::CLOSE_TEMPDATA();
        DataFolderTest::TearDown();
    }
    std::string file() const { return readFile("TEMPDATA.DAT"); }
    std::int32_t slot(int k) const
    {
        const std::string b = file();
        std::int32_t v = 0;
        std::memcpy(&v, b.data() + 6 + 4 * k, 4);
        return v;
    }
    static std::string recall(const std::string& name, std::int32_t mode = 0)
    {
        std::string data = "unset";
        VBDATBAS::RECALL_TEMP_DATA(name, data, mode);
        return data;
    }
};

TEST_F(ScratchStore, FirstStoreWritesAtByte5007)
{
    VBDATBAS::STORE_TEMP_DATA("GROUP-METAL", "DATA", 0);
    EXPECT_EQ(slot(0), 5006);
    EXPECT_EQ(slot(1), 5006 + 11 + 4 + 4);
    const std::string b = file();
    std::int16_t length = 0;
    std::memcpy(&length, b.data() + 5006, 2);
    EXPECT_EQ(length, 11);
    EXPECT_EQ(b.substr(5008, 11), "GROUP-METAL");
    EXPECT_EQ(b.substr(5021, 4), "DATA");
    EXPECT_EQ(recall("GROUP-METAL"), "DATA");
    EXPECT_EQ(recall("GROUP-O4"), "");
    EXPECT_EQ(VBDATBAS::TempKeyString(), std::string("GRL") + static_cast<char>(11));
}

TEST_F(ScratchStore, ReplacingInPlaceOrMovingToTheEnd)
{
    VBDATBAS::STORE_TEMP_DATA("A1", "12345", 0);
    VBDATBAS::STORE_TEMP_DATA("B2", "xy", 0);
    const std::int32_t end = slot(2);
    VBDATBAS::STORE_TEMP_DATA("A1", "abc", 0);   // smaller: in place
    EXPECT_EQ(slot(0), 5006);
    EXPECT_EQ(slot(2), end);
    EXPECT_EQ(recall("A1"), "abc");
    VBDATBAS::STORE_TEMP_DATA("A1", "longer data", 0);   // longer: to the end
    EXPECT_EQ(slot(0), end);
    EXPECT_EQ(slot(2), end + 2 + 11 + 4);
    EXPECT_EQ(recall("A1"), "longer data");
    EXPECT_EQ(recall("B2"), "xy");
    VBDATBAS::STORE_TEMP_DATA("A1", "ignored", -1);   // a negative mode keeps an existing entry
    EXPECT_EQ(recall("A1"), "longer data");
    EXPECT_EQ(recall("A1", 3), std::string(1, static_cast<char>(255)));
}

TEST_F(ScratchStore, EmptyDataDeletesAndADeletedSlotIsReused)
{
    VBDATBAS::STORE_TEMP_DATA("ONE", "1", 0);
    VBDATBAS::STORE_TEMP_DATA("TWO", "2", 0);
    VBDATBAS::STORE_TEMP_DATA("ONE", "", 0);
    EXPECT_EQ(slot(0), -1);
    EXPECT_EQ(VBDATBAS::TempKeyString().substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(recall("ONE"), "");
    EXPECT_EQ(recall("TWO"), "2");
    const std::int32_t end = slot(2);
    VBDATBAS::STORE_TEMP_DATA("THREE", "333", 0);
    EXPECT_EQ(slot(0), end);   // the deleted slot, its record appended at the end
    EXPECT_EQ(slot(2), end + 5 + 3 + 4);
    EXPECT_EQ(recall("THREE"), "333");
    EXPECT_EQ(recall("TWO"), "2");
    // Empty data under a new name with no deleted slot adds an empty entry.
    VBDATBAS::STORE_TEMP_DATA("EMPTY", "", 0);
    EXPECT_EQ(slot(3), slot(2) + 5 + 4);
    EXPECT_EQ(recall("EMPTY"), "");
}

TEST_F(ScratchStore, NamesThatShareAKeyOrDifferInCaseAreSeparate)
{
    VBDATBAS::STORE_TEMP_DATA("ABxZ", "first", 0);
    VBDATBAS::STORE_TEMP_DATA("AByZ", "second", 0);   // same key: AB, Z, length 4
    VBDATBAS::STORE_TEMP_DATA("abxz", "third", 0);
    VBDATBAS::STORE_TEMP_DATA("", "empty name", 0);
    VBDATBAS::STORE_TEMP_DATA("Q", "one letter", 0);
    EXPECT_EQ(recall("ABxZ"), "first");
    EXPECT_EQ(recall("AByZ"), "second");
    EXPECT_EQ(recall("abxz"), "third");
    EXPECT_EQ(recall(""), "empty name");
    EXPECT_EQ(recall("Q"), "one letter");
    EXPECT_EQ(recall("ABzZ"), "");
    VBDATBAS::STORE_TEMP_DATA("AByZ", "second, longer now", 0);
    EXPECT_EQ(recall("ABxZ"), "first");
    EXPECT_EQ(recall("AByZ"), "second, longer now");
}

TEST_F(ScratchStore, InitEmptiesAndCloseKeepsTheEntries)
{
    VBDATBAS::STORE_TEMP_DATA("KEEP", "kept", 0);
    VBDATBAS::CLOSE_TEMPDATA();
    EXPECT_EQ(recall("KEEP"), "kept");   // reopens the file
    VBDATBAS::INIT_TEMPDATA();
    EXPECT_EQ(recall("KEEP"), "");
    VBDATBAS::STORE_TEMP_DATA("NEW", "n", 0);
    EXPECT_EQ(slot(0), 5006);
    EXPECT_EQ(recall("NEW"), "n");
}

TEST_F(ScratchStore, RefusesNamesAndDataBeyondTheirLimitsBeforeWriting)
{
    VBDATBAS::STORE_TEMP_DATA("A", "a", 0);
    const std::string before = file();
    EXPECT_EQ(errorOf([] { VBDATBAS::STORE_TEMP_DATA(std::string(256, 'n'), "x", 0); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { VBDATBAS::STORE_TEMP_DATA("B", std::string(32768, 'd'), 0); }), vb::ErrOverflow);
    EXPECT_EQ(file(), before);
    VBDATBAS::STORE_TEMP_DATA(std::string(255, 'n'), std::string(32767, 'd'), 0);
    EXPECT_EQ(recall(std::string(255, 'n')).size(), 32767u);
}

TEST_F(ScratchStore, ThousandEntriesThenTheNextFailsLeavingTheIndex)
{
    for (int i = 0; i < 1000; ++i)
        VBDATBAS::STORE_TEMP_DATA(std::string("N").append(std::to_string(i)), std::to_string(i * 3), 0);
    const std::int32_t end = slot(1000);
    EXPECT_EQ(errorOf([] { VBDATBAS::STORE_TEMP_DATA("ONE MORE", "x", 0); }), vb::ErrSubscript);
    EXPECT_EQ(slot(1000), end);
    // The key string is rebuilt from the file on the next use.
    EXPECT_EQ(recall("N999"), "2997");
    EXPECT_EQ(recall("N0"), "0");
    EXPECT_EQ(recall("N500"), "1500");
    EXPECT_EQ(VBDATBAS::TempKeyString().size(), 4000u);
    EXPECT_EQ(recall("ONE MORE"), "");
    // Replacing an entry still works.
    VBDATBAS::STORE_TEMP_DATA("N7", "seven", 0);
    EXPECT_EQ(recall("N7"), "seven");
}

// Random stores, replacements, deletions and reopenings against a plain map of
// names to data: names that share a key, differ only in case or are empty keep
// their own entries, and a store closed and reopened (its keys rebuilt from the
// file, deleted slots included) answers the same.
TEST_F(ScratchStore, AgreesWithAPlainMapOverRandomUse)
{
    const std::string names[] = {
        "GROUP-METAL", "GROUP-O4", "GROUP-NAMES", "GRXXP-METAL", "group-metal", "GR1234567-METAL", "A",
        "B",           "",         "AA",          "GROUPS",      "GROUP"};
    std::map<std::string, std::string> model;
    std::mt19937 rng(5);
    for (int step = 0; step < 3000; ++step) {
        const std::string& name = names[rng() % (sizeof names / sizeof names[0])];
        const unsigned action = rng() % 10;
        if (action < 6) {
            // Data of 0 to 40 characters; about one store in five deletes.
            const std::size_t length = rng() % 5 == 0 ? 0 : 1 + rng() % 40;
            std::string data;
            for (std::size_t i = 0; i < length; ++i) data.push_back(static_cast<char>(rng() % 256));
            VBDATBAS::STORE_TEMP_DATA(name, data, 0);
            if (data.empty())
                model.erase(name);
            else
                model[name] = data;
        } else if (action < 9) {
            const auto found = model.find(name);
            ASSERT_EQ(recall(name), found == model.end() ? std::string() : found->second)
                << "step " << step << ", name " << name;
        } else {
            VBDATBAS::CLOSE_TEMPDATA();
        }
    }
    for (const std::string& name : names) {
        const auto found = model.find(name);
        EXPECT_EQ(recall(name), found == model.end() ? std::string() : found->second) << name;
    }
}

}   // namespace
