// The frame's glazing list built from a metal group's glazing records, the
// look-ups by item address or entry number, and the tempering thresholds.
#include "engine_fixture.h"
#include "grid_queries.h"
#include "record_bytes.h"

#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "tests/support/markers.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testsupport::C;
using testsupport::F250;
using testsupport::F255;

std::string record(const std::string& address, const std::string& thickness, const std::string& symbol,
                   const std::string& weightTimesTen)
{
    return address + F250 + thickness + F250 + symbol + F250 + weightTimesTen + F250 + F255;
}

using enginetest::packedDigits;

std::string entry(std::int32_t address, std::int32_t thickness, const std::string& symbol, std::int32_t weight)
{
    return packedDigits(address, 2) + packedDigits(thickness, 4) + symbol + packedDigits(weight, 4);
}

class GlazingList : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        vb_grsup::AnnealedGlazingList.clear();
        vb_grsup::TemperedGlazingEntry.clear();
        frame_state::DefaultGlazingCode.clear();
        vb_grsup::TemperingAreaLimit = 0;
        vb_grsup::TemperingDoorDistance = vb_grsup::TemperingBottomHeight = 0;
        EngineTest::TearDown();
    }

    // Two annealed glazings and their tempered counterparts.
    static std::string fourGlazings()
    {
        return record("14", "10000", "AN", "62") + record("16", "2500", "A", "31") + record("15", "10000", "TE", "62") +
               record("17", "2500", "TEMP", "31");
    }
};

TEST_F(GlazingList, AnEvenCountIsTheAnnealedGlazingsThenTheirTemperedCounterparts)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(fourGlazings());

    // Weights are a tenth of field 4, to the nearest whole number; symbols
    // are cut or padded with blanks to two characters.
    const std::string expected =
        entry(14, 10000, "AN", 6) + entry(16, 2500, "A ", 3) + entry(15, 10000, "TE", 6) + entry(17, 2500, "TE", 3);
    EXPECT_EQ(frame_state::FrameGlazingList, expected);
    EXPECT_EQ(vb_grsup::AnnealedGlazingList, expected.substr(0, 24));
    EXPECT_EQ(vb_grsup::TemperedGlazingEntry, expected.substr(24, 12));
    EXPECT_EQ(frame_state::DefaultGlazingCode, packedDigits(14, 2));
}

TEST_F(GlazingList, AnOddCountIsAllAnnealedAndDropsThePreviousGroupsTemperedEntry)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(fourGlazings());
    vb_grsup::GENERATE_GLAZING_PARAMETERS(record("21", "5000", "IN", "40") + record("22", "5000", "LO", "40") +
                                          record("23", "7500", "SP", "55"));

    EXPECT_EQ(frame_state::FrameGlazingList.size(), 36u);
    EXPECT_EQ(vb_grsup::AnnealedGlazingList, frame_state::FrameGlazingList);
    EXPECT_EQ(vb_grsup::TemperedGlazingEntry, "");
    EXPECT_EQ(frame_state::DefaultGlazingCode, packedDigits(21, 2));
}

TEST_F(GlazingList, WeightsRoundHalvesToEven)
{
    struct Case {
        const char* field;
        std::int32_t weight;
    };
    const Case cases[] = {{"25", 2}, {"35", 4}, {"24.9", 2}, {"0", 0}, {"", 0}, {"1,234", 123}};
    for (const Case& c : cases) {
        vb_grsup::GENERATE_GLAZING_PARAMETERS(record("14", "1", "AN", c.field));
        EXPECT_EQ(vb_grsup::GLAZING_weight_per_unit_OF_(14, 0), c.weight) << c.field;
    }
}

TEST_F(GlazingList, LookUpsByItemAddressOrEntryNumber)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(fourGlazings());
    struct Case {
        std::int32_t o4, prt_id;
        std::int32_t thickness, weight;
        const char* symbol;
    };
    const Case cases[] = {
        {14, 0, 10000, 6, "AN"},                           // by address
        {17, 0, 2500, 3, "TE"},  {16, 3, 2500, 3, "A "},   // the address wins over the entry number
        {0, 3, 10000, 6, "TE"},                            // by entry number
        {99, 0, 0, 0, "UK"},                               // an address not in the list
        {99, 1, 0, 0, "UK"},     {0, 0, 0, 0, "UN"},       // neither
        {0, 5, 0, 0, ""},                                  // an entry beyond the list reads empty
        {70000, 0, 0, 0, "UK"},                            // an address two characters cannot hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.o4) + "/" + std::to_string(c.prt_id));
        EXPECT_EQ(vb_grsup::GLAZING_THICKNESS_OF_(c.o4, c.prt_id), c.thickness);
        EXPECT_EQ(vb_grsup::GLAZING_weight_per_unit_OF_(c.o4, c.prt_id), c.weight);
        EXPECT_EQ(vb_grsup::GLAZING_SYMBOL_OF_(c.o4, c.prt_id), c.symbol);
    }
    EXPECT_EQ(vb_grsup::GLAZING_NAME_OF_(14), "UNKNOWN");
}

TEST_F(GlazingList, AnAddressOutOfRangeIsRefusedAndLeavesTheListAsItWas)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(fourGlazings());
    const std::string before = frame_state::FrameGlazingList;
    const std::string tempered = vb_grsup::TemperedGlazingEntry;

    EXPECT_EQ(testsupport::errorOf([] {
                  vb_grsup::GENERATE_GLAZING_PARAMETERS(record("14", "1", "AN", "1") + record("70000", "1", "X", "1"));
              }),
              6);
    EXPECT_EQ(frame_state::FrameGlazingList, before);
    EXPECT_EQ(vb_grsup::TemperedGlazingEntry, tempered);
}

TEST_F(GlazingList, InitializeAddsAMissingGlazingOnce)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(fourGlazings());
    const std::string before = frame_state::FrameGlazingList;
    frame_state::GlazingWeightList.clear();

    std::int32_t prt = 0;
    vb_grsup::INITIALIZE_GLAZING(16, 999, "ZZ", 999, prt);
    EXPECT_EQ(prt, 2);
    EXPECT_EQ(frame_state::FrameGlazingList, before);
    EXPECT_EQ(frame_state::GlazingWeightList, "");

    vb_grsup::INITIALIZE_GLAZING(30, 3750, "S", 45, prt);
    EXPECT_EQ(prt, 5);
    EXPECT_EQ(frame_state::FrameGlazingList, before + entry(30, 3750, "S" + C(0), 45));
    EXPECT_EQ(frame_state::GlazingWeightList, packedDigits(30, 2) + packedDigits(45, 4));
    EXPECT_EQ(vb_grsup::GLAZING_SYMBOL_OF_(30, 0), "S" + C(0));

    // The weight list keeps one entry per address.
    frame_state::FrameGlazingList = before;
    vb_grsup::INITIALIZE_GLAZING(30, 3750, "S", 50, prt);
    EXPECT_EQ(frame_state::GlazingWeightList, packedDigits(30, 2) + packedDigits(45, 4));
}

TEST_F(GlazingList, TemperingRulesBecomeModelUnits)
{
    struct Case {
        std::string rules;
        double area;
        std::int32_t door, bottom;
    };
    const Case cases[] = {
        {"25" + F250 + "0" + F250 + "60" + F250 + "18" + F250, 360000000000.0, 600000, 180000},
        {"0.5" + F250 + "99" + F250 + "1.25" + F250 + "0.00005" + F250, 72.0 * 1e8, 12500, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        vb_grsup::SET_GLAZING_RULES(c.rules);
        EXPECT_DOUBLE_EQ(vb_grsup::TemperingAreaLimit, c.area);
        EXPECT_EQ(vb_grsup::TemperingDoorDistance, c.door);
        EXPECT_EQ(vb_grsup::TemperingBottomHeight, c.bottom);
    }
}

TEST_F(GlazingList, RulesBeyondALongAreRefusedAndChangeNothing)
{
    vb_grsup::SET_GLAZING_RULES("25" + F250 + "0" + F250 + "60" + F250 + "18" + F250);
    EXPECT_EQ(testsupport::errorOf(
                  [] { vb_grsup::SET_GLAZING_RULES("30" + F250 + "0" + F250 + "60" + F250 + "1000000" + F250); }),
              6);
    EXPECT_DOUBLE_EQ(vb_grsup::TemperingAreaLimit, 360000000000.0);
    EXPECT_EQ(vb_grsup::TemperingBottomHeight, 180000);
}

// The glazed opening at a point of the demo 3-panel, 2-row grid frame.
class GlazingAtAPoint : public enginetest::GridQueryTest {
protected:
    void TearDown() override
    {
        vb_grsup::AnnealedGlazingList.clear();
        vb_grsup::TemperedGlazingEntry.clear();
        GridQueryTest::TearDown();
    }
};

TEST_F(GlazingAtAPoint, TheOpeningThatHoldsThePoint)
{
    vb_grsup::GENERATE_GLAZING_PARAMETERS(record("14", "10000", "AN", "62") + record("15", "10000", "TE", "62"));
    std::int32_t o4 = -1, n = -1;
    std::string description;
    vb::Array<std::int32_t> x, y;
    double area = -1;
    // The first question computes the openings; then opening 1 is glazed
    // with the frame's first glazing, the others keep none.
    vb_grsup::get_glazing_at(200000, 300000, o4, description, x, y, n, area);
    ASSERT_EQ(frame_state::GlazedOpeningCount, 6);
    std::string& circuits = frame_state::OpeningCircuitList;
    const auto a = circuits.find(C(251));
    ASSERT_NE(a, std::string::npos);
    circuits.replace(a + 9, 4, "AN" + packedDigits(14, 2));

    struct Case {
        const char* what;
        std::int32_t x, y;
        std::int32_t minX, maxX, minY, maxY;   // limits of the outline; 0 when none
        std::int32_t o4;
        const char* description;
    };
    const Case cases[] = {
        {"panel 1, row 1", 200000, 300000, 20001, 393334, 20001, 470001, 14, "AN"},
        {"panel 3, row 2", 1000000, 700000, 806667, 1180001, 490001, 940001, 0, ""},
        {"inside a mullion", 400000, 300000, 0, 0, 0, 0, 0, "NONE FOUND"},
        {"outside the frame", 1300000, 300000, 0, 0, 0, 0, 0, "NONE FOUND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vb_grsup::get_glazing_at(c.x, c.y, o4, description, x, y, n, area);
        EXPECT_EQ(o4, c.o4);
        EXPECT_EQ(description, c.description);
        if (c.maxX == 0) {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(area, 0);
            continue;
        }
        ASSERT_GE(n, 4);
        std::int32_t minX = x(1), maxX = x(1), minY = y(1), maxY = y(1);
        for (std::int32_t i = 1; i <= n; ++i) {
            minX = std::min(minX, x(i));
            maxX = std::max(maxX, x(i));
            minY = std::min(minY, y(i));
            maxY = std::max(maxY, y(i));
        }
        EXPECT_TRUE(minX <= c.x && c.x <= maxX && minY <= c.y && c.y <= maxY);
        EXPECT_TRUE(c.minX <= minX && maxX <= c.maxX && c.minY <= minY && maxY <= c.maxY);
        EXPECT_NEAR(area, static_cast<double>(maxX - minX) * (maxY - minY) / 1e8, 1e-6);   // square inches
    }
}

}   // namespace
