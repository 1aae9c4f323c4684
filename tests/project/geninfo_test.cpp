// The general-information window's logic: creating a project from the
// template, editing its header row, quick-quote creation, and the customer
// and architect boxes.
#include "orderlist_fixture.h"

#include "common/modGblProcs.h"
#include "project/frmOrderGenInfo.h"

#include <gtest/gtest.h>

namespace {

using testsupport::OrderListTest;
using testsupport::ProjectRowSpec;

class GenInfoTest : public OrderListTest {
protected:
    void SetUp() override
    {
        OrderListTest::SetUp();
        master->execute(
            "INSERT INTO \"FL_INSTALL DATA\" VALUES ('Glass Co', '1 Main St', 'Springfield', 'IL', '62701')");
        master->execute("INSERT INTO CUSTOMER VALUES ('ACME GLASS', 1, '9 Elm', 'Suite 2', 'Dayton', 'OH', '45402')");
        master->execute("INSERT INTO CUSTOMER VALUES ('Baker''s Doors', 2, NULL, NULL, 'Akron', 'OH', NULL)");
        master->execute("INSERT INTO ARCHITECTS VALUES ('Wright', 1)");
        master->execute("CREATE TABLE FL_COLORS (FinishID LONG, Description TEXT(255), RGB LONG)");
        master->execute("CREATE UNIQUE INDEX \"FL_COLORS.PrimaryKey\" ON FL_COLORS (FinishID)");
        master->execute("INSERT INTO FL_COLORS VALUES (1, 'Clear Anodized', 12632256)");
        gbl::ProjectFolder = projects();
    }
    std::shared_ptr<dao::Database> projectDb(const std::string& name)
    {
        return dao::Database::open(projects() + "/" + name + ".mdb");
    }
    project::frmOrderGenInfo form;
};

TEST_F(GenInfoTest, OkOnANewProjectCreatesItFromTheTemplateWithItsRowsAndIndexEntry)
{
    form.Form_Load();
    EXPECT_EQ(form.text1[0], "Temporary");
    EXPECT_TRUE(form.quickQuoteVisible);
    EXPECT_EQ(form.text1[4], "Glass Co");
    EXPECT_EQ(form.text1[9], "62701");
    form.text1[0] = "  New Job  ";
    form.text1[20] = "Lobby storefront";
    form.cboCustomerName[0] = "O'Hara Glazing";
    form.cmdOK_Click();
    ASSERT_TRUE(form.confirmed);
    EXPECT_EQ(gbl::CurrentProject, "New Job");
    EXPECT_EQ(gbl::CurrentFrameSetId, 1);
    EXPECT_EQ(project::calls(), (std::vector<std::string>{"frmOrderDetails Quote"}));
    auto db = projectDb("New Job");
    auto rs = db->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("ProjectName").toString(), "New Job");
    EXPECT_EQ(rs->field("MainOrderName").toString(), "New Job");
    EXPECT_EQ(rs->field("Description").toString(), "Lobby storefront");
    EXPECT_EQ(rs->field("Customer").toString(), "O'Hara Glazing");
    EXPECT_EQ(rs->field("ShipCompanyName").toString(), "Glass Co");
    auto customers = db->openRecordset("Customer", dao::RecordsetType::Snapshot);
    ASSERT_FALSE(customers->eof());
    EXPECT_EQ(customers->field("NAME").toString(), "O'Hara Glazing");
    EXPECT_EQ(indexCount("ProjectName = ? AND DateCreated = DateModified", {dao::Value("New Job")}), 1);
}

TEST_F(GenInfoTest, BadNamesAreRefusedBeforeAnyFileIsTouched)
{
    for (const char* name : {"Bad.Name", "Quote\"d", "Marker\xFA", "  "}) {
        project::frmOrderGenInfo f;
        gbl::CurrentProject.clear();
        f.Form_Load();
        f.text1[0] = name;
        f.cmdOK_Click();
        EXPECT_FALSE(f.confirmed) << name;
    }
    EXPECT_TRUE(project::projectFiles(projects()).empty());
    EXPECT_EQ(indexCount(), 0);
}

TEST_F(GenInfoTest, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysSo)
{
    makeProject(projects(), "Taken.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.customer = "Keep"; }));
    const std::string before = fileHash(projects() + "/Taken.mdb");
    form.Form_Load();
    form.text1[0] = "Taken";
    scripted->msgBoxAnswers = {ui::vbNo};
    form.cmdOK_Click();
    EXPECT_FALSE(form.confirmed);
    EXPECT_TRUE(gbl::CurrentProject.empty());
    EXPECT_EQ(fileHash(projects() + "/Taken.mdb"), before);
    scripted->msgBoxAnswers = {ui::vbYes};
    form.cmdOK_Click();
    EXPECT_TRUE(form.confirmed);
    auto rs = projectDb("Taken")->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs->field("Customer").toString(), "");
}

TEST_F(GenInfoTest, EditingAnExistingProjectKeepsWhatTheWindowDoesNotShow)
{
    makeProject(projects(), "Job.mdb");
    {
        auto db = projectDb("Job");
        db->execute("UPDATE Project SET PONumber = 'PO-7', NumOfAddendas = '3', SalesTax = 6.5, ShipCompanyName = ''");
    }
    gbl::CurrentProject = "Job";
    form.Form_Load();
    EXPECT_FALSE(form.nameEnabled);
    EXPECT_FALSE(form.quickQuoteVisible);
    EXPECT_EQ(form.text1[1], "PO-7");
    EXPECT_EQ(form.text1[4], "Glass Co");   // an empty ship-to block takes the company's address
    form.text1[18].clear();
    form.text1[20] = "Changed";
    form.cmdOK_Click();
    ASSERT_TRUE(form.confirmed);
    auto rs = projectDb("Job")->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs->field("Description").toString(), "Changed");
    EXPECT_EQ(rs->field("PONumber").toString(), "PO-7");
    EXPECT_EQ(rs->field("NumOfAddendas").toString(), "3");
    EXPECT_DOUBLE_EQ(rs->field("SalesTax").toDouble(), 6.5);
    EXPECT_EQ(rs->field("ShipCompanyName").toString(), "Glass Co");
    EXPECT_TRUE(project::calls().empty());
}

TEST_F(GenInfoTest, QuickQuoteCreatesAMarkedProjectWithItsFrameSetAndFrame)
{
    form.Form_Load();
    form.text1[0] = "Fast";
    form.cboCustomerName[0] = "Not Stored";
    form.cmdQuickQuote_Click();
    ASSERT_TRUE(project_state::ProjectDB != nullptr);
    project_state::ProjectDB.reset();
    auto db = projectDb("Fast");
    auto rs = db->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_TRUE(rs->field("QuickQuote").toBool());
    EXPECT_EQ(rs->field("Customer").toString(), "");
    auto sets =
        db->openRecordset("SELECT FrameSetName FROM FrameSets WHERE FRAMESETID = 1", dao::RecordsetType::Snapshot);
    ASSERT_FALSE(sets->eof());
    EXPECT_EQ(sets->field(0).toString(), "Quick Quote");
    auto frames = db->openRecordset("SELECT FrameName, FrameKey FROM Frames", dao::RecordsetType::Snapshot);
    ASSERT_FALSE(frames->eof());
    EXPECT_EQ(frames->field(0).toString(), "Quick Quote Items 1");
    EXPECT_EQ(frames->field(1).toString(), "11");
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
    EXPECT_EQ(indexCount("ProjectName = 'Fast'"), 1);
    EXPECT_EQ(project::calls(), (std::vector<std::string>{"frmQuickEst"}));
}

TEST_F(GenInfoTest, ATypedCustomerIsMatchedWithoutRegardToCaseAndFillsTheSoldToBlock)
{
    form.Form_Load();
    ASSERT_EQ(form.customerList.size(), 2u);
    form.cboCustomerName[0] = "acme glass";
    form.cboCustomerName_LostFocus();
    EXPECT_EQ(form.cboCustomerName[0], "ACME GLASS");
    EXPECT_EQ(form.text1[10], "9 Elm");
    EXPECT_EQ(form.text1[12], "Dayton");
    EXPECT_EQ(form.cboCustomerName[1], "ACME GLASS");
    form.cboCustomerName[0] = "baker's doors";
    form.cboCustomerName_LostFocus();
    EXPECT_EQ(form.text1[10], "");   // a Null address clears its box
    EXPECT_EQ(form.text1[12], "Akron");
    // An unknown name not added goes back to the last accepted one.
    form.cboCustomerName[0] = "Nobody";
    scripted->msgBoxAnswers = {ui::vbNo};
    form.cboCustomerName_LostFocus();
    EXPECT_EQ(form.cboCustomerName[0], "Baker's Doors");
    form.cboArchitectName = "WRIGHT";
    form.cboArchitectName_LostFocus();
    EXPECT_EQ(form.cboArchitectName, "Wright");
}

TEST_F(GenInfoTest, CancelStoresNothingAndEnablesTheList)
{
    load();
    list->cmdNew_Click();
    EXPECT_FALSE(view.enabled);
    form.Form_Load();
    form.text1[0] = "Never";
    form.cmdCancel_Click();
    EXPECT_TRUE(view.enabled);
    EXPECT_FALSE(files::exists(projects() + "/Never.mdb"));
}

}   // namespace
