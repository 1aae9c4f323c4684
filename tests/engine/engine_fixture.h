// A fresh frame engine for each test: the editor's start-up chain runs before
// the test, and the frame state is emptied afterwards.
#pragma once

#include "editor/GRAPHICSFR1.h"
#include "engine/VBFACEMM.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace enginetest {

class EngineTest : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        GRAPHICSFR1::StartEngine();
    }
    void TearDown() override
    {
        DataFolderTest::TearDown();
        frame_state::ResetFrameLists();
        frame_state::SizeStickArrays(100);
        VBGEOUT1::CatalogFunctionList.clear();
    }
};

// A stick record: chr(253), 3-character code, door group, row, panel,
// chr(252), level, orientation, chr(251), control (2), fixed, frame id,
// position, two chr(0), door id, in-use flag.
inline std::string stickRecord(std::int32_t code, int doorGroup = 0, int level = 1, int orientation = 0, int doorId = 0,
                               int inUse = 1)
{
    std::string r(20, '\0');
    r[0] = static_cast<char>(253);
    r[1] = static_cast<char>(code / 62500);
    r[2] = static_cast<char>((code % 62500) / 250);
    r[3] = static_cast<char>(code % 250);
    r[4] = static_cast<char>(doorGroup);
    r[7] = static_cast<char>(252);
    r[8] = static_cast<char>(level);
    r[9] = static_cast<char>(orientation);
    r[10] = static_cast<char>(251);
    r[18] = static_cast<char>(doorId);
    r[19] = static_cast<char>(inUse);
    return r;
}

// Records for sticks 1..n, ended by chr(253), with levels written to the table.
inline void setRecords(const std::vector<std::string>& records)
{
    using namespace frame_state;
    StickRecordString.clear();
    for (const std::string& r : records) StickRecordString += r;
    StickRecordString += static_cast<char>(253);
    for (std::size_t k = 0; k < records.size(); ++k)
        StickAttributeTable(static_cast<long>(k + 1), STK_LEVEL) = static_cast<unsigned char>(records[k][8]);
}

// The outline points 1..n of stick k, as (x, y) pairs.
using Pts = std::vector<std::pair<std::int32_t, std::int32_t>>;
inline Pts outlineOf(std::int32_t k)
{
    using namespace frame_state;
    Pts out;
    for (std::int32_t i = 1; i <= StickOutlineX(k, 100); ++i)
        out.emplace_back(StickOutlineX(k, i), StickOutlineY(k, i));
    return out;
}

}   // namespace enginetest
