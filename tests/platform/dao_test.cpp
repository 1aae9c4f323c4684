// The database layer: Jet text semantics, table-type seeks, editing,
// errors, schema and compaction over real files in a temporary folder.
#include "platform/dao/dao.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <clocale>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>

namespace {

using dao::Database;
using dao::FieldDef;
using dao::FieldType;
using dao::IndexDef;
using dao::RecordsetType;
using dao::TableDef;
using dao::Value;

using testsupport::errorOf;

struct SeekOpCase {
    const char* text;
    int kind;   // 0 =, 1 >=, 2 >, 3 <=, 4 <
};

FieldDef field(const std::string& name, FieldType type, int size = 0, bool required = false)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.required = required;
    return f;
}

IndexDef index(const std::string& name, std::vector<std::string> fields, bool primary = false, bool unique = false)
{
    IndexDef i;
    i.name = name;
    i.fields = std::move(fields);
    i.primary = primary;
    i.unique = unique;
    return i;
}

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::create(path("test.mdb"));
    }
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // Items: ID counter, Name text(20) indexed (not unique), Qty Integer, Price Double, Notes memo.
    void makeItems()
    {
        TableDef t;
        t.name = "Items";
        t.fields = {field("ID", FieldType::Counter), field("Name", FieldType::Text, 20),
                    field("Qty", FieldType::Integer), field("Price", FieldType::Double),
                    field("Notes", FieldType::Memo)};
        t.indexes = {index("PrimaryKey", {"ID"}, true, true), index("NameIndex", {"Name"}),
                     index("NameQty", {"Name", "Qty"})};
        db->createTable(t);
    }
    void addItem(const std::string& name, int qty, double price = 0)
    {
        db->execute("INSERT INTO Items (Name, Qty, Price) VALUES (?, ?, ?)", {name, qty, price});
    }
    std::vector<long> idsInOrder(dao::Recordset& rs)
    {
        std::vector<long> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(static_cast<long>(rs.field("ID").toInt64()));
        return out;
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

// ---- Jet text order and case folding --------------------------------------------

TEST_F(DaoTest, TextSortsAsJetPunctuationThenDigitsThenLetters)
{
    makeItems();
    for (const char* n : {"b", "Zeta", "\\x", "10", "a", "-", "9",
                          "\xC9"
                          "cole",
                          "ecole", "Ecole",
                          "\xFF"
                          "es",
                          "yes"})
        addItem(n, 1);
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    std::vector<std::string> names;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) names.push_back(rs->field("Name").toString());
    const std::vector<std::string> expected = {"-",
                                               "\\x",
                                               "10",
                                               "9",
                                               "a",
                                               "b",
                                               "ecole",
                                               "Ecole",
                                               "\xC9"
                                               "cole",
                                               "yes",
                                               "\xFF"
                                               "es",
                                               "Zeta"};
    EXPECT_EQ(names, expected);
}

TEST_F(DaoTest, FilterWithBackslashKeepsLettersAndDropsDigitsAndPunctuation)
{
    makeItems();
    for (const char* n : {"!", "0", "\\", "A", "z"}) addItem(n, 1);
    auto rs = db->openRecordset("SELECT Name FROM Items WHERE Name >= '\\' ORDER BY Name", RecordsetType::Snapshot);
    std::vector<std::string> names;
    for (; !rs->eof(); rs->moveNext()) names.push_back(rs->field(0).toString());
    EXPECT_EQ(names, (std::vector<std::string>{"\\", "0", "A", "z"}));
}

TEST_F(DaoTest, ComparisonsIgnoreCaseUnderWindows1252)
{
    makeItems();
    addItem("CAF\xC9", 1);   // CAFÉ
    addItem(
        "Stra\xDF"
        "e",
        2);   // Straße
    addItem("cafe", 3);
    addItem("100% off", 4);
    struct Case {
        const char* criteria;
        Value v;
        long expected;
    };
    const Case cases[] = {
        {"Name = ?", "caf\xE9", 1},   // café
        {"Name = ?", "CAFE", 1},      // no accent: only the plain one
        {"Name LIKE ?", "caf\xE9%", 1}, {"Name LIKE ?", "STRA\xDF%", 1},         {"Name LIKE ?", "c_f%", 2},
        {"Name <> ?", "CAFE", 3},       {"Name LIKE ? ESCAPE '!'", "100!%%", 1}, {"Name LIKE ? ESCAPE '!'", "10!%%", 0},
        {"Name LIKE ?", "1_0%", 1},     {"upper(Name) = ?", "CAF\xC9", 1},
    };
    for (const auto& c : cases) {
        auto rs =
            db->openRecordset("SELECT ID FROM Items WHERE " + std::string(c.criteria), RecordsetType::Snapshot, {c.v});
        EXPECT_EQ(rs->recordCount(), c.expected) << c.criteria << " " << c.v.toString();
    }
}

// ---- Seeks --------------------------------------------------------------------------

TEST_F(DaoTest, SeekFindsEqualKeysInInsertionOrder)
{
    makeItems();
    addItem("b", 1);   // ID 1
    addItem("a", 2);   // ID 2
    addItem("B", 3);   // ID 3
    addItem("A", 4);   // ID 4
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    EXPECT_EQ(idsInOrder(*rs), (std::vector<long>{2, 4, 1, 3}));
    rs->seek(dao::SeekOp::EQ, Value("B"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("ID").toInt64(), 1);
    rs->moveNext();
    EXPECT_EQ(rs->field("ID").toInt64(), 3);
}

TEST_F(DaoTest, SeekComparisonsOnOneAndTwoKeyParts)
{
    makeItems();
    addItem("b", 5);   // 1
    addItem("d", 1);   // 2
    addItem("b", 2);   // 3
    addItem("f", 7);   // 4
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    struct Case {
        const char* index;
        const char* op;
        std::vector<Value> keys;
        long id;
    };
    const Case cases[] = {
        {"NameIndex", "=", {"D"}, 2},  {"NameIndex", "=", {"c"}, 0},    {"NameIndex", ">=", {"c"}, 2},
        {"NameIndex", ">", {"b"}, 2},  {"NameIndex", "<", {"d"}, 3},   // backwards: the last row before "d"
        {"NameIndex", "<=", {"d"}, 2}, {"NameIndex", "<", {"b"}, 0},    {"NameIndex", ">", {"f"}, 0},
        {"NameQty", "=", {"B", 2}, 3}, {"NameQty", "=", {"B", "5"}, 1},   // a numeric text matches the number
        {"NameQty", "=", {"b"}, 3},                                       // first row of the prefix in index order
        {"NameQty", ">", {"b", 2}, 1}, {"NameQty", "=", {"b", 3}, 0},
    };
    for (const auto& c : cases) {
        rs->setIndex(c.index);
        rs->seek(c.op, c.keys);
        const std::string what = std::string(c.index) + " " + c.op + " " + c.keys[0].toString();
        EXPECT_EQ(rs->noMatch(), c.id == 0) << what;
        if (c.id) {
            EXPECT_EQ(rs->field("ID").toInt64(), c.id) << what;
        }
    }
}

TEST_F(DaoTest, SeekFoldsCaseOfAccentedLetters)
{
    makeItems();
    addItem(
        "\xC9"
        "TAG\xC8RE",
        1);   // ÉTAGÈRE
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    rs->seek("=", {Value("\xE9tag\xE8re")});   // étagère
    EXPECT_FALSE(rs->noMatch());
    rs->seek("=", {Value("etagere")});
    EXPECT_TRUE(rs->noMatch());
}

TEST_F(DaoTest, SeekNeedsAnIndexAndATableRecordset)
{
    makeItems();
    auto table = db->openRecordset("Items", RecordsetType::Table);
    EXPECT_EQ(errorOf([&] { table->seek("=", {Value("a")}); }), dao::ErrNoCurrentIndex);
    EXPECT_EQ(errorOf([&] { table->setIndex("Nope"); }), dao::ErrNotIndexed);
    auto dyn = db->openRecordset("Items");
    EXPECT_EQ(errorOf([&] { dyn->seek("=", {Value("a")}); }), dao::ErrNotSupported);
}

TEST_F(DaoTest, TableRecordsetSeesRowsAddedBehindIt)
{
    makeItems();
    addItem("m", 1);
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    addItem("a", 2);
    rs->seek("=", {Value("A")});
    EXPECT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->recordCount(), 2);
}

TEST_F(DaoTest, TableRecordsetFollowsChangesMadeBehindIt)
{
    // Few changes are followed row by row, many by reading the table again.
    for (int extra : {0, 300}) {
        db->execute("DROP TABLE IF EXISTS Items");
        makeItems();
        for (const char* n : {"a", "b", "c", "d"}) addItem(n, 1);
        auto rs = db->openRecordset("Items", RecordsetType::Table);
        rs->setIndex("NameIndex");
        rs->seek("=", {Value("b")});
        db->execute("UPDATE Items SET Name = 'e' WHERE Name = 'a'");
        db->execute("INSERT INTO Items (Name) VALUES ('bb')");
        db->execute("DELETE FROM Items WHERE Name = 'c'");
        db->beginTrans();
        for (int i = 0; i < extra; ++i) addItem("z", i);
        db->commitTrans();
        EXPECT_EQ(rs->field("Name").toString(), "b") << extra;
        std::vector<std::string> after;
        for (rs->moveNext(); !rs->eof() && rs->field("Name").toString() != "z"; rs->moveNext())
            after.push_back(rs->field("Name").toString());
        EXPECT_EQ(after, (std::vector<std::string>{"bb", "d", "e"})) << extra;
        rs->seek("=", {Value("d")});
        db->execute("DELETE FROM Items WHERE Name = 'd'");
        EXPECT_EQ(errorOf([&] { rs->field("Name"); }), dao::ErrRecordDeleted) << extra;
        rs->moveNext();
        EXPECT_EQ(rs->field("Name").toString(), "e") << extra;
        rs->edit();
        rs->setField("Qty", 3);
        db->execute("DELETE FROM Items WHERE Name = 'e'");
        EXPECT_EQ(errorOf([&] { rs->update(); }), dao::ErrRecordDeleted) << extra;
    }
}

TEST_F(DaoTest, SwitchingIndexesKeepsEveryOrderUpToDate)
{
    makeItems();
    addItem("m", 1);   // ID 1
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    rs->setIndex("PrimaryKey");
    rs->addNew();
    rs->setField("Name", "a");   // ID 2, added through the recordset
    rs->update();
    addItem("z", 3);   // ID 3, added behind it
    rs->setIndex("NameIndex");
    EXPECT_EQ(idsInOrder(*rs), (std::vector<long>{2, 1, 3}));
    rs->moveFirst();
    rs->remove();   // ID 2 goes through the name order
    rs->setIndex("PrimaryKey");
    EXPECT_EQ(idsInOrder(*rs), (std::vector<long>{1, 3}));
    rs->setIndex("primarykey");   // the same index again
    rs->seek("=", {Value(3)});
    EXPECT_EQ(rs->field("Name").toString(), "z");
}

TEST_F(DaoTest, EmptyingTheTableBehindARecordsetIsSeen)
{
    makeItems();
    addItem("a", 1);
    addItem("b", 1);
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    EXPECT_EQ(rs->recordCount(), 2);
    // Schema statements just before must not hide the deletion.
    db->execute("CREATE TABLE Other (X INTEGER); DROP TABLE Other; DROP INDEX \"Items.NameQty\"");
    EXPECT_EQ(rs->recordCount(), 2);
    db->execute("DELETE FROM Items");
    rs->moveFirst();
    EXPECT_TRUE(rs->eof());
}

// The cursor of a table-type recordset against a plain model: the rows sorted
// in index order (NULL first, equal keys by ID), positions kept by ID or, for a
// removed row, by its old keys.  Random seeks, moves, removals and changes
// made behind the recordset must leave both on the same row.
TEST_F(DaoTest, TableCursorFollowsAPlainSortedModel)
{
    TableDef t;
    t.name = "Mix";
    t.fields = {field("ID", FieldType::Counter), field("Name", FieldType::Text, 10), field("Qty", FieldType::Integer)};
    IndexDef both = index("NameQty", {"Name", "Qty"});
    both.descending = {false, true};
    IndexDef nonNull = index("QtyOnly", {"Qty"});
    nonNull.ignoreNulls = true;
    t.indexes = {index("PrimaryKey", {"ID"}, true, true), both, nonNull};
    db->createTable(t);

    struct ModelRow {
        long id;
        std::optional<std::string> name;
        std::optional<int> qty;
    };
    std::vector<ModelRow> rows;
    std::mt19937 rng(20240611);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto randomName = [&]() -> std::optional<std::string> {
        if (pick(6) == 0) return std::nullopt;
        std::string s(1, static_cast<char>((pick(2) ? 'a' : 'A') + pick(4)));
        return s;
    };
    auto randomQty = [&]() -> std::optional<int> {
        if (pick(6) == 0) return std::nullopt;
        return pick(4);
    };
    auto toValue = [](const auto& o) { return o ? Value(*o) : Value(); };
    auto insertBehind = [&] {
        ModelRow r{0, randomName(), randomQty()};
        db->execute("INSERT INTO Mix (Name, Qty) VALUES (?, ?)", {toValue(r.name), toValue(r.qty)});
        r.id = static_cast<long>(
            db->openRecordset("SELECT max(ID) FROM Mix", RecordsetType::Snapshot)->field(0).toInt64());
        rows.push_back(r);
    };
    for (int i = 0; i < 40; ++i) insertBehind();

    // Keys of a row in the index as comparable tuples: NULL smallest, text without case.
    using Key = std::vector<std::optional<std::string>>;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    auto qtyText = [](int q) { return std::string(1, static_cast<char>('0' + q)); };
    struct Order {
        const char* name;
        bool useName;
    };
    auto keyOf = [&](const ModelRow& r, bool byName) {
        Key k;
        if (byName) {
            k.push_back(r.name ? std::optional<std::string>(lower(*r.name)) : std::nullopt);
            k.push_back(r.qty ? std::optional<std::string>(qtyText(*r.qty)) : std::nullopt);
        } else {
            k.push_back(r.qty ? std::optional<std::string>(qtyText(*r.qty)) : std::nullopt);
        }
        return k;
    };
    // <0, 0, >0 in index order over the first n parts (Qty descending in NameQty).
    auto compare = [&](const Key& a, const Key& b, bool byName, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            int c = 0;
            if (!a[i] && b[i])
                c = -1;
            else if (a[i] && !b[i])
                c = 1;
            else if (a[i] && b[i])
                c = *a[i] < *b[i] ? -1 : (*a[i] > *b[i] ? 1 : 0);
            if (byName && i == 1) c = -c;
            if (c) return c;
        }
        return 0;
    };
    auto sorted = [&](bool byName) {
        std::vector<ModelRow> out;
        for (const auto& r : rows)
            if (byName || r.qty) out.push_back(r);
        std::stable_sort(out.begin(), out.end(), [&](const ModelRow& a, const ModelRow& b) {
            const int c = compare(keyOf(a, byName), keyOf(b, byName), byName, byName ? 2 : 1);
            return c < 0 || (c == 0 && a.id < b.id);
        });
        return out;
    };

    for (const Order order : {Order{"NameQty", true}, Order{"QtyOnly", false}}) {
        const bool byName = order.useName;
        auto rs = db->openRecordset("Mix", RecordsetType::Table);
        rs->setIndex(order.name);
        // The model's place: the current ID, or -1 before the first, -2 after the last, or a removed row.
        long current = 0;
        std::optional<std::pair<Key, long>> removed;
        auto placeOf = [&](const std::vector<ModelRow>& v) {
            // Index of the current row, or of the first row after the removed one.
            if (!removed && current == -1) return -1L;
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (removed) {
                    const int c = compare(keyOf(v[i], byName), removed->first, byName, byName ? 2 : 1);
                    if (c > 0 || (c == 0 && v[i].id > removed->second)) return static_cast<long>(i);
                } else if (v[i].id == current) {
                    return static_cast<long>(i);
                }
            }
            return static_cast<long>(v.size());
        };
        auto setFrom = [&](const std::vector<ModelRow>& v, long i) {
            removed.reset();
            current = i < 0 ? -1 : (i >= static_cast<long>(v.size()) ? -2 : v[static_cast<std::size_t>(i)].id);
        };
        rs->moveFirst();
        setFrom(sorted(byName), 0);
        for (int step = 0; step < 600; ++step) {
            const auto v = sorted(byName);
            const int what = pick(11);
            std::string did;
            if (what == 0) {
                insertBehind();
                did = "insert behind";
            } else if (what == 1 && !rows.empty()) {
                auto& r = rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))];
                r.name = randomName();
                r.qty = randomQty();
                db->execute("UPDATE Mix SET Name = ?, Qty = ? WHERE ID = ?",
                            {toValue(r.name), toValue(r.qty), Value(r.id)});
                if (r.id == current && !byName && !r.qty) {   // left the index that skips empty keys
                    removed = std::make_pair(Key{}, r.id);
                }
                did = "update behind";
                if (removed && removed->first.empty()) {
                    // The removed row's place is where it was before the change.
                    for (const auto& old : v)
                        if (old.id == r.id) removed->first = keyOf(old, byName);
                }
            } else if (what == 2 && current > 0 && !removed) {
                rs->remove();
                for (const auto& r : v)
                    if (r.id == current) removed = std::make_pair(keyOf(r, byName), r.id);
                rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const ModelRow& r) { return r.id == current; }),
                           rows.end());
                did = "remove";
            } else if (what <= 4) {
                const SeekOpCase ops[] = {{"=", 0}, {">=", 1}, {">", 2}, {"<=", 3}, {"<", 4}};
                const auto& op = ops[pick(5)];
                ModelRow probe{0, randomName(), randomQty()};
                const std::size_t parts = byName ? static_cast<std::size_t>(1 + pick(2)) : 1;
                std::vector<Value> keys;
                if (byName) {
                    keys.push_back(toValue(probe.name));
                    if (parts == 2) keys.push_back(toValue(probe.qty));
                } else {
                    keys.push_back(toValue(probe.qty));
                }
                rs->seek(op.text, keys);
                const Key pk = keyOf(probe, byName);
                long found = -1;
                const long n = static_cast<long>(v.size());
                if (op.kind <= 2) {
                    for (long i = 0; i < n && found < 0; ++i) {
                        const int c = compare(keyOf(v[static_cast<std::size_t>(i)], byName), pk, byName, parts);
                        if ((op.kind == 0 && c == 0) || (op.kind == 1 && c >= 0) || (op.kind == 2 && c > 0)) found = i;
                    }
                } else {
                    for (long i = n - 1; i >= 0 && found < 0; --i) {
                        const int c = compare(keyOf(v[static_cast<std::size_t>(i)], byName), pk, byName, parts);
                        if ((op.kind == 3 && c <= 0) || (op.kind == 4 && c < 0)) found = i;
                    }
                }
                EXPECT_EQ(rs->noMatch(), found < 0) << "seek " << op.text << " step " << step;
                setFrom(v, found < 0 ? n : found);
                did = std::string("seek ") + op.text;
            } else if (what <= 6) {
                const long i = placeOf(v);
                if (rs->eof()) continue;
                rs->moveNext();
                setFrom(v, removed ? i : i + 1);
                did = "moveNext";
            } else if (what <= 8) {
                long i = placeOf(v);
                if (rs->bof()) continue;
                rs->movePrevious();
                setFrom(v, i - 1);
                did = "movePrevious";
            } else if (what == 10) {
                // The next row only when it shares the first key parts with this one.
                const std::size_t parts = byName ? static_cast<std::size_t>(1 + pick(2)) : 1;
                const long i = placeOf(v);
                const long n = static_cast<long>(v.size());
                long next = -1;
                if (removed && i < n &&
                    compare(keyOf(v[static_cast<std::size_t>(i)], byName), removed->first, byName, parts) == 0)
                    next = i;
                else if (!removed && current > 0 && i + 1 < n &&
                         compare(keyOf(v[static_cast<std::size_t>(i + 1)], byName),
                                 keyOf(v[static_cast<std::size_t>(i)], byName), byName, parts) == 0)
                    next = i + 1;
                EXPECT_EQ(rs->moveNextMatch(static_cast<int>(parts)), next >= 0) << "step " << step;
                if (next >= 0) setFrom(v, next);
                did = "moveNextMatch " + std::to_string(parts);
            } else {
                if (pick(2)) {
                    rs->moveFirst();
                    setFrom(v, 0);
                } else {
                    rs->moveLast();
                    setFrom(v, v.empty() ? 0 : static_cast<long>(v.size()) - 1);
                }
                did = "moveFirst/Last";
            }
            // Both on the same place.
            if (removed) {
                EXPECT_EQ(errorOf([&] { rs->field("ID"); }), dao::ErrRecordDeleted) << did << " step " << step;
            } else if (current > 0) {
                ASSERT_FALSE(rs->eof()) << did << " step " << step;
                EXPECT_EQ(rs->field("ID").toInt64(), current) << did << " step " << step << " " << order.name;
            } else {
                EXPECT_EQ(errorOf([&] { rs->field("ID"); }), dao::ErrNoCurrentRecord) << did << " step " << step;
            }
            EXPECT_EQ(rs->recordCount(), static_cast<long>(sorted(byName).size()));
        }
    }
}

// Walking the matches of a seek: every row of the key in insertion order, the
// cursor kept on the last one, rows added behind the walk seen, and the
// walk's partial key on a two-part index.
TEST_F(DaoTest, MoveNextMatchWalksTheRowsOfOneKeyAndStopsOnTheLast)
{
    makeItems();
    for (int i = 0; i < 10; ++i) addItem(i % 2 ? "door" : "DOOR", 9 - i);
    addItem("frame", 1);
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    rs->seek(dao::SeekOp::EQ, Value("Door"));
    std::vector<long> ids;
    for (bool more = !rs->noMatch(); more; more = rs->moveNextMatch(1)) {
        ids.push_back(static_cast<long>(rs->field("ID").toInt64()));
        if (ids.size() == 6) addItem("door", 0);   // behind the walk, after its rows
    }
    EXPECT_EQ(ids, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(rs->field("ID").toInt64(), 12);
    EXPECT_FALSE(rs->moveNextMatch(1));
    rs->moveNext();
    EXPECT_EQ(rs->field("Name").toString(), "frame");
    EXPECT_FALSE(rs->moveNextMatch(1));

    // On both parts of NameQty the walk stops at the first change of Qty.
    rs->setIndex("NameQty");
    rs->seek(dao::SeekOp::EQ, Value("door"));
    EXPECT_EQ(rs->field("Qty").toInt64(), 0);
    EXPECT_TRUE(rs->moveNextMatch(2));   // the two rows of Qty 0
    EXPECT_FALSE(rs->moveNextMatch(2));
    EXPECT_TRUE(rs->moveNextMatch(1));
    EXPECT_EQ(rs->field("Qty").toInt64(), 1);

    auto snapshot = db->openRecordset("SELECT * FROM Items", RecordsetType::Snapshot);
    EXPECT_EQ(errorOf([&] { snapshot->moveNextMatch(1); }), dao::ErrNotSupported);
}

// ---- Exact bytes -------------------------------------------------------------------

TEST_F(DaoTest, TextAndMemoKeepEveryByte)
{
    makeItems();
    std::string marked = "A";
    marked += '\0';
    for (int c = 249; c <= 255; ++c) marked += static_cast<char>(c);
    marked += "Z";
    std::string memo(3000, 'x');
    memo[10] = '\0';
    memo[11] = static_cast<char>(255);
    memo[2999] = static_cast<char>(249);
    {
        auto rs = db->openRecordset("Items", RecordsetType::Table);
        rs->addNew();
        rs->setField("Name", marked);
        rs->setField("Notes", memo);
        rs->update();
    }
    db->execute("INSERT INTO Items (Name, Notes) VALUES (?, ?)", {marked + "2", memo + "2"});
    db->close();
    db = Database::open(path("test.mdb"));
    auto rs = db->openRecordset("SELECT Name, Notes FROM Items ORDER BY ID", RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->field("Name").toString(), marked);
    EXPECT_EQ(rs->field("Notes").toString(), memo);
    rs->moveNext();
    EXPECT_EQ(rs->field("Name").toString(), marked + "2");
    EXPECT_EQ(rs->field("Notes").toString(), memo + "2");
    // The bytes also compare through the collation: lower case markers fold.
    std::string upperMarked = marked;
    for (char& c : upperMarked) c = static_cast<char>(vb::upperChar(static_cast<unsigned char>(c)));
    auto found = db->openRecordset("SELECT ID FROM Items WHERE Name = ?", RecordsetType::Snapshot, {upperMarked});
    EXPECT_EQ(found->recordCount(), 1);
}

TEST_F(DaoTest, SqlTextFunctionsCountWindows1252Bytes)
{
    // \xE9\xBB would be one character to a UTF-8 reader.
    const std::string text = std::string("a\xE9\xBB") + '\0' + "\xFFz";
    struct Case {
        const char* expr;
        Value expected;
    };
    const Case cases[] = {
        {"length(?)", 6},
        {"substr(?, 2, 2)", "\xE9\xBB"},
        {"substr(?, -2)", "\xFFz"},
        {"substr(?, 0, 2)", "a"},
        {"substr(?, 3, -2)", "a\xE9"},
        {"instr(?, 'z')", 6},
        {"upper(?)", std::string("A\xC9\xBB") + '\0' + "\x9FZ"},
    };
    for (const auto& c : cases) {
        auto rs = db->openRecordset(std::string("SELECT ") + c.expr, RecordsetType::Snapshot, {text});
        EXPECT_EQ(rs->field(0), c.expected) << c.expr;
    }
}

// ---- Writing values ------------------------------------------------------------------

TEST_F(DaoTest, ValueThatDoesNotFitLeavesTheRowUnchanged)
{
    makeItems();
    addItem("a", 5, 1.5);
    struct Case {
        const char* field;
        Value v;
        int error;
    };
    const Case cases[] = {
        {"Qty", "abc", dao::ErrTypeConversion},     {"Qty", "", dao::ErrTypeConversion},
        {"Price", "12x", dao::ErrTypeConversion},   {"Qty", 40000, dao::ErrNumericOverflow},
        {"Qty", "-32769", dao::ErrNumericOverflow}, {"Name", std::string(21, 'n'), dao::ErrFieldTooLong},
    };
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    for (const auto& c : cases) {
        rs->moveFirst();
        rs->edit();
        EXPECT_EQ(errorOf([&] { rs->setField(c.field, c.v); }), c.error) << c.field << " " << c.v.toString();
        EXPECT_EQ(rs->editMode(), dao::EditMode::Edit);
        rs->update();   // nothing was assigned
        // The same value through SQL is refused by the table itself.
        EXPECT_EQ(errorOf([&] { db->execute(std::string("UPDATE Items SET ") + c.field + " = ?", {c.v}); }), c.error)
            << c.field;
        EXPECT_EQ(rs->field("Qty").toInt64(), 5);
        EXPECT_EQ(rs->field("Price").toDouble(), 1.5);
        EXPECT_EQ(rs->field("Name").toString(), "a");
    }
}

// The number of the dao::Error f raises (0 when it returns or raises another kind).
int daoErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const dao::Error& e) {
        return e.number();
    } catch (...) {
        return -1;
    }
    return 0;
}

// Dates outside 1 January 100 .. 31 December 9999, days that do not exist,
// times outside a day and NaN or infinity in any field are refused with
// 3421, by the recordset and by the table itself, and leave the row as it was.
TEST_F(DaoTest, DatesOutOfRangeAndNonFiniteNumbersAreRefused)
{
    TableDef t;
    t.name = "Kinds";
    t.fields = {field("When", FieldType::Date),  field("Ratio", FieldType::Double),
                field("Notes", FieldType::Memo), field("Label", FieldType::Text, 10),
                field("Qty", FieldType::Long),   field("Cost", FieldType::Currency)};
    db->createTable(t);
    db->execute("INSERT INTO Kinds (\"When\", Ratio, Notes, Label, Qty, Cost) VALUES (45352, 0.5, 'n', 'l', 3, 2)");
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* field;
        Value v;
    };
    const Case cases[] = {
        {"When", "2000-2000000000-1"},
        {"When", "1/1/2000 -2147483648:00"},
        {"When", "1/1/99999999"},
        {"When", "1/1/2000 99999999999:00"},
        {"When", "0099-12-31"},
        {"When", "10000-01-01"},
        {"When", "2/30/2021"},
        {"When", "2/29/2023"},
        {"When", "1/1/2000 24:00"},
        {"When", "1/1/2000 13:00 PM"},
        {"When", "-1/1/2000"},
        {"When", 1e300},
        {"When", -657435.0},
        {"When", 2958466.0},
        {"When", nan},
        {"When", inf},
        {"Ratio", nan},
        {"Ratio", inf},
        {"Ratio", -inf},
        {"Notes", nan},
        {"Label", inf},
        {"Qty", nan},
        {"Cost", nan},
    };
    auto rs = db->openRecordset("Kinds", RecordsetType::Table);
    for (const auto& c : cases) {
        const std::string shown = c.v.isText() ? c.v.toString() : std::to_string(c.v.toDouble());
        rs->moveFirst();
        rs->edit();
        EXPECT_EQ(daoErrorOf([&] { rs->setField(c.field, c.v); }), dao::ErrTypeConversion) << c.field << " " << shown;
        rs->update();
        EXPECT_EQ(daoErrorOf([&] { db->execute("UPDATE Kinds SET " + dao::quoteIdentifier(c.field) + " = ?", {c.v}); }),
                  dao::ErrTypeConversion)
            << c.field << " " << shown;
        rs->moveFirst();
        EXPECT_EQ(rs->field("When").toDouble(), 45352) << shown;
        EXPECT_EQ(rs->field("Ratio").toDouble(), 0.5) << shown;
        EXPECT_EQ(rs->field("Notes").toString(), "n") << shown;
    }
    // The ends of the range and real days are dates.
    const struct {
        Value v;
        double day;
    } good[] = {
        {"0100-01-01", -657434}, {"12/31/9999 23:59:59", 2958465 + 86399 / 86400.0},
        {"2/29/2024", 45351},    {"2024-03-01 12:00 PM", 45352.5},
        {"1/1/00", 36526},       {-657434.0, -657434},
        {"13:30", 0.5625},
    };
    for (const auto& g : good) {
        rs->moveFirst();
        rs->edit();
        rs->setField("When", g.v);
        rs->update();
        rs->moveFirst();
        EXPECT_DOUBLE_EQ(rs->field("When").toDouble(), g.day) << g.v.toString();
    }
}

// Which check refused a value comes from the check's kind, never from text in
// the field's name.
TEST_F(DaoTest, RefusalsAreNamedByTheirCheckWhateverTheFieldsAreCalled)
{
    TableDef t;
    t.name = "Odd";
    FieldDef strict = field("eq_zero_B", FieldType::Text, 5);
    strict.allowZeroLength = false;
    t.fields = {field("Aeq_zero_", FieldType::Text, 20), field("B", FieldType::Text, 5), strict,
                field("eq_len_eq_range_", FieldType::Integer)};
    db->createTable(t);
    db->execute("INSERT INTO Odd (B, eq_zero_B) VALUES ('b', 'z')");
    auto rs = db->openRecordset("Odd", RecordsetType::Table);
    const std::string tooLong(21, 'x');
    rs->moveFirst();
    rs->edit();
    EXPECT_EQ(daoErrorOf([&] { rs->setField("Aeq_zero_", tooLong); }), dao::ErrFieldTooLong);
    EXPECT_EQ(daoErrorOf([&] { rs->setField("eq_zero_B", ""); }), dao::ErrZeroLength);
    EXPECT_EQ(daoErrorOf([&] { rs->setField("eq_len_eq_range_", "x"); }), dao::ErrTypeConversion);
    rs->setField("B", "");
    rs->update();
    EXPECT_EQ(daoErrorOf([&] { db->execute("UPDATE Odd SET Aeq_zero_ = ?", {tooLong}); }), dao::ErrFieldTooLong);
    EXPECT_EQ(daoErrorOf([&] { db->execute("UPDATE Odd SET eq_zero_B = ''"); }), dao::ErrZeroLength);
    EXPECT_EQ(daoErrorOf([&] { db->execute("UPDATE Odd SET eq_len_eq_range_ = 'x'"); }), dao::ErrTypeConversion);
    EXPECT_EQ(daoErrorOf([&] { db->execute("UPDATE Odd SET eq_len_eq_range_ = 99999"); }), dao::ErrNumericOverflow);
    db->execute("UPDATE Odd SET B = ''");
    db->close();
    db = Database::open(path("test.mdb"));
    const TableDef back = db->tableDef("Odd");
    EXPECT_TRUE(back.fields[0].allowZeroLength);
    EXPECT_TRUE(back.fields[1].allowZeroLength);
    EXPECT_FALSE(back.fields[2].allowZeroLength);
}

TEST_F(DaoTest, ValuesConvertToTheFieldType)
{
    TableDef t;
    t.name = "Kinds";
    t.fields = {field("Flag", FieldType::Boolean), field("Small", FieldType::Integer), field("When", FieldType::Date),
                field("Cash", FieldType::Currency), field("Label", FieldType::Text, 10)};
    db->createTable(t);
    auto rs = db->openRecordset("Kinds", RecordsetType::Table);
    rs->addNew();
    rs->setField("Flag", "Yes");
    rs->setField("Small", "2.5");   // half to even
    rs->setField("When", "2024-03-01");
    rs->setField("Cash", 1.23456);
    rs->setField("Label", 42);
    rs->update();
    rs->moveFirst();
    EXPECT_EQ(rs->field("Flag").toInt64(), -1);
    EXPECT_EQ(rs->field("Small").toInt64(), 2);
    EXPECT_DOUBLE_EQ(rs->field("When").toDouble(), 45352.0);
    EXPECT_DOUBLE_EQ(rs->field("Cash").toDouble(), 1.2346);
    EXPECT_EQ(rs->field("Label").toString(), "42");
}

TEST_F(DaoTest, DuplicateKeyIsRefusedAndNothingIsAdded)
{
    TableDef t;
    t.name = "Codes";
    t.fields = {field("Code", FieldType::Text, 10), field("Descr", FieldType::Text, 50)};
    t.indexes = {index("PrimaryKey", {"Code"}, true, true)};
    db->createTable(t);
    db->execute("INSERT INTO Codes (Code) VALUES ('AB')");
    auto rs = db->openRecordset("Codes", RecordsetType::Table);
    rs->addNew();
    rs->setField("Code", "ab");   // same key without regard to case
    EXPECT_EQ(errorOf([&] { rs->update(); }), dao::ErrDuplicateKey);
    rs->cancelUpdate();
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Codes (Code) VALUES (?)", {"Ab"}); }), dao::ErrDuplicateKey);
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(DaoTest, RequiredFieldRefusesNullAndNonEmptyFieldRefusesEmptyText)
{
    TableDef t;
    t.name = "Req";
    FieldDef noEmpty = field("NoEmpty", FieldType::Text, 5);
    noEmpty.allowZeroLength = false;
    t.fields = {field("ID", FieldType::Long, 0, true), field("Other", FieldType::Text, 5), noEmpty};
    db->createTable(t);
    auto rs = db->openRecordset("Req", RecordsetType::Table);
    rs->addNew();
    rs->setField("Other", "x");
    EXPECT_EQ(errorOf([&] { rs->update(); }), dao::ErrFieldRequired);
    EXPECT_EQ(rs->editMode(), dao::EditMode::AddNew);
    rs->setField("ID", 7);
    EXPECT_EQ(errorOf([&] { rs->setField("NoEmpty", ""); }), dao::ErrZeroLength);
    rs->setField("Other", "");
    rs->update();
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Req SET NoEmpty = ''"); }), dao::ErrZeroLength);
    const TableDef back = db->tableDef("Req");
    EXPECT_TRUE(back.fields[1].allowZeroLength);
    EXPECT_FALSE(back.fields[2].allowZeroLength);
}

TEST_F(DaoTest, CounterIsKnownFromAddNewAndNumbersRows)
{
    makeItems();
    addItem("x", 1);
    auto rs = db->openRecordset("Items", RecordsetType::Dynaset);
    rs->addNew();
    const auto id = rs->field("ID").toInt64();
    EXPECT_EQ(id, 2);
    rs->setField("Name", "y");
    rs->update();
    rs->setBookmark(rs->lastModified());
    EXPECT_EQ(rs->field("ID").toInt64(), id);
    EXPECT_EQ(rs->field("Name").toString(), "y");
    rs->remove();
    addItem("z", 1);
    auto again = db->openRecordset("SELECT max(ID) FROM Items", RecordsetType::Snapshot);
    EXPECT_EQ(again->field(0).toInt64(), 3);   // numbers are not reused
}

// ---- Navigation and editing ---------------------------------------------------------

TEST_F(DaoTest, RemoveLeavesADeletedCurrentRowAndMovingGoesOn)
{
    makeItems();
    for (const char* n : {"a", "b", "c"}) addItem(n, 1);
    for (auto type : {RecordsetType::Table, RecordsetType::Dynaset}) {
        auto rs = type == RecordsetType::Table ? db->openRecordset("Items", type)
                                               : db->openRecordset("SELECT * FROM Items ORDER BY Name", type);
        if (type == RecordsetType::Table) rs->setIndex("NameIndex");
        rs->moveFirst();
        rs->moveNext();   // b
        rs->remove();
        EXPECT_EQ(errorOf([&] { rs->field("Name"); }), dao::ErrRecordDeleted);
        EXPECT_FALSE(rs->eof());
        rs->moveNext();
        EXPECT_EQ(rs->field("Name").toString(), "c");
        rs->movePrevious();
        EXPECT_EQ(rs->field("Name").toString(), "a");
        rs->movePrevious();
        EXPECT_TRUE(rs->bof());
        EXPECT_EQ(errorOf([&] { rs->field("Name"); }), dao::ErrNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), dao::ErrNoCurrentRecord);
        db->execute("INSERT INTO Items (Name, Qty) VALUES ('b', 1)");
    }
}

TEST_F(DaoTest, EmptyRecordsetIsAtBothEnds)
{
    makeItems();
    auto rs = db->openRecordset("SELECT * FROM Items", RecordsetType::Snapshot);
    EXPECT_TRUE(rs->bof());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), dao::ErrNoCurrentRecord);
}

TEST_F(DaoTest, EditInTableOrderMovesTheRowToItsNewPlace)
{
    makeItems();
    for (const char* n : {"a", "c", "e"}) addItem(n, 1);
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    rs->moveFirst();
    rs->edit();
    rs->setField("Name", "z");
    rs->cancelUpdate();
    EXPECT_EQ(rs->field("Name").toString(), "a");
    EXPECT_EQ(rs->fieldCount(), 5);
    EXPECT_EQ(rs->fieldName(1), "Name");
    EXPECT_EQ(rs->fieldIndex("NAME"), 1);
    EXPECT_EQ(rs->field(1).toString(), "a");
    rs->edit();
    rs->setField(1, "d");
    EXPECT_EQ(rs->field("Name").toString(), "d");   // the buffer while editing
    rs->update();
    EXPECT_EQ(rs->field("Name").toString(), "d");
    rs->moveNext();
    EXPECT_EQ(rs->field("Name").toString(), "e");
    rs->addNew();
    rs->setField("Name", "b");
    rs->update();
    EXPECT_EQ(rs->field("Name").toString(), "e");   // the current row stays current
    std::vector<std::string> names;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) names.push_back(rs->field("Name").toString());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "d", "e"}));
}

TEST_F(DaoTest, DynasetOverSelectWithParametersCanBeEdited)
{
    makeItems();
    addItem("O'Brien \"Jr\"", 1);
    addItem("other", 2);
    auto rs = db->openRecordset("SELECT i.Name, i.Qty, i.Qty * 2 AS Twice FROM Items AS i WHERE i.Name = ?",
                                RecordsetType::Dynaset, {"o'brien \"jr\""});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("Twice").toInt64(), 2);
    rs->edit();
    rs->setField("Qty", 9);
    EXPECT_EQ(errorOf([&] { rs->setField("Twice", 1); }), dao::ErrFieldNotUpdatable);
    rs->update();
    auto check = db->openRecordset("SELECT Qty FROM Items WHERE Name = ?", RecordsetType::Snapshot, {"O'Brien \"Jr\""});
    EXPECT_EQ(check->field("Qty").toInt64(), 9);
    auto snap = db->openRecordset("Items", RecordsetType::Snapshot);
    EXPECT_EQ(errorOf([&] { snap->edit(); }), dao::ErrReadOnly);
}

TEST_F(DaoTest, DynasetSeesChangesToItsRowsAndAddsAtTheEnd)
{
    makeItems();
    addItem("m", 1);
    addItem("a", 2);
    auto rs = db->openRecordset("SELECT * FROM Items ORDER BY Name");
    db->execute("UPDATE Items SET Qty = 5 WHERE Name = 'a'");
    EXPECT_EQ(rs->field("Qty").toInt64(), 5);
    rs->moveLast();
    rs->moveNext();
    rs->addNew();
    rs->setField("Name", "b");
    rs->update();
    EXPECT_TRUE(rs->eof());   // no current row before, none after
    rs->moveLast();
    EXPECT_EQ(rs->field("Name").toString(), "b");
}

TEST_F(DaoTest, FindsWithCriteriaAndWithColumnOperatorValue)
{
    makeItems();
    for (const char* n : {"x1", "y", "x2", "y", "x3", "caf\xE9"}) addItem(n, 1);
    auto rs = db->openRecordset("SELECT * FROM Items ORDER BY ID");
    EXPECT_TRUE(rs->findFirst("Name LIKE ?", {"X%"}));
    EXPECT_EQ(rs->field("ID").toInt64(), 1);
    EXPECT_TRUE(rs->findNext("Name LIKE ?", {"X%"}));
    EXPECT_EQ(rs->field("ID").toInt64(), 3);
    EXPECT_TRUE(rs->findFirst("Name", "=", Value("CAF\xC9")));
    EXPECT_EQ(rs->field("ID").toInt64(), 6);
    EXPECT_TRUE(rs->findLast("Name LIKE ?", {"X%"}));
    EXPECT_EQ(rs->field("ID").toInt64(), 5);
    EXPECT_TRUE(rs->findPrevious("Name LIKE ?", {"X%"}));
    EXPECT_EQ(rs->field("ID").toInt64(), 3);
    EXPECT_FALSE(rs->findNext("Name = ?", {"none"}));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->field("ID").toInt64(), 3);   // the position is kept
    EXPECT_TRUE(rs->findFirst("name", "=", Value("Y")));
    EXPECT_EQ(rs->field("ID").toInt64(), 2);
    EXPECT_TRUE(rs->findNext("NAME", "=", Value("y")));
    EXPECT_EQ(rs->field("ID").toInt64(), 4);
    EXPECT_EQ(errorOf([&] { rs->findFirst("Name", "; DROP TABLE Items; --", Value(1)); }), dao::ErrSyntax);
    EXPECT_EQ(errorOf([&] { rs->findFirst("Missing", "=", Value(1)); }), dao::ErrItemNotFound);
    // A recordset of computed columns is searched as it stands.
    auto computed = db->openRecordset("SELECT Name || '!' AS Shout FROM Items ORDER BY ID", RecordsetType::Snapshot);
    EXPECT_TRUE(computed->findFirst("Shout = ?", {"X2!"}));
    EXPECT_EQ(computed->absolutePosition(), 2);
}

// ---- Errors ----------------------------------------------------------------------------

TEST_F(DaoTest, FilesThatAreNotDatabasesCannotBeOpened)
{
    {
        std::ofstream garbage(path("garbage.mdb"), std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>((i * 37) & 0xFF));
    }
    {
        std::ofstream empty(path("empty.mdb"));
    }
    for (const char* name : {"missing.mdb", "garbage.mdb", "empty.mdb"})
        EXPECT_EQ(errorOf([&] { Database::open(path(name)); }), dao::ErrCannotOpen) << name;
    EXPECT_EQ(errorOf([&] { Database::create(path("test.mdb")); }), dao::ErrDatabaseExists);
}

TEST_F(DaoTest, MissingTablesAndFieldsHaveJetNumbers)
{
    makeItems();
    EXPECT_EQ(errorOf([&] { db->openRecordset("Nope", RecordsetType::Table); }), dao::ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { db->openRecordset("Nope"); }), dao::ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT * FROM Nope"); }), dao::ErrQueryTableNotFound);
    EXPECT_EQ(errorOf([&] { db->execute("DELETE FROM Nope"); }), dao::ErrQueryTableNotFound);
    auto rs = db->openRecordset("Items");
    EXPECT_EQ(errorOf([&] { rs->field("Nope"); }), dao::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { db->checkedTableName("Items; DROP TABLE Items"); }), dao::ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { db->checkedFieldName("Items", "Nope"); }), dao::ErrItemNotFound);
    EXPECT_EQ(db->checkedTableName("ITEMS"), "Items");
    EXPECT_EQ(db->checkedFieldName("items", "qty"), "Qty");
    EXPECT_EQ(errorOf([&] { db->checkedTableName("__eq_indexes"); }), dao::ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { rs->update(); }), dao::ErrUpdateWithoutEdit);
}

// ---- Schema -------------------------------------------------------------------------------

TEST_F(DaoTest, DefinitionsKeepOrderTypesSizesAndIndexesAfterReopen)
{
    makeItems();
    TableDef other;
    other.name = "Other";
    other.fields = {field("Z", FieldType::Long, 0, true), field("A", FieldType::Text, 8),
                    field("Yes", FieldType::Boolean),     field("B", FieldType::Byte),
                    field("S", FieldType::Single),        field("C", FieldType::Currency),
                    field("D", FieldType::Date),          field("Bin", FieldType::Binary)};
    IndexDef pk = index("PrimaryKey", {"Z", "A"}, true, true);
    pk.descending = {false, true};
    other.indexes = {index("NameIndex", {"A"}), pk};
    db->createTable(other);
    db->close();
    db = Database::open(path("test.mdb"));
    EXPECT_EQ(db->tableNames(), (std::vector<std::string>{"Items", "Other"}));
    const TableDef t = db->tableDef("other");
    ASSERT_EQ(t.fields.size(), other.fields.size());
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        EXPECT_EQ(t.fields[i].name, other.fields[i].name);
        EXPECT_EQ(t.fields[i].type, other.fields[i].type) << t.fields[i].name;
    }
    EXPECT_EQ(t.fields[1].size, 8);
    EXPECT_TRUE(t.fields[0].required);
    ASSERT_EQ(t.indexes.size(), 2u);
    EXPECT_EQ(t.indexes[0].name, "NameIndex");
    EXPECT_FALSE(t.indexes[0].unique);
    EXPECT_EQ(t.indexes[1].name, "PrimaryKey");
    EXPECT_TRUE(t.indexes[1].primary);
    EXPECT_EQ(t.indexes[1].fields, (std::vector<std::string>{"Z", "A"}));
    EXPECT_EQ(t.indexes[1].descending, (std::vector<bool>{false, true}));
    // Index names are the table's own: both tables have "NameIndex" and "PrimaryKey".
    const TableDef items = db->tableDef("Items");
    EXPECT_EQ(items.fields[0].type, FieldType::Counter);
    ASSERT_NE(items.index("PrimaryKey"), nullptr);
    EXPECT_TRUE(items.index("PrimaryKey")->primary);
    EXPECT_EQ(errorOf([&] { db->tableDef("Nope"); }), dao::ErrItemNotFound);
}

TEST_F(DaoTest, FieldsAndIndexesChangeWithDataKept)
{
    makeItems();
    addItem("b", 1);
    addItem("a", 2);
    db->addField("Items", field("Extra", FieldType::Long));
    EXPECT_EQ(errorOf([&] { db->addField("Items", field("extra", FieldType::Long)); }), dao::ErrFieldExists);
    EXPECT_EQ(errorOf([&] { db->dropField("Items", "Name"); }), dao::ErrFieldInIndex);
    db->dropField("Items", "Price");
    db->dropIndex("Items", "NameQty");
    EXPECT_EQ(errorOf([&] { db->dropIndex("Items", "NameQty"); }), dao::ErrItemNotFound);
    db->createIndex("Items", index("QtyIndex", {"Qty"}, false, true));
    EXPECT_EQ(errorOf([&] { db->createIndex("Items", index("qtyindex", {"Qty"})); }), dao::ErrIndexExists);
    const TableDef t = db->tableDef("Items");
    std::vector<std::string> names;
    for (const auto& f : t.fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "Name", "Qty", "Notes", "Extra"}));
    std::vector<std::string> indexes;
    for (const auto& i : t.indexes) indexes.push_back(i.name);
    EXPECT_EQ(indexes, (std::vector<std::string>{"PrimaryKey", "NameIndex", "QtyIndex"}));
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("QtyIndex");
    rs->seek("=", {Value(2)});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("Name").toString(), "a");
    EXPECT_EQ(rs->field("ID").toInt64(), 2);
    EXPECT_TRUE(rs->field("Extra").isNull());
    db->dropTable("Items");
    EXPECT_FALSE(db->hasTable("Items"));
    EXPECT_EQ(errorOf([&] { db->dropTable("Items"); }), dao::ErrItemNotFound);
}

TEST_F(DaoTest, TablesMadeBySqlShowTheirTypesAndKey)
{
    db->execute(
        "CREATE TABLE Frames (FrameKey TEXT(20), Qty SMALLINT, Notes MEMO, Made DATETIME);"
        "CREATE INDEX \"Frames.FrameKey\" ON Frames (FrameKey);"
        "CREATE TABLE Lists (ID INTEGER PRIMARY KEY, List LONGTEXT)");
    const TableDef f = db->tableDef("Frames");
    EXPECT_EQ(f.fields[0].type, FieldType::Text);
    EXPECT_EQ(f.fields[0].size, 20);
    EXPECT_EQ(f.fields[1].type, FieldType::Integer);
    EXPECT_EQ(f.fields[2].type, FieldType::Memo);
    EXPECT_EQ(f.fields[3].type, FieldType::Date);
    ASSERT_NE(f.index("FrameKey"), nullptr);
    const TableDef l = db->tableDef("Lists");
    ASSERT_NE(l.index("PrimaryKey"), nullptr);
    auto rs = db->openRecordset("Lists", RecordsetType::Table);
    rs->setIndex("PrimaryKey");
    rs->addNew();
    rs->setField("ID", 0);
    rs->setField("List", "x");
    rs->update();
    rs->seek("=", {Value(0)});
    EXPECT_FALSE(rs->noMatch());
}

TEST_F(DaoTest, TextColumnsMadeBySqlFollowJetText)
{
    db->execute(
        "-- the schema script of a work database\n"
        "/* one table */ CREATE TABLE T (ID INTEGER, Code VARCHAR(10) NOT NULL DEFAULT 'x', Notes MEMO, Raw TEXT "
        "COLLATE BINARY,"
        " Pair TEXT(5), UNIQUE (Code, Pair))");
    db->execute("ALTER TABLE T ADD COLUMN Later STRING(8)");
    db->execute("INSERT INTO T (ID, Code, Notes, Raw, Later) VALUES (1, 'ab', '00123', 'ab', 'Q')");
    struct Case {
        const char* where;
        long expected;
    };
    const Case cases[] = {
        {"Code = 'AB'", 1},  {"Raw = 'AB'", 0},        // an explicit collation is kept
        {"Later = 'q'", 1},  {"Notes = '00123'", 1},   // memo keeps its text, not a number
        {"Code >= '\\'", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            db->openRecordset(std::string("SELECT * FROM T WHERE ") + c.where, RecordsetType::Snapshot)->recordCount(),
            c.expected)
            << c.where;
    // Numbers, dates and lengths are checked as in tables made by createTable.
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE T SET ID = 'x'"); }), dao::ErrTypeConversion);
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE T SET Code = '12345678901'"); }), dao::ErrFieldTooLong);
    const TableDef t = db->tableDef("T");
    EXPECT_EQ(t.fields[1].size, 10);
    EXPECT_EQ(t.fields[2].type, FieldType::Memo);
    EXPECT_EQ(t.fields[5].type, FieldType::Text);
    EXPECT_EQ(t.fields[5].size, 8);
}

TEST_F(DaoTest, TableNamesWithQuotesAreQuoted)
{
    TableDef t;
    t.name = "KEY WORDS O'Neil \"x\"";
    t.fields = {field("ID", FieldType::Long), field("Name", FieldType::Text, 30)};
    t.indexes = {index("NameIndex", {"Name"})};
    db->createTable(t);
    const std::string name = db->checkedTableName("key words o'neil \"X\"");
    db->execute("INSERT INTO " + dao::quoteIdentifier(name) + " (ID, Name) VALUES (?, ?)", {1, "it's"});
    auto rs = db->openRecordset(name, RecordsetType::Table);
    rs->setIndex("NameIndex");
    rs->seek("=", {Value("IT'S")});
    EXPECT_FALSE(rs->noMatch());
}

// ---- Stored queries, transactions, compaction ------------------------------------------

TEST_F(DaoTest, StoredQueriesRunByName)
{
    makeItems();
    addItem("a", 1);
    addItem("b", 2);
    db->createQueryDef("BigOnes", "SELECT Name FROM Items WHERE Qty > 1");
    db->createQueryDef("Bump", "UPDATE Items SET Qty = Qty + ? WHERE Name = ?");
    EXPECT_TRUE(db->hasQueryDef("bigones"));
    EXPECT_EQ(errorOf([&] { db->createQueryDef("Bump", "DELETE FROM Items"); }), dao::ErrObjectExists);
    EXPECT_EQ(db->runQueryDef("bump", {10, "A"}), 1);
    auto rs = db->openRecordset("BigOnes", RecordsetType::Snapshot);
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(errorOf([&] { db->runQueryDef("Nope"); }), dao::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { db->runQueryDef("BigOnes"); }), dao::ErrInvalidOperation);
    EXPECT_EQ(errorOf([&] { db->openRecordset("Bump"); }), dao::ErrInvalidOperation);
    EXPECT_EQ(db->openRecordset("SELECT Qty FROM Items WHERE Name = 'a'")->field(0).toInt64(), 11);
    EXPECT_EQ(db->tableNames(), (std::vector<std::string>{"Items"}));
}

TEST_F(DaoTest, RollbackUndoesChangesAndRecordsetsFollow)
{
    makeItems();
    addItem("a", 1);
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    db->beginTrans();
    db->execute("DELETE FROM Items");
    rs->moveFirst();
    EXPECT_TRUE(rs->eof());
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    rs->moveFirst();
    EXPECT_EQ(rs->field("Name").toString(), "a");
    db->beginTrans();
    addItem("b", 2);
    db->commitTrans();
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), dao::ErrNoTransaction);
}

TEST_F(DaoTest, CompactionKeepsDataAndTheDatabaseUsable)
{
    makeItems();
    db->beginTrans();
    for (int i = 0; i < 300; ++i) addItem(std::string("n").append(std::to_string(i)), i % 7, i * 0.5);
    db->commitTrans();
    db->execute("DELETE FROM Items WHERE Qty <> 3");
    db->compact();
    auto rs = db->openRecordset("Items", RecordsetType::Table);
    rs->setIndex("NameIndex");
    EXPECT_EQ(rs->recordCount(), 43);
    rs->seek("=", {Value("N10")});
    EXPECT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("Price").toDouble(), 5.0);
    addItem("after", 1);
    ASSERT_NE(db->tableDef("Items").index("NameIndex"), nullptr);
    db->close();
    Database::compactDatabase(path("test.mdb"), path("small.mdb"));
    EXPECT_EQ(errorOf([&] { Database::compactDatabase(path("test.mdb"), path("small.mdb")); }), dao::ErrDatabaseExists);
    auto copy = Database::open(path("small.mdb"));
    EXPECT_EQ(copy->openRecordset("Items")->recordCount(), 44);
    EXPECT_EQ(copy->tableDef("Items").indexes.size(), 3u);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}   // namespace

namespace {

// A column's default written under a comma-decimal locale still reads back as
// the number it was (the literal in the table's SQL keeps its decimal point).
TEST_F(DaoTest, RealDefaultsDoNotFollowTheProcessLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "scripts/setup makes this locale";
    TableDef def;
    def.name = "Defaults";
    for (const double v : {2.5, -0.125, 1e-7, 0.1 + 0.2}) {
        FieldDef f = field("F" + std::to_string(def.fields.size()), FieldType::Double);
        f.defaultValue = Value(v);
        def.fields.push_back(f);
    }
    db->createTable(def);
    const TableDef back = db->tableDef("Defaults");
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_EQ(back.fields.size(), def.fields.size());
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        EXPECT_EQ(back.fields[i].defaultValue.toDouble(), def.fields[i].defaultValue.toDouble()) << i;
}

}   // namespace
