// Editing generated frames of the demo metal group: reconfiguration puts
// every stick back where it stood and stores a version (or not, as asked);
// deleting a mullion joins its panels and the members in line across it; a
// deleted jamb becomes a phantom jamb and then goes; stick 0 and missing
// sticks are never deleted.
#include "demo_frame_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace frame_state;

class FrameEdit : public enginetest::DemoFrameTest {
protected:
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        useDemoGridParts();
        CurrentFrameName = "EDIT";
        FrameXOffset = FrameYOffset = 0;
        FrameTypeName = "STANDARD";
        MaximumFramingWidth = 20000;
    }
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        DemoFrameTest::TearDown();
    }
    static void generate(std::int32_t panels, std::int32_t rows, std::int32_t style)
    {
        vb_grsup::ClearVersions();
        FrameWidth = 1200000;
        FrameHeight = 960000;
        DesignStyle = style;
        vb_gr::generate_frame(panels, rows, 0);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
    }
    static std::int32_t versions()
    {
        std::int32_t n = 0;
        while (vb_gr::GET_FRAME(n, "")) ++n;
        vb_gr::GET_FRAME(-1, "");
        return n;
    }
    // Points 1-4 of every stick, deleted ones included.
    static std::vector<std::int32_t> outlines()
    {
        std::vector<std::int32_t> v;
        for (std::int32_t k = 0; k <= StickCount(); ++k)
            for (long i = 1; i <= 4; ++i) {
                v.push_back(StickOutlineX(k, i));
                v.push_back(StickOutlineY(k, i));
            }
        return v;
    }
    static bool live(std::int32_t k) { return StickAttributeTable(k, STK_LEVEL) < 250; }
    static std::int32_t firstOf(VBGEOUT1::NamedFunction f)
    {
        for (std::int32_t k = 1; k <= StickCount(); ++k)
            if (live(k) && VBFRMPRT::FUNCTION_OF_STICK_(k) == VBGEOUT1::FunctionCode(f)) return k;
        return 0;
    }
    static std::int32_t insertMullion(std::int32_t x)
    {
        std::int32_t vPart = 0, hPart = 0, stick = 0;
        EXPECT_TRUE(vb_gr::insert_sticks("EDIT", x, 500000, 0, 0, 1, 0, vPart, hPart, 0, stick));
        EXPECT_TRUE(vb_gr::GET_FRAME(-1, ""));
        return stick;
    }
};

TEST_F(FrameEdit, ReconfigurationPutsEveryStickBackAndStoresAVersion)
{
    struct Case {
        std::int32_t panels, rows, style;
    };
    const Case cases[] = {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 5}, {3, 2, 1}, {3, 2, 2}, {2, 4, 3}, {4, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panels << "x" << c.rows << " style " << c.style);
        generate(c.panels, c.rows, c.style);
        insertMullion(c.panels == 1 ? 400000 : 150000);
        const std::vector<std::int32_t> before = outlines();
        const std::int32_t stored = versions();
        vb_gr::reconfig_frame("edit", 0, 0, 0, 1, 0, 1);
        EXPECT_EQ(versions(), stored + 1);
        EXPECT_EQ(outlines(), before);
        EXPECT_EQ(FrameWidth, 1200000 - 1) << "the outline's largest less smallest x";
        EXPECT_EQ(FrameHeight, 960000);
        // A frame whose size did not change keeps its property string.
        const std::string property = FramePropertyString;
        vb_gr::reconfig_frame("edit", 0, 0, 0, 1, 0, 1);
        EXPECT_EQ(FramePropertyString, property);
        EXPECT_EQ(outlines(), before);
    }
}

TEST_F(FrameEdit, ReconfigurationStoresOnlyWhenAsked)
{
    struct Case {
        const char* label;
        std::int32_t storFlag, quickFlag, storeData, added;
    };
    const Case cases[] = {
        {"stored", 1, 0, 1, 1},         {"never store", 2, 0, 1, 0},
        {"quick: stored", 1, 1, 1, 1},  {"quick, never store", 2, 1, 1, 0},
        {"no store asked", 1, 0, 0, 0},
    };
    generate(2, 2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::int32_t stored = versions();
        MaxStickLevel = 7;
        vb_gr::reconfig_frame("", c.storFlag, c.quickFlag, 0, 1, 0, c.storeData);
        EXPECT_EQ(MaxStickLevel, 7);
        EXPECT_EQ(versions(), stored + c.added);
    }
}

TEST_F(FrameEdit, ReconfigurationBringsAShortenedMemberBackToItsNeighbour)
{
    // A mullion whose top was pulled down (as a resize cuts it) reaches the
    // head again, quick rebuild or not.
    for (std::int32_t quick : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "quick " << quick);
        generate(2, 2, 2);
        const std::int32_t mullion = firstOf(VBGEOUT1::INTERIOR_VERTICAL);
        ASSERT_GT(mullion, 0);
        const std::vector<std::int32_t> before = outlines();
        const std::int32_t n = VBFRMPRT::nspts_(mullion);
        for (std::int32_t i : {n, n + VBFRMPRT::nr_(mullion) - 1}) StickOutlineY(mullion, i) -= 100000;
        vb_gr::reconfig_frame("", 1, quick, 0, 1, 0, 1);
        EXPECT_EQ(outlines(), before);
    }
}

TEST_F(FrameEdit, DeletingAMullionJoinsItsPanels)
{
    for (std::int32_t style : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        generate(2, 2, style);
        const std::int32_t mullion = firstOf(VBGEOUT1::INTERIOR_VERTICAL);
        ASSERT_GT(mullion, 0);
        std::int32_t stick = mullion;
        vb_gr::delete_a_stick(-1, -1, stick, "EDIT", 0);
        EXPECT_EQ(stick, mullion);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_FALSE(live(mullion));
        EXPECT_EQ(FramePanels, 1);
        // The horizontals that met it in line are one member from jamb to jamb.
        const std::int32_t lj = firstOf(VBGEOUT1::LEFT_JAMB), rj = firstOf(VBGEOUT1::RIGHT_JAMB);
        int spanning = 0;
        for (std::int32_t k = 1; k <= StickCount(); ++k) {
            if (!live(k) || StickAttributeTable(k, STK_ORIENT) != OrientHorizontal) continue;
            EXPECT_NE(StickAttributeTable(k, STK_LEFT_BUTT_1), mullion) << "stick " << k;
            EXPECT_NE(StickAttributeTable(k, STK_RIGHT_BUTT_1), mullion) << "stick " << k;
            if (StickAttributeTable(k, STK_ROW) == 1 && StickOutlineX(k, 1) == StickOutlineX(lj, 99) &&
                StickOutlineX(k, 2) == StickOutlineX(rj, 98))
                ++spanning;
        }
        EXPECT_EQ(spanning, 1) << "one interior horizontal across the frame";
        vb_gr::reconfig_frame("EDIT", 0, 0, 0, 1, 0, 1);
        EXPECT_EQ(GlazedOpeningCount, 2);
    }
}

TEST_F(FrameEdit, AnInsertedMullionIsDeletedWithoutTrace)
{
    generate(1, 1, 2);
    const std::vector<std::int32_t> before = outlines();
    const std::int32_t mullion = insertMullion(400000);
    std::int32_t stick = 0;
    vb_gr::delete_a_stick(400000, 500000, stick, "EDIT", 0);
    EXPECT_EQ(stick, mullion);
    ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
    EXPECT_FALSE(live(mullion));
    vb_gr::reconfig_frame("EDIT", 0, 0, 0, 1, 0, 1);
    std::vector<std::int32_t> after = outlines();
    after.resize(before.size());
    EXPECT_EQ(after, before) << "the other sticks stand as before";
    EXPECT_EQ(GlazedOpeningCount, 1);
}

TEST_F(FrameEdit, ADeletedJambBecomesAPhantomThenGoes)
{
    generate(1, 1, 2);
    const std::int32_t jamb = firstOf(VBGEOUT1::LEFT_JAMB);
    ASSERT_GT(jamb, 0);
    const std::int32_t level = StickAttributeTable(jamb, STK_LEVEL);
    struct Step {
        const char* label;
        std::int32_t attr24;
        bool live;
    };
    const Step steps[] = {
        {"first delete: phantom", 1, true}, {"second: removed", 2, false}, {"third: nothing", 2, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        std::int32_t stick = jamb;
        vb_gr::delete_a_stick(-1, -1, stick, "EDIT", 0);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_EQ(StickAttributeTable(jamb, STK_ATTR_24), s.attr24);
        EXPECT_EQ(live(jamb), s.live);
        if (s.live) {
            EXPECT_EQ(StickAttributeTable(jamb, STK_LEVEL), level);
            EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(jamb), VBGEOUT1::FunctionCode(VBGEOUT1::PHANTOM_JAMB));
            EXPECT_NE(StickAttributeTable(jamb, STK_FIXED_X), 0) << "fixed where it stands";
        }
    }
}

TEST_F(FrameEdit, AReplacedStickTakesItsNewPartAndTheFrameIsStored)
{
    using namespace VBGEOUT1;
    struct Case {
        const char* label;
        std::int32_t part;
        NamedFunction function;
        std::int32_t expectedPart;
    };
    // The part list gives item 5 to interior horizontals; a phantom function
    // the frame has no part for keeps the present part.
    const Case cases[] = {
        {"another part and function", 5, INTERIOR_HORIZONTAL, 5},
        {"the function's part", 0, INTERIOR_HORIZONTAL, 5},
        {"a function without a part", 0, PHANTOM_JAMB, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        generate(2, 1, 2);
        const std::int32_t mullion = firstOf(INTERIOR_VERTICAL);
        const std::int32_t stored = versions();
        vb_gr::replace_a_stick(mullion, c.part, FunctionCode(c.function), 0, "EDIT", 1);
        EXPECT_EQ(versions(), stored + 1);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_EQ(StickOutlineX(mullion, 0), c.expectedPart);
        EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(mullion), FunctionCode(c.function));
        EXPECT_TRUE(live(mullion));
    }
    std::int32_t none = 0;
    vb_gr::replace_a_stick(0, 5, FunctionCode(INTERIOR_HORIZONTAL), 0, "EDIT", 1);
    EXPECT_EQ(StickOutlineX(0, 0), none) << "stick 0 is the frame outline, never given a part";
}

TEST_F(FrameEdit, NothingOutsideTheMembersIsDeleted)
{
    generate(2, 1, 2);
    const std::string records = StickRecordString;
    const std::int32_t stored = versions();
    struct Case {
        const char* label;
        std::int32_t x, y, stick;
    };
    const Case cases[] = {
        {"the frame outline", -1, -1, 0},
        {"beyond the sticks", -1, -1, 999},
        {"a negative number", -1, -1, -3},
        {"a point in an opening", 300000, 500000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::int32_t stick = c.stick;
        vb_gr::delete_a_stick(c.x, c.y, stick, "", 0);
        vb_gr::VB_DELETE_STICK(c.stick, 0);
        EXPECT_EQ(StickRecordString, records);
        EXPECT_EQ(versions(), stored);
    }
}

}   // namespace
