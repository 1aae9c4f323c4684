// The editor's infill picker and design-style list, the colour combo and the
// printer-data preview on an image.
#include "support/project_fixture.h"

#include "project/frmDesignStyles_ui.h"
#include "project/frmInfill_ui.h"
#include "project/modDbsUtils_ui.h"

#include "support/qt_app.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTreeWidget>

namespace {

QApplication& app()
{
    return testsupport::application();
}

QTreeWidgetItem* itemWithKey(QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

TEST(InfillPicker, EachKindIsChosenByItsKeyAndTheRootChoosesNothing)
{
    app();
    frmInfill& w = *frmInfill::Load();
    EXPECT_EQ(frmInfill::Load(), &w);   // one instance
    EXPECT_TRUE(modDbsUtils::IsFormLoaded("frmInfill"));
    auto* tree = w.findChild<QTreeWidget*>("tvwInfill");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(w.windowTitle(), "Infill");
    EXPECT_EQ(w.m_Infill(), "Cancel");
    w.show();
    tree->setCurrentItem(itemWithKey(tree, "Infill"));
    w.tvwInfill_DblClick();
    EXPECT_EQ(w.m_Infill(), "Cancel");
    EXPECT_TRUE(w.isVisible());
    for (const char* kind : {"Tempered", "Annealed", "Spandrel", "Panel", "Other"}) {
        w.show();
        tree->setCurrentItem(itemWithKey(tree, kind));
        w.tvwInfill_DblClick();
        EXPECT_EQ(w.m_Infill(), kind);
        EXPECT_FALSE(w.isVisible());
    }
    w.close();   // the close box unloads it
    EXPECT_FALSE(modDbsUtils::IsFormLoaded("frmInfill"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DesignStyleList, TwentySevenStylesInOrderWithTheirOwnPunctuation)
{
    app();
    frmDesignStyles& w = *frmDesignStyles::Load();
    auto* list = w.findChild<QTreeWidget*>("lvwStyles");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 27);
    EXPECT_EQ(list->headerItem()->text(0), "Design Styles:");
    EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), "FLD1");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Verticals penetrate top and bottom.");
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Verticals do not penetrate top and bottom");
    EXPECT_EQ(list->topLevelItem(26)->data(0, Qt::UserRole).toString(), "FLD27");
    w.show();
    emit list->itemDoubleClicked(list->topLevelItem(3), 0);
    EXPECT_FALSE(w.isVisible());
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ComboSelection, ByTextWithoutRegardToCase)
{
    app();
    QComboBox combo;
    std::int16_t keep = 0;
    EXPECT_FALSE(modDbsUtils::SelectComboItem(&combo, "x", keep));   // empty: nothing selected
    combo.addItems({"Alpha", "Beta", "Gamma"});
    combo.setCurrentIndex(2);
    EXPECT_TRUE(modDbsUtils::SelectComboItem(&combo, "bETA", keep));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(modDbsUtils::SelectComboItem(&combo, "Delta", keep));
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.setCurrentIndex(2);
    keep = -1;
    EXPECT_FALSE(modDbsUtils::SelectComboItem(&combo, "Delta", keep));
    EXPECT_EQ(combo.currentIndex(), 2);
}

class PictureAndCombo : public testsupport::ProjectTest {};

TEST_F(PictureAndCombo, ColourComboHeadingsCannotBeChosen)
{
    app();
    auto master = dao::Database::create(path("Fnlx.mdb"));
    master->execute(
        "CREATE TABLE FL_COLORS (FinishID LONG, FinishType TEXT(50), LISTID LONG, RGB LONG, "
        "FL_COLORS TEXT(50), Description TEXT(100))");
    master->execute("INSERT INTO FL_COLORS VALUES (12, 'ANODIZED', 1, 255, 'Clear', 'ANOD: Clear')");
    gbl::FnlxDB = master;
    QComboBox combo;
    modDbsUtils::BuildColorCombo(&combo);
    gbl::FnlxDB.reset();
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemData(0).toString(), "Z1");
    EXPECT_EQ(combo.itemData(1).toString(), "A12");
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    EXPECT_FALSE(model->item(0)->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(combo.itemData(1, Qt::UserRole + 1).toInt(), 255);
}

TEST_F(PictureAndCombo, PreviewDrawsItsLinesOnTheImage)
{
    app();
    QImage image(200, 200, QImage::Format_RGB32);   // 3000 twips high
    image.fill(Qt::white);
    modDbsUtils::ImagePicture picture(image);
    const std::string G(1, static_cast<char>(251)), F(1, static_cast<char>(250));
    const std::string data = "S" + G + F + "L" + G + "0" + G + "400" + G + "500" + G + "400" + G + "0" + G + F;
    float scale = 0;
    ASSERT_TRUE(modDbsUtils::DrawPrinterData(data, picture, scale));
    EXPECT_FLOAT_EQ(scale, 0.25f);
    EXPECT_EQ(image.pixelColor(50, 80), QColor(Qt::black));   // (500 * 0.25 * 12 / 15, 400 * 0.25 * 12 / 15)
    EXPECT_EQ(image.pixelColor(50, 120), QColor(Qt::white));
}

}   // namespace
