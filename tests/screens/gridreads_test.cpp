#include "screens/modGblProcs_gridreads.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "support/catalog_tables.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using testsupport::field;

const std::string R(1, static_cast<char>(255));
const std::string F(1, static_cast<char>(251));

class GridReads : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<dao::Database> catalog;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        modGblProcs::SetErrorReportText("");
        modGblProcs::setEchoToStderr(false);
        gbl::FnlxDB = dao::Database::create(dir.path().toStdString() + "/Fnlx.mdb");
        catalog = dao::Database::create(dir.path().toStdString() + "/BRENTAX.mdb");
        dao::TableDef screens;
        screens.name = "SCREENS";
        screens.fields = {field("ScreenName", dao::FieldType::Text, 255), field("ScreenType", dao::FieldType::Text, 2),
                          field("FieldNo", dao::FieldType::Long), field("FieldType", dao::FieldType::Text, 255)};
        gbl::FnlxDB->createTable(screens);
        dao::TableDef order;
        order.name = "GridOrderColumns";
        order.fields = {field("ScreenName", dao::FieldType::Text, 255),
                        field("OrderColumns", dao::FieldType::Text, 255)};
        gbl::FnlxDB->createTable(order);
        testsupport::itemTable(*catalog, "BALANCE MATRIX",
                               {field("WIDTH", dao::FieldType::Double), field("NOTE", dao::FieldType::Memo)});
        const std::vector<std::vector<dao::Value>> rows = {{"A", 5, 30.0, "third"},
                                                           {"B", 5, 10.0, dao::Value()},
                                                           {"C", 6, 1.0, "other item"},
                                                           {"D", 5, 20.0, "second"}};
        for (const auto& r : rows) catalog->execute("INSERT INTO \"BALANCE MATRIX\" VALUES (?, ?, ?, ?)", r);
    }
    void TearDown() override
    {
        gbl::FnlxDB.reset();
        modGblProcs::SetErrorReportText("");
    }
    void orderBy(const std::string& columns)
    {
        gbl::FnlxDB->execute("INSERT INTO GridOrderColumns VALUES ('BALANCE MATRIX', ?)", {dao::Value(columns)});
    }
};

TEST_F(GridReads, RowsOfTheItemInTheListedOrder)
{
    orderBy(" [WIDTH] , NAME");
    EXPECT_EQ(modGblProcs::SortedTableToString("5", 251, "BALANCE MATRIX", catalog),
              "BALANCE MATRIX\\" + ("B" + F + "5" + F + "10" + F + F + R) +
                  ("D" + F + "5" + F + "20" + F + "second" + F + R) + ("A" + F + "5" + F + "30" + F + "third" + F + R));
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

TEST_F(GridReads, AnItemWithoutRowsGivesTheHead)
{
    EXPECT_EQ(modGblProcs::SortedTableToString("99", 250, "BALANCE MATRIX", catalog), "BALANCE MATRIX\\");
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

TEST_F(GridReads, FailuresAreReportedWithTheHead)
{
    struct Case {
        const char* what;
        std::string order, table;
    };
    const Case cases[] = {
        {"sort column not in the table", "WIDTH, NOSUCH", "BALANCE MATRIX"},
        {"sort column smuggling statement text", "WIDTH; DROP TABLE x", "BALANCE MATRIX"},
        {"table not in the database", "", "BALANCE WEIGHT MATRIX"},
    };
    for (const auto& c : cases) {
        gbl::FnlxDB->execute("DELETE FROM GridOrderColumns");
        if (!c.order.empty()) orderBy(c.order);
        modGblProcs::SetErrorReportText("");
        EXPECT_EQ(modGblProcs::SortedTableToString("5", 250, c.table, catalog), c.table + "\\") << c.what;
        EXPECT_NE(modGblProcs::ErrorReportText().find("SortedTableToString"), std::string::npos) << c.what;
    }
    EXPECT_TRUE(catalog->hasTable("BALANCE MATRIX"));
}

TEST_F(GridReads, GridScreensWithSubScreensEachOnce)
{
    const std::vector<std::vector<dao::Value>> rows = {
        {"FL_METAL GROUP", "G", 1, "TEXT"},           {"FL_METAL GROUP", "G", 2, "ANOTHER SCREEN"},
        {"FL_METAL GROUP", "G", 3, "ANOTHER SCREEN"}, {"CATALOG PARTS", "V", 4, "ANOTHER SCREEN"},
        {"FL_LABOR DATA", "G", 1, "NUMBER"},          {"ASSEMBLY DATA", "G", 5, "ANOTHER SCREEN"},
    };
    for (const auto& r : rows) gbl::FnlxDB->execute("INSERT INTO SCREENS VALUES (?, ?, ?, ?)", r);
    EXPECT_EQ(modGblProcs::GetGrdScrnsWithSubScreens(), R + "ASSEMBLY DATA" + R + "FL_METAL GROUP" + R);
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

TEST_F(GridReads, GridScreenListFailureIsReported)
{
    gbl::FnlxDB->execute("DROP TABLE SCREENS");
    EXPECT_EQ(modGblProcs::GetGrdScrnsWithSubScreens(), R);
    EXPECT_NE(modGblProcs::ErrorReportText().find("GetGrdScrnsWithSubScreens"), std::string::npos);
}

}   // namespace
