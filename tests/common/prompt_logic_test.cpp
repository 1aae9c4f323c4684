#include "common/modDbsUtils_prompt.h"

#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

const std::string U = "\xFA";
const std::string Y = "\xFF";

std::string item(std::initializer_list<std::string> fields)
{
    std::string s;
    for (const auto& f : fields) s += f + U;
    return s + Y;
}

// Every label measures 100 twips per character.
double measure(const std::string& text)
{
    return 100.0 * static_cast<double>(text.size());
}

TEST(PromptSpec, ItemsAndFields)
{
    const std::string spec = "Enter Formula For Calculation " + U + "TEXT" + U + U + Y +
                             item({"Pick", "LISTBOX", "", "", "help", "A", "B", "C"}) + "tail without end";
    auto items = modDbsUtils::parsePromptSpec(spec);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, "TEXT");
    EXPECT_EQ(items[0].minimum, "");
    EXPECT_EQ(items[0].help, "");   // a field that is not there reads as empty
    EXPECT_EQ(items[1].entries, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(items[1].initial, "A");
    EXPECT_TRUE(modDbsUtils::parsePromptSpec("").empty());

    EXPECT_TRUE(modDbsUtils::isStickLocationPrompt(item({"Enter Stick Location:", "NUMBER"})));
    EXPECT_TRUE(modDbsUtils::isStickLocationPrompt(item({"please enter stick location now", "NUMBER"})));
    EXPECT_FALSE(
        modDbsUtils::isStickLocationPrompt(item({"Height", "NUMBER"}) + item({"Enter Stick Location", "NUMBER"})));
}

TEST(PromptLayout, RowsAndWindow)
{
    const std::string spec = item({"Name", "TEXT"}) + item({"Width of the opening", "NUMBER", "0", "96"}) +
                             item({"Odd", "WHATEVER"}) + item({"Price", "DOLLAR"});
    auto L = modDbsUtils::layoutPrompt(spec, 0, 0, 0, measure, 15360, 11520);
    // x: "Width of the opening" is 2000 twips wide, 400 more than a number label's 1600.
    EXPECT_EQ(L.extraWidth, 400);
    ASSERT_EQ(L.items.size(), 4u);
    EXPECT_EQ(L.items[0].label.top, 300);
    EXPECT_EQ(L.items[0].input.top, 600);
    EXPECT_EQ(L.items[1].label.top, 1075);     // 600 + 475
    EXPECT_EQ(L.items[1].label.width, 2200);   // x + 1800
    EXPECT_EQ(L.items[1].input.left, 2250);    // x + 1850
    EXPECT_EQ(L.items[1].minMax.left, 3500);
    EXPECT_EQ(L.items[1].minMaxCaption, "(Min:0 Max:96)");
    EXPECT_FALSE(L.items[2].hasLabel);
    EXPECT_FALSE(L.items[2].hasText);
    EXPECT_EQ(L.items[3].label.top, 2025);    // the unknown item still moved the rows down
    EXPECT_EQ(L.items[3].input.left, 4250);   // x + 3850
    EXPECT_EQ(L.bottom, 2025);
    EXPECT_EQ(L.height, 3825);
    EXPECT_EQ(L.width, 5900);
    EXPECT_EQ(L.ok.top, 2525);
    EXPECT_EQ(L.ok.left, 3400);
    EXPECT_EQ(L.cancel.left, 4480);
    // Centred, then 200 twips (x / 2) to the left.
    EXPECT_DOUBLE_EQ(L.left, (15360 - 5900) / 2.0 - 200);
    EXPECT_DOUBLE_EQ(L.top, (11520 - 3825) / 2.0);

    auto placed = modDbsUtils::layoutPrompt(spec, 4000, 1500, 0, measure, 15360, 11520);
    EXPECT_DOUBLE_EQ(placed.left, 3800);
    EXPECT_DOUBLE_EQ(placed.top, 1500);
}

TEST(PromptLayout, MemoWidensLaterDollarsAndTheWindow)
{
    const std::string spec = item({"A", "DOLLAR"}) + item({"Notes", "MEMO"}) + item({"B", "DOLLAR"});
    auto L = modDbsUtils::layoutPrompt(spec, 0, 0, 0, measure, 15360, 11520);
    EXPECT_EQ(L.extraWidth, 0);
    EXPECT_EQ(L.items[0].input.left, 3850);
    EXPECT_EQ(L.items[2].input.left, 4850);
    EXPECT_EQ(L.items[2].label.width, 4800);
    EXPECT_EQ(L.width, 6500);
    EXPECT_EQ(L.ok.left, 4100);
    EXPECT_EQ(L.cancel.left, 5180);
}

TEST(PromptLayout, NotesStickBoxesAndOverflow)
{
    auto note = modDbsUtils::layoutPrompt(item({"Frame Notes:", "NOTE", "", "", "CHECK ERASE BOX", "old"}), 0, 0, -1,
                                          measure, 15360, 11520);
    EXPECT_TRUE(note.eraseBox);
    EXPECT_EQ(note.eraseBoxTop, 1300);
    EXPECT_EQ(note.bottom, 1700);
    EXPECT_FALSE(modDbsUtils::layoutPrompt(item({"N", "NOTE"}), 0, 0, 0, measure, 15360, 11520).eraseBox);

    auto stick = modDbsUtils::layoutPrompt(item({"Enter Stick Location:", "NUMBER"}) + item({"Second", "NUMBER"}), 0, 0,
                                           0, measure, 15360, 11520);
    EXPECT_TRUE(stick.positionBoxes);
    EXPECT_EQ(stick.positionBoxItem, 1);
    EXPECT_EQ(stick.positionBoxTop, 900);

    std::string many;
    for (int i = 0; i < 12; ++i) many += item({"M", "MEMO"});
    EXPECT_THROW(modDbsUtils::layoutPrompt(many, 0, 0, 0, measure, 15360, 11520), vb::Error);
    // No items: only the buttons.
    auto empty = modDbsUtils::layoutPrompt("", 0, 0, 0, measure, 15360, 11520);
    EXPECT_EQ(empty.width, 5500);
    EXPECT_EQ(empty.height, 1800);
    EXPECT_EQ(empty.ok.top, 500);
}

TEST(PromptOk, PlainNumbers)
{
    struct {
        std::string text;
        double value;
    } cases[] = {
        {"96", 96},     {"120 1/2", 1201}, {"", 0},      {"abc", 0}, {" -1.5e2x", -150},
        {"\t3\n4", 34}, {"1.2.3", 1.2},    {"+.5", 0.5}, {"7e", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(modDbsUtils::plainNumber(c.text), c.value) << c.text;
}

class PromptOkPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDbsUtils::Services svc = modDbsUtils::services();
        svc.readLength = [](const std::string& t, double& v) { v = vb::Val(t); };
        svc.formatLength = [](double v, std::int16_t flag) { return (flag == -1 ? "in:" : "fmt:") + vb::CStr(v); };
        modDbsUtils::services() = svc;
    }
    void TearDown() override { modDbsUtils::services() = {}; }
};

TEST_F(PromptOkPass, AnswersAndRangeChecks)
{
    std::vector<modDbsUtils::PromptEntry> entries(5);
    entries[0] = {"TEXT", "abc", "", "", {}, {}};
    entries[1] = {"NUMBER", "12x", "", "", {}, {}};   // no range: as typed
    entries[2] = {"NUMBER", "10RO", "0", "96", {}, {}};
    entries[3] = {"LISTBOX", "", "", "", {"e1", "e2", "e3"}, {false, true, true}};
    entries[4] = {"OTHER", "zzz", "", "", {}, {}};
    auto r = modDbsUtils::promptOkPass(entries);
    EXPECT_EQ(r.failedItem, 0);
    EXPECT_EQ(r.answer, "abc" + U + Y + "12x" + U + Y + "in:10 RO" + U + Y + "e2" + U + "e3" + U + Y);
    EXPECT_EQ(entries[2].text, "in:10 RO");

    std::vector<modDbsUtils::PromptEntry> lower = {{"NUMBER", "10ro", "0", "96", {}, {}}};
    EXPECT_EQ(modDbsUtils::promptOkPass(lower).answer, "in:10 " + U + Y);   // no suffix for lower case

    std::vector<modDbsUtils::PromptEntry> bad = {{"NUMBER", "96", "0", "96", {}, {}},
                                                 {"NUMBER", "97", "0", "96", {}, {}}};
    auto f = modDbsUtils::promptOkPass(bad);
    EXPECT_EQ(f.failedItem, 2);
    EXPECT_EQ(bad[1].text, "in:97 ");

    // Only a minimum: the maximum reads 0, so every value above 0 fails.
    std::vector<modDbsUtils::PromptEntry> onlyMin = {{"NUMBER", "5", "1", "", {}, {}}};
    EXPECT_EQ(modDbsUtils::promptOkPass(onlyMin).failedItem, 1);
    // An empty box reads 0 and passes when the range holds 0.
    std::vector<modDbsUtils::PromptEntry> empty = {{"NUMBER", "", "0", "10", {}, {}}};
    EXPECT_EQ(modDbsUtils::promptOkPass(empty).answer, "in:0 " + U + Y);
    // Nothing selected: chr(255) alone.
    std::vector<modDbsUtils::PromptEntry> none = {{"LISTBOX", "", "", "", {"a"}, {false}}};
    EXPECT_EQ(modDbsUtils::promptOkPass(none).answer, Y);

    EXPECT_EQ(modDbsUtils::rangeMessage("0", "96"), "Values must be between: 0 and 96.");
}

TEST(PromptMarks, OrderAndErase)
{
    const std::string M = "\xFE";
    EXPECT_EQ(modDbsUtils::promptMarks(true, true, false, false, false), M + "BOH" + M);
    EXPECT_EQ(modDbsUtils::promptMarks(true, true, true, true, true),
              M + "BOH" + M + M + "CENTER" + M + M + "TOP" + M + "ERASE STRING");
    EXPECT_EQ(modDbsUtils::promptMarks(false, true, true, true, false), "");
    EXPECT_EQ(modDbsUtils::promptMarks(false, false, false, false, true), "ERASE STRING");
}

TEST(PromptHandler, WithoutAWindowTheAnswerIsEmpty)
{
    modDbsUtils::services().quickScreenPrompt = nullptr;
    EXPECT_EQ(modDbsUtils::QuickScreenPrompt("C", item({"A", "TEXT"}), 0, 0, 0), "");
    std::string seen;
    modDbsUtils::services().quickScreenPrompt = [&](const std::string& c, const std::string&, std::int16_t,
                                                    std::int16_t, std::int16_t) {
        seen = c;
        return std::string("x");
    };
    EXPECT_EQ(modDbsUtils::QuickScreenPrompt("CAP", "", 0, 0, 0), "x");
    EXPECT_EQ(seen, "CAP");
    modDbsUtils::services().quickScreenPrompt = nullptr;
}

}   // namespace

#include "common/VBGENIN_prompt.h"
#include "common/gbl.h"
#include "platform/ui/ui.h"

namespace {

TEST(GeneralNumberInput, AsksThroughThePromptAndTakesTheAnswerOnStatus4)
{
    auto scripted = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(scripted);
    modDbsUtils::Services svc = modDbsUtils::services();
    svc.readLength = [](const std::string& t, double& v) { v = modDbsUtils::plainNumber(t); };
    svc.formatLength = [](double v, std::int16_t flag) {
        return std::string("L").append(std::to_string(flag)).append(":").append(vb::CStr(v));
    };
    svc.numberText = [](double v) { return vb::CStr(v); };
    svc.yTwip = [](std::int32_t y) { return 1000 - y; };
    modDbsUtils::services() = svc;
    std::string seenCaption, seenSpec;
    std::int16_t seenLeft = 0, seenTop = 0, seenErase = 9;
    std::string reply = "42 " + U + Y;
    modDbsUtils::services().quickScreenPrompt = [&](const std::string& c, const std::string& s, std::int16_t l,
                                                    std::int16_t t, std::int16_t e) {
        seenCaption = c;
        seenSpec = s;
        seenLeft = l;
        seenTop = t;
        seenErase = e;
        return reply;
    };

    std::int32_t status = 0, column = 5, row = 300;
    double value = 12.5;
    gbl::InputStatus = 4;
    VBGENIN::GENERAL_NUMBER_INPUT(status, value, 0, -3, 96, "Width:", "", column, row, 0);
    EXPECT_EQ(seenCaption, "GENERAL NUMBER INPUT");
    EXPECT_EQ(seenSpec,
              "Width:" + U + "NUMBER" + U + "-3" + U + "L0:96" + U + "GENERAL NUMBER INPUT" + U + " 12.5" + Y);
    EXPECT_EQ(seenLeft, 15360 - 5800);
    EXPECT_EQ(seenTop, 1500);
    EXPECT_EQ(seenErase, 0);
    EXPECT_EQ(row, 700);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(value, 42);

    // Another ending of the input (End, an arrow) leaves the value as it was.
    gbl::InputStatus = 3;
    VBGENIN::GENERAL_NUMBER_INPUT(status, value, 0, 0, 96, "Width:", "", column, row, 0);
    EXPECT_EQ(value, 42);
    // A cancelled prompt read under status 4 gives 0.
    reply.clear();
    gbl::InputStatus = 4;
    VBGENIN::GENERAL_NUMBER_INPUT(status, value, 0, 0, 96, "Width:", "", column, row, 0);
    EXPECT_EQ(value, 0);

    modDbsUtils::services().quickScreenPrompt = nullptr;
    modDbsUtils::services() = {};
    ui::setBackend(nullptr);
}

}   // namespace

namespace {

TEST(PromptOkDefaults, LengthsAreReadAsTheSystemReadsThem)
{
    modDbsUtils::services() = {};
    std::vector<modDbsUtils::PromptEntry> passes = {{"NUMBER", "96", "0", "96", {}, {}}};
    EXPECT_EQ(modDbsUtils::promptOkPass(passes).failedItem, 0);
    std::vector<modDbsUtils::PromptEntry> fails = {{"NUMBER", "96 1/16", "0", "96", {}, {}}};
    EXPECT_EQ(modDbsUtils::promptOkPass(fails).failedItem, 1);
    std::vector<modDbsUtils::PromptEntry> feet = {{"NUMBER", "2'", "0", "96", {}, {}}};
    auto r = modDbsUtils::promptOkPass(feet);
    EXPECT_EQ(r.failedItem, 0);
    EXPECT_EQ(feet[0].text, "24 ");
}

}   // namespace
