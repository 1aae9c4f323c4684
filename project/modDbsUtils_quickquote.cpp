#include "project/modDbsUtils_quickquote.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "project/project_state.h"

#include <utility>
#include <vector>

namespace modDbsUtils {

namespace {

using Column = std::pair<const char*, dao::Value>;

// Description and RGB of colour 1 of the master database; empty and 0 when missing.
void colourOne(std::string& name, std::int32_t& rgb, const std::string& context)
{
    name.clear();
    rgb = 0;
    modGblProcs::RunStep(context, [&] {
        // A catalog whose colour table has no finish ids gives no colour.
        if (!gbl::FnlxDB || !gbl::FnlxDB->hasTable("FL_COLORS")) return;
        const dao::TableDef def = gbl::FnlxDB->tableDef("FL_COLORS");
        if (!def.field("FinishID") || !def.field("RGB") || !def.field("Description")) return;
        auto rs = gbl::FnlxDB->openRecordset("SELECT Description, RGB FROM FL_COLORS WHERE FinishID = 1",
                                             dao::RecordsetType::Snapshot);
        if (rs->eof()) return;
        name = modGblProcs::NullToString(rs->field(0));
        rgb = modGblProcs::NullToLong(rs->field(1));
    });
}

// Writes the columns one by one: a column that fails is reported and passed over.
void writeRow(dao::Recordset& rs, const std::vector<Column>& columns, const std::string& context)
{
    rs.addNew();
    for (const auto& [column, value] : columns)
        modGblProcs::RunStep(context, [&] { rs.setField(column, value); });
    modGblProcs::RunStep(context, [&] { rs.update(); });
    if (rs.editMode() != dao::EditMode::None) rs.cancelUpdate();
}

// The finish and colour columns: finish id 1 and colour 1 on both faces.
std::vector<Column> finishColumns(const std::string& colour, std::int32_t rgb)
{
    return {{"MetalGrpName", dao::Value("NULL METAL GROUP")},
            {"FaceMbrFinishId", dao::Value(1)},
            {"BackMbrFinishId", dao::Value(1)},
            {"FaceMbrColorName", dao::Value(colour)},
            {"FaceMbrColor", dao::Value(static_cast<long long>(rgb))},
            {"BackMbrColorName", dao::Value(colour)},
            {"BackMbrColor", dao::Value(static_cast<long long>(rgb))}};
}

// The sealant, bead, quantity and shim columns.
std::vector<Column> sealantColumns(int beads)
{
    const dao::Value empty{std::string()};
    return {{"OutsideCaulk", empty},          {"OutsideBackerRod", empty},        {"OutsideBeads", dao::Value(beads)},
            {"OutsideQty", dao::Value(beads)}, {"InsideCaulk", empty},             {"InsideBackerRod", empty},
            {"InsideBeads", dao::Value(beads)}, {"InsideQty", dao::Value(beads)}, {"LeftShim", dao::Value(0)},
            {"RightShim", dao::Value(0)},      {"TopShim", dao::Value(0)},         {"BottomShim", dao::Value(0)}};
}

std::vector<Column> joined(std::vector<Column> a, const std::vector<Column>& b, const std::vector<Column>& c = {})
{
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

}  // namespace

bool AddQuickQuoteFrameSet(std::int16_t frameSetId)
{
    const std::string context = "modDbsUtils: AddQuickQuoteFrameSet";
    bool added = false;
    modGblProcs::RunStep(context, [&] {
        auto& db = *project_state::ProjectDB;
        auto rs = db.openRecordset("SELECT * FROM FrameSets WHERE FRAMESETID = ?", dao::RecordsetType::Dynaset,
                                   {dao::Value(static_cast<int>(frameSetId))});
        if (!rs->eof()) return;
        added = true;
        std::string colour;
        std::int32_t rgb = 0;
        colourOne(colour, rgb, context);
        const dao::Value empty{std::string()};
        writeRow(*rs,
                 joined({{"FRAMESETID", dao::Value(static_cast<int>(frameSetId))},
                         {"FrameSetName", dao::Value("Quick Quote")},
                         {"DesignStyle", dao::Value(1)},
                         {"GlassType", dao::Value("2500")},
                         {"TEMPERED", empty},
                         {"ANNEALED", empty},
                         {"Spandrel", empty},
                         {"Panel", empty},
                         {"InfillOther", empty},
                         {"Catalog", empty}},
                        finishColumns(colour, rgb), sealantColumns(0)),
                 context);
    });
    return added;
}

void AddQuickEstFrame(std::int16_t frameSetId, std::int16_t frameId, const std::string& /*unused*/)
{
    const std::string context = "modDbsUtils: AddQuickEstFrame";
    modGblProcs::RunStep(context, [&] {
        auto& db = *project_state::ProjectDB;
        auto rs = db.openRecordset("SELECT * FROM Frames WHERE FRAMESETID = ? AND FRAMEID = ?",
                                   dao::RecordsetType::Dynaset,
                                   {dao::Value(static_cast<int>(frameSetId)), dao::Value(static_cast<int>(frameId))});
        if (!rs->eof()) return;
        std::string colour;
        std::int32_t rgb = 0;
        colourOne(colour, rgb, context);
        const dao::Value empty{std::string()};
        const std::string set = std::to_string(frameSetId), frame = std::to_string(frameId);
        writeRow(*rs,
                 joined({{"FRAMESETID", dao::Value(static_cast<int>(frameSetId))},
                         {"FrameSetName", dao::Value("Frame Set " + set)},
                         {"FRAMEID", dao::Value(static_cast<int>(frameId))},
                         {"FrameName", dao::Value("Quick Quote Items " + frame)},
                         {"FrameKey", dao::Value(set + frame)},
                         {"FrameWidth", dao::Value(0)},
                         {"FrameHeight", dao::Value(0)},
                         {"RO", dao::Value(false)},
                         {"FramePanels", dao::Value(0)},
                         {"FrameRows", dao::Value(0)},
                         {"DesignStyle", dao::Value(1)},
                         {"NumberThus", dao::Value(1)},
                         {"FrameType", dao::Value("STANDARD")},
                         {"GlassType", dao::Value("2500")},
                         {"Catalog", dao::Value(gbl::EditionCode)}},
                        finishColumns(colour, rgb),
                        joined({{"TEMPERED", empty},
                                {"ANNEALED", empty},
                                {"Panel", empty},
                                {"Spandrel", empty},
                                {"InfillOther", empty}},
                               sealantColumns(1))),
                 context);
    });
}

}  // namespace modDbsUtils
