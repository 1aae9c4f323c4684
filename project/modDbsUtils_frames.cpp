#include "project/modDbsUtils_frames.h"

#include "common/modGblProcs.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "project/project_state.h"

namespace modDbsUtils {

std::string GetInfillDefaults(const std::int16_t& frameSetId, const std::int16_t& frameId)
{
    std::string out;
    try {
        auto& db = project_state::ProjectDB;
        if (!db) vb::raise(91, "Object variable or With block variable not set");
        auto rs = db->openRecordset("Frames", dao::RecordsetType::Table);
        rs->setIndex("FrameKey");
        // The key text joins the two ids without a separator, so two frames may
        // share it: the row taken is the one that carries both ids.
        const std::string key = vb::CStr(frameSetId) + vb::CStr(frameId);
        rs->seek(dao::SeekOp::EQ, dao::Value(key));
        if (rs->noMatch()) return {};
        while (!rs->eof() && modGblProcs::NullToString(rs->field("FrameKey")) == key) {
            if (modGblProcs::NullToLong(rs->field("FRAMESETID")) == frameSetId &&
                modGblProcs::NullToLong(rs->field("FRAMEID")) == frameId) {
                const std::string F(1, static_cast<char>(250));
                for (const char* c : {"ANNEALED", "TEMPERED", "Spandrel", "Panel", "InfillOther"})
                    out += modGblProcs::NullToString(rs->field(c)) + F;
                return out;
            }
            rs->moveNext();
        }
    } catch (const vb::Error& e) {
        modGblProcs::ReportError(e, "GetInfillDefaults");
    }
    return out;
}

}  // namespace modDbsUtils

namespace project {

void registerPartDataServices()
{
    FLDATUTILS::services().GetInfillDefaults = [](std::int16_t set, std::int16_t frame) {
        return modDbsUtils::GetInfillDefaults(set, frame);
    };
}

}  // namespace project
