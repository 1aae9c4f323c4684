#include "catalog/store/catalogstore.h"
#include "platform/seam.h"
#include "store_fixture.h"

using namespace storetest;
using namespace modGblProcs;

namespace {

std::string code(long n)
{
    return std::string{static_cast<char>(n / 250), static_cast<char>(n % 250)};
}
const std::string Z2(2, '\0');

struct FakeNode : KeywordTreeNode {
    std::string text;
    bool checked = true;
    explicit FakeNode(std::string t) : text(std::move(t)) {}
    std::string Text() const override { return text; }
    void SetChecked(bool c) override { checked = c; }
};

class KeywordTest : public StoreFixture {
protected:
    const std::string T = "CATALOG PARTS";
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeDictionary(master, T);
        makeItemTable(data, T, {{"DESCRIPTION"}, {"KEY WORDS"}});
    }
    void item(const std::string& name, long o4, const std::string& keywords)
    {
        data->execute("INSERT INTO \"CATALOG PARTS\" VALUES (?, ?, ?, ?)",
                      {dao::Value(name), dao::Value(o4), dao::Value("d " + name), dao::Value(keywords)});
    }
    std::vector<std::string> indexRows(const std::string& table)
    {
        return column(master, "SELECT List FROM " + dao::quoteIdentifier("ITEM KEY WORDS " + table) + " ORDER BY ID");
    }
    std::string search(std::vector<std::string> words, bool exact, bool list = true, const std::string& table = "")
    {
        std::string result;
        const auto before = words;
        KeywordSearch(1, table.empty() ? T : table, T, result, words, list ? 1 : 0, exact ? 1 : 0);
        EXPECT_EQ(words, before);
        return result;
    }
};

TEST_F(KeywordTest, EncodedKeywordStrings)
{
    addKeyword(master, T, "HARDWARE", 1);
    addKeyword(master, T, "DOOR", 2);
    addKeyword(master, T, "BIG", 300);
    std::string forty1;
    for (int i = 0; i < 41; ++i) forty1 += "DOOR\\";
    struct Case {
        std::string list, expected;
    };
    const std::vector<Case> cases = {
        {"", std::string(80, '\0')},
        {"HARDWARE\\DOOR", code(1) + std::string(78, '\0')},
        {"HARDWARE\\\\DOOR\\", code(1) + Z2 + code(2) + std::string(74, '\0')},
        {" BIG \\", code(300) + std::string(78, '\0')},
        {forty1,
         [] {
             std::string s;
             for (int i = 0; i < 40; ++i) s += code(2);
             return s;
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeKeyWrdStr(c.list, T, nullptr), c.expected) << c.list;
    EXPECT_EQ(code(300), std::string("\x01\x32"));

    // A keyword missing from the dictionary is added with the next number.
    EXPECT_EQ(EncodeKeyWrdStr("NEWWORD\\", T, nullptr), code(301) + std::string(78, '\0'));
    EXPECT_EQ(
        column(master, "SELECT ID FROM \"KEY WORDS CATALOG PARTS\" WHERE \"KEY WORDS CATALOG PARTS\" = 'NEWWORD'"),
        std::vector<std::string>{"301"});
    EXPECT_EQ(errors(), "");
}

TEST_F(KeywordTest, SearchKeywordsAreEncodedWithoutAddingAny)
{
    addKeyword(master, T, "GLASS", 3);
    std::vector<std::string> words{"GLASS", "UNKNOWN", "LEFT"};
    EncodeKeywordArray(T, words, 2);
    EXPECT_EQ(words, (std::vector<std::string>{code(3), Z2, "LEFT"}));
    EXPECT_EQ(count(master, "SELECT COUNT(*) FROM \"KEY WORDS CATALOG PARTS\""), 1);
}

TEST_F(KeywordTest, AddingKeywordsNumbersThemFromOne)
{
    AddKeyWords("HARDWARE\\  \\DOOR\\", "KEY WORDS " + T);
    AddKeyWords("HARDWARE\\GLASS", "KEY WORDS " + T);
    AddKeyWords("O'HARA \\", "KEY WORDS " + T);
    EXPECT_EQ(
        column(master, "SELECT \"KEY WORDS CATALOG PARTS\" || '=' || ID FROM \"KEY WORDS CATALOG PARTS\" ORDER BY ID"),
        (std::vector<std::string>{"HARDWARE=1", "DOOR=2", "O'HARA=3"}));
    AddKeyWords("X\\", "NO SUCH DICTIONARY");
    EXPECT_NE(errors().find("AddKeyWords"), std::string::npos);
}

TEST_F(KeywordTest, RestrictionTextsSplitIntoKeywordGroups)
{
    struct Case {
        std::string text, expected;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"\\KEY WORDS\\GLASS\\\\\\\\\\", R + "KEY WORDS\\GLASS\\" + R + R},
        {"KEY WORDS\\A\\B\\\\\\\\", "KEY WORDS\\A\\B\\" + R},
        {"OTHER\\\\", R},
        {"key words\\A\\", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseKeyWordGroups(c.text), c.expected) << c.text;
}

TEST_F(KeywordTest, KeywordStringsAreReadOncePerTable)
{
    makeDictionary(master, "PARTS");
    master->execute("INSERT INTO \"ITEM KEY WORDS CATALOG PARTS\" VALUES (1, 'bb'), (0, 'aa')");
    master->execute("INSERT INTO \"ITEM KEY WORDS PARTS\" VALUES (0, 'pp')");
    const auto a = OpenKeyWrdStr(T);
    const auto b = OpenKeyWrdStr("PARTS");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(KeywordStringSlot(a), "aabb");
    EXPECT_EQ(KeywordStringSlot(b), "pp");
    master->execute("DELETE FROM \"ITEM KEY WORDS CATALOG PARTS\"");
    EXPECT_EQ(OpenKeyWrdStr(T), a);
    EXPECT_EQ(KeywordStringSlot(a), "aabb");

    // A table without an index is reported once and stands for an empty string.
    const auto c = OpenKeyWrdStr("NO INDEX");
    EXPECT_EQ(KeywordStringSlot(c), "");
    EXPECT_NE(errors().find("OpenKeyWrdStr"), std::string::npos);
    SetErrorReportText("");
    EXPECT_EQ(OpenKeyWrdStr("NO INDEX"), c);
    EXPECT_EQ(errors(), "");
}

TEST_F(KeywordTest, SavedStringsAreCutIntoPiecesOf64000)
{
    master->execute("INSERT INTO \"ITEM KEY WORDS CATALOG PARTS\" VALUES (5, 'stays')");
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    for (const Case& c : {Case{150000, {64000, 64000, 22000}}, Case{128000, {64000, 64000, 0}}}) {
        std::string s(c.length, 'x');
        s[64000] = 'y';
        SaveKeyWrdStr(T, s);
        const auto rows = indexRows(T);
        ASSERT_EQ(rows.size(), c.pieces.size() + 1);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) EXPECT_EQ(rows[i].size(), c.pieces[i]);
        EXPECT_EQ(rows[1][0], 'y');
        EXPECT_EQ(rows.back(), "stays");
    }
}

TEST_F(KeywordTest, ReconcilingRewritesOneSlot)
{
    addKeyword(master, T, "DOOR", 2);
    master->execute("INSERT INTO \"ITEM KEY WORDS CATALOG PARTS\" VALUES (0, ?)",
                    {dao::Value(std::string(400, '\x01'))});
    const auto slot = OpenKeyWrdStr(T);

    std::string p = "DOOR\\", n = "DOOR\\";
    ReconcileKeywordChange(T, 12, p, n);
    EXPECT_EQ(KeywordStringSlot(slot).size(), 400u);

    SuspendKeywordUpkeep = true;
    p = "";
    ReconcileKeywordChange(T, 12, p, n);
    EXPECT_EQ(KeywordStringSlot(slot).size(), 400u);
    SuspendKeywordUpkeep = false;

    p = "DOOR";
    ReconcileKeywordChange(T, 12, p, n);
    EXPECT_EQ(p, "DOOR\\");
    const std::string s = KeywordStringSlot(slot);
    ASSERT_EQ(s.size(), 1040u);
    EXPECT_EQ(s.substr(0, 400), std::string(400, '\x01'));
    EXPECT_EQ(s.substr(400, 560), std::string(560, '\0'));
    EXPECT_EQ(s.substr(960), code(2) + std::string(78, '\0'));
    EXPECT_EQ(indexRows(T), std::vector<std::string>{s});

    // A slot inside the string is replaced in place.
    p = "DOOR\\";
    n = "NEW\\DOOR\\";
    ReconcileKeywordChange(T, 1, p, n);
    const std::string t = KeywordStringSlot(slot);
    EXPECT_EQ(t.size(), 1040u);
    EXPECT_EQ(t.substr(80, 4), code(3) + code(2));
    EXPECT_EQ(t.substr(0, 80), s.substr(0, 80));
    EXPECT_EQ(t.substr(160), s.substr(160));
}

TEST_F(KeywordTest, StoringAnItemKeepsItsKeywordSlot)
{
    addKeyword(master, T, "GLASS", 1);
    ASSERT_TRUE(store("CATALOG PARTS\\P3" + F + "3" + F + "d" + F + "GLASS\\NEW" + F + R));
    const std::string s = KeywordStringSlot(OpenKeyWrdStr(T));
    ASSERT_EQ(s.size(), 320u);
    EXPECT_EQ(s.substr(240, 4), code(1) + code(2));
    EXPECT_EQ(column(data, "SELECT \"KEY WORDS\" FROM \"CATALOG PARTS\""), std::vector<std::string>{"GLASS\\NEW"});
}

class SearchTest : public KeywordTest {
protected:
    void SetUp() override
    {
        KeywordTest::SetUp();
        for (auto [w, id] : std::vector<std::pair<std::string, long>>{
                 {"A", 1}, {"B", 2}, {"C", 3}, {"W5", 5}, {"W7", 7}, {"W1250", 1250}})
            addKeyword(master, T, w, id);
        item("X1", 1, "A\\B\\");
        item("X2", 2, "A\\C\\");
        item("X3", 3, "B\\");
        item("X4", 4, "W5\\W7\\");
        ArrangeKeyworddata(T, 1);
        ASSERT_EQ(errors(), "");
    }
};

TEST_F(SearchTest, ItemsByKeywordsInListMode)
{
    struct Case {
        std::vector<std::string> words;
        bool exact;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"A", "B"}, true, "X1\\"},           {{"A"}, true, "X1\\X2\\"},
        {{"C", "B"}, true, "ALL PRODUCTS\\"}, {{"A", "B", "C"}, false, "X1\\"},
        {{"A", "C", "B"}, false, "X2\\"},     {{"C", "B", "A"}, false, "X2\\"},
        {{"ZZZ"}, false, "ALL PRODUCTS\\"},   // unknown keywords match nothing
        {{"A", "ZZZ"}, false, "X1\\X2\\"},    {{"A", "ZZZ"}, true, "ALL PRODUCTS\\"},
        {{"W1250"}, true, "ALL PRODUCTS\\"},   // only found across two codes
        {{}, true, "ALL PRODUCTS\\"},         {{"", "A"}, true, "ALL PRODUCTS\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(search(c.words, c.exact), c.expected) << c.words.size();
    EXPECT_EQ(errors(), "");
}

TEST_F(SearchTest, StatementsForDataControls)
{
    EXPECT_EQ(
        search({"B"}, true, false),
        "SELECT \"NAME\", \"DESCRIPTION\" FROM \"CATALOG PARTS\" WHERE (\"O4\" = 1 OR \"O4\" = 3) AND \"NAME\" <> '" +
            F + "' ORDER BY \"NAME\"");
    EXPECT_EQ(
        search({"ZZZ"}, true, false),
        "SELECT \"NAME\", \"DESCRIPTION\" FROM \"CATALOG PARTS\" WHERE \"NAME\" <> '" + F + "' ORDER BY \"NAME\"");
    auto rs = data->openRecordset(search({"B"}, true, false), dao::RecordsetType::Snapshot);
    EXPECT_EQ(NullToString(rs->field(1)), "d X1");
}

// Up to forty hits are named one by one; more go in one list of addresses.
// Either way the search writes nothing to the catalog file.
TEST_F(SearchTest, MoreThanFortyHitsGoInOneListWithoutWriting)
{
    for (int i = 10; i < 50; ++i) item(std::string("M").append(std::to_string(i)), i, "B\\");
    ArrangeKeyworddata(T, 1);
    const auto tablesBefore = data->tableNames();
    // B is carried by X1, X3 and M10 to M49: 42 hits.
    const std::string listed = search({"B"}, true, false);
    EXPECT_NE(listed.find("\"O4\" IN (1,3,10,11,"), std::string::npos) << listed;
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM (" + listed + ")"), 42);
    const std::string list = search({"B"}, true);
    EXPECT_EQ(std::count(list.begin(), list.end(), '\\'), 42);
    EXPECT_EQ(list.substr(0, 8), "M10\\M11\\");

    data->execute("UPDATE \"CATALOG PARTS\" SET \"KEY WORDS\" = 'C\\' WHERE O4 IN (48, 49)");
    ArrangeKeyworddata(T, 1);
    const std::string forty = search({"B"}, true, false);
    EXPECT_EQ(forty.find(" IN ("), std::string::npos);
    std::size_t conditions = 0;
    for (std::size_t p = forty.find("\"O4\" ="); p != std::string::npos; p = forty.find("\"O4\" =", p + 1))
        ++conditions;
    EXPECT_EQ(conditions, 40u);

    data->execute("UPDATE \"CATALOG PARTS\" SET \"KEY WORDS\" = 'B\\' WHERE O4 IN (48)");
    ArrangeKeyworddata(T, 1);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM (" + search({"B"}, true, false) + ")"), 41);
    EXPECT_EQ(data->tableNames(), tablesBefore);
}

TEST_F(SearchTest, TheMasterCatalogIsSearchedByItsKey)
{
    makeItemTable(master, T, {{"KEY WORDS"}});
    master->execute("INSERT INTO \"CATALOG PARTS\" VALUES ('MASTER ONE', 2, 'A\\')");
    EXPECT_EQ(search({"A"}, true, true, "FNLX\xC9" + T), "MASTER ONE\\");
    EXPECT_EQ(search({"A"}, true, true, "BRENTAX\xC9" + T), "X1\\X2\\");
    EXPECT_EQ(search({"A"}, true, true, "NO SUCH TABLE"), "ALL PRODUCTS\\");
    EXPECT_NE(errors().find("Keyword Search"), std::string::npos);
}

TEST_F(KeywordTest, RebuildRenumbersAndRefillsTheIndex)
{
    addKeyword(master, T, "VINYL", 7);
    addKeyword(master, T, "GLASS", 3);
    addKeyword(master, T, "HARDWARE", 12);
    item("P1", 1, "VINYL\\GLASS\\");
    item("P5", 5, "HARDWARE\\NEWONE\\");
    ArrangeKeyworddata(T, 0);
    EXPECT_EQ(errors(), "");
    EXPECT_EQ(
        column(master, "SELECT \"KEY WORDS CATALOG PARTS\" || '=' || ID FROM \"KEY WORDS CATALOG PARTS\" ORDER BY ID"),
        (std::vector<std::string>{"GLASS=1", "HARDWARE=2", "VINYL=3", "NEWONE=4"}));
    const auto rows = indexRows(T);
    ASSERT_EQ(rows.size(), 1u);
    const std::string empty(80, '\0');
    EXPECT_EQ(rows[0], empty + code(3) + code(1) + std::string(76, '\0') + empty + empty + empty + code(2) + code(4) +
                           std::string(76, '\0'));
    EXPECT_GT(m_ui->pumps, 0);
}

TEST_F(KeywordTest, RebuildBandsAndEmptyTables)
{
    ArrangeKeyworddata(T, 0);
    EXPECT_TRUE(indexRows(T).empty());
    item("P800", 800, "");
    item("P801", 801, "");
    ArrangeKeyworddata(T, 0);
    const auto rows = indexRows(T);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 801u * 80);
    EXPECT_EQ(rows[1].size(), 80u);

    // Row 80 takes every address above 64,000.
    item("P64002", 64002, "");
    ArrangeKeyworddata(T, 1);
    const auto all = column(master,
                            "SELECT ID || '=' || length(CAST(List AS BLOB)) FROM \"ITEM KEY WORDS CATALOG PARTS\" "
                            "WHERE ID >= 79 ORDER BY ID");
    EXPECT_EQ(all, (std::vector<std::string>{"79=64000", "80=160"}));
}

TEST_F(KeywordTest, RebuildConvertsOlderDictionaries)
{
    for (const std::string t : {"OLDER", "OLDEST"}) {
        dao::TableDef def;
        def.name = "KEY WORDS " + t;
        def.fields = {field(def.name, dao::FieldType::Text, 255), field("Spare", dao::FieldType::Text, 50)};
        if (t == "OLDER") def.fields.push_back(field("ItemList", dao::FieldType::Memo));
        def.indexes.push_back(index("NameIndex", {def.name}, true));
        master->createTable(def);
        master->execute("INSERT INTO " + dao::quoteIdentifier(def.name) + " (" + dao::quoteIdentifier(def.name) +
                        ") VALUES ('Z'), ('M')");
        makeItemTable(data, t, {{"KEY WORDS"}});
        data->execute("INSERT INTO " + dao::quoteIdentifier(t) + " VALUES ('I', 1, 'M\\')");
    }
    ArrangeAllKeywords(0);
    EXPECT_EQ(errors(), "");
    for (const std::string t : {"OLDER", "OLDEST"}) {
        const auto def = master->tableDef("KEY WORDS " + t);
        ASSERT_EQ(def.fields.size(), 3u) << t;
        EXPECT_EQ(def.fields[2].name, "ID");
        EXPECT_NE(def.index("PrimaryKey"), nullptr);
        EXPECT_EQ(indexRows(t), std::vector<std::string>{std::string(80, '\0') + code(1) + std::string(78, '\0')});
    }
}

TEST_F(KeywordTest, RemovingAnItemClearsItsSlot)
{
    std::string s;
    for (int i = 0; i < 3; ++i) s += std::string(80, static_cast<char>('a' + i));
    SaveKeyWrdStr(T, s);
    RemoveKeywordData(T, 0);
    const auto slot = OpenKeyWrdStr(T);
    EXPECT_EQ(KeywordStringSlot(slot), std::string(80, '\0') + s.substr(80));
    SuspendKeywordUpkeep = true;
    RemoveKeywordData(T, 1);
    EXPECT_EQ(KeywordStringSlot(slot).substr(80, 80), s.substr(80, 80));
    SuspendKeywordUpkeep = false;
    RemoveKeywordData(T, 9);
    EXPECT_EQ(KeywordStringSlot(slot).size(), 320u);
    EXPECT_EQ(indexRows(T), std::vector<std::string>{KeywordStringSlot(slot)});
}

TEST_F(KeywordTest, DeletingAKeywordAsksAndRemovesItEverywhere)
{
    addKeyword(master, T, "DOOR", 1);
    addKeyword(master, T, "GLASS", 2);
    addKeyword(master, T, "HARDWARE", 3);
    addKeyword(master, T, "UNUSED", 4);
    item("I1", 1, "DOOR\\GLASS\\HARDWARE\\");
    item("I2", 2, "GLASS\\");
    item("I3", 3, "GLASS\\DOOR\\");
    ArrangeKeyworddata(T, 1);

    FakeNode unused("UNUSED");
    m_ui->msgBoxAnswers = {ui::vbYes};
    DeleteKeyWords(&unused, T);
    EXPECT_FALSE(unused.checked);
    EXPECT_EQ(m_ui->shownMessages, std::vector<std::string>{"Would you like to delete the keyword:  UNUSED ?"});
    EXPECT_EQ(count(master, "SELECT COUNT(*) FROM \"KEY WORDS CATALOG PARTS\""), 3);

    FakeNode glass("GLASS");
    m_ui->shownMessages.clear();
    m_ui->msgBoxAnswers = {ui::vbYes, ui::vbNo};
    DeleteKeyWords(&glass, T);
    ASSERT_EQ(m_ui->shownMessages.size(), 2u);
    EXPECT_EQ(m_ui->shownMessages[1],
              "There are 3 items in the database which use the keyword:  GLASS .  By deleting it you "
              "will also be removing the keyword from all items in the database.  Would you like to "
              "proceed?");
    EXPECT_FALSE(glass.checked);
    EXPECT_EQ(count(master, "SELECT COUNT(*) FROM \"KEY WORDS CATALOG PARTS\""), 3);

    m_ui->msgBoxAnswers = {ui::vbYes, ui::vbYes};
    DeleteKeyWords(&glass, T);
    EXPECT_EQ(column(data, "SELECT \"KEY WORDS\" FROM \"CATALOG PARTS\" ORDER BY O4"),
              (std::vector<std::string>{"DOOR\\HARDWARE\\", "", "DOOR\\"}));
    EXPECT_EQ(count(master, "SELECT COUNT(*) FROM \"KEY WORDS CATALOG PARTS\" WHERE ID = 2"), 0);
    const std::string s = KeywordStringSlot(OpenKeyWrdStr(T));
    EXPECT_EQ(s.substr(80, 4), code(1) + code(3));
    EXPECT_EQ(s.substr(160, 80), std::string(80, '\0'));
    EXPECT_EQ(search({"GLASS"}, true), "ALL PRODUCTS\\");
    EXPECT_EQ(errors(), "");
}

class DirectOrderTest : public StoreFixture {
protected:
    seam::Guard<bool> flagGuard{gbl::DirectExportPartsValid};   // the bid recap's flag, restored after each case
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeItemTable(master, "VALIDXMLCATPARTS", {});
        for (const char* p : {"E23000", "WS100-SI0", "75310C0", "12345A70", "123456A7", "IR9090TR", "4521C0"})
            master->execute("INSERT INTO VALIDXMLCATPARTS VALUES (?, 1)", {dao::Value(p)});
        makeItemTable(data, "CATALOG PARTS", {{"VENDOR"}});
        long o4 = 1;
        for (const char* p : {"E2300", "WS100-SI", "75310C", "12345A7", "123456A7", "IR9090-TR", "4521C", "NOPE1"})
            data->execute("INSERT INTO \"CATALOG PARTS\" VALUES (?, ?, 'BRENTAX INC')",
                          {dao::Value(p), dao::Value(o4++)});
        data->execute("INSERT INTO \"CATALOG PARTS\" VALUES ('OTHER1', 99, 'Brentax')");
        auto& h = catalogstore::services();
        // The part-data vendor recall: the vendor column of the part.
        h.recallPartVendor = [this](std::int32_t, std::string& part) {
            auto v = column(data, "SELECT VENDOR FROM \"CATALOG PARTS\" WHERE NAME = ?", {dao::Value(part)});
            return v.empty() ? std::string("NULL") : v[0];
        };
    }
};

TEST_F(DirectOrderTest, PartNumbersAreNormalisedBeforeTheLookUp)
{
    struct Case {
        std::string part, looked_up;
    };
    const std::vector<Case> cases = {
        {"E2300", "E23000"},      {"WS100-SI", "WS100-SI0"}, {"75310C", "75310C0"}, {"12345A7", "12345A70"},
        {"123456A7", "123456A7"}, {"IR9090-TR", "IR9090TR"}, {"4521C", "4521C0"},
    };
    for (const auto& c : cases) {
        std::string p = c.part;
        gbl::DirectExportPartsValid = false;
        CheckValidXMLCatPart(p);
        EXPECT_EQ(p, c.looked_up);
        EXPECT_TRUE(gbl::DirectExportPartsValid) << c.part;
    }
    EXPECT_TRUE(m_ui->shownMessages.empty());
}

TEST_F(DirectOrderTest, MissingPartsAreShownAndOtherVendorsLeftAlone)
{
    std::string p = "NOPE1";
    gbl::DirectExportPartsValid = true;
    CheckValidXMLCatPart(p);
    EXPECT_FALSE(gbl::DirectExportPartsValid);
    EXPECT_EQ(m_ui->shownMessages,
              std::vector<std::string>{"NOPE10 is not a valid part to create a BrentaxDirect export "
                                       "file.  The Recap will now continue."});
    p = "OTHER1";   // its vendor "Brentax" is another vendor: the comparison counts case
    CheckValidXMLCatPart(p);
    EXPECT_EQ(p, "OTHER1");
    EXPECT_FALSE(gbl::DirectExportPartsValid);   // left as it was
    EXPECT_EQ(m_ui->shownMessages.size(), 1u);
}

}   // namespace

namespace {

TEST_F(KeywordTest, RebuildShowsItsProgressAndReportsOnlyWhenNotSilent)
{
    item("P1", 1, "");
    auto progress = std::make_shared<ui::ScriptedProgress>();
    ui::setProgress(progress);   // the fixture removes it
    for (bool silent : {false, true}) {
        progress->shown.clear();
        ArrangeKeyworddata(T, silent);
        EXPECT_EQ(progress->shown, (std::vector<std::pair<std::string, bool>>{
                                       {"Arranging Keyword Data...CATALOG PARTS", false},
                                       {"Encoding Keyword Data for:  CATALOG PARTS ...", !silent}}));
    }
    EXPECT_EQ(errors(), "");
    ArrangeKeyworddata("NO DICTIONARY", true);
    EXPECT_EQ(errors(), "");
    ArrangeKeyworddata("NO DICTIONARY", false);
    EXPECT_NE(errors().find("ArrangeKeyworddata"), std::string::npos);
}

}   // namespace

namespace {

// An item address far beyond what the keyword index can hold is refused with
// a report instead of growing the keyword string without bound; the rest of
// the index is kept.
TEST_F(KeywordTest, AddressesBeyondTheKeywordIndexAreReported)
{
    addKeyword(master, T, "DOOR", 1);
    const auto slot = OpenKeyWrdStr(T);
    std::string p, n = "DOOR\\";
    ReconcileKeywordChange(T, 4, p, n);
    const std::string before = KeywordStringSlot(slot);
    ASSERT_EQ(before.size(), 400u);

    for (const std::int32_t o4 : {2000000000, catalogstore::detail::MaxKeywordAddress + 1}) {
        modGblProcs::SetErrorReportText("");
        p.clear();
        n = "DOOR\\";
        ReconcileKeywordChange(T, o4, p, n);
        EXPECT_NE(errors().find("ReconcileKeywordChange"), std::string::npos) << o4;
        RemoveKeywordData(T, o4);
        EXPECT_NE(errors().find("RemoveKeywordData"), std::string::npos) << o4;
        EXPECT_EQ(KeywordStringSlot(slot), before) << o4;
    }
}

TEST_F(KeywordTest, RebuildStopsAtTheHighestIndexedAddress)
{
    addKeyword(master, T, "DOOR", 1);
    item("P2", 2, "DOOR\\");
    item("FAR", 2000000000, "DOOR\\");
    ArrangeKeyworddata(T, 0);
    EXPECT_NE(errors().find("ArrangeKeyworddata"), std::string::npos);
    const auto rows = indexRows(T);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].substr(160, 2), code(1));
    std::size_t total = 0;
    for (const auto& r : rows) total += r.size();
    EXPECT_EQ(total, 80u * (static_cast<std::size_t>(catalogstore::detail::MaxKeywordAddress) + 1));
}

}   // namespace
