#include "editor/GRAPHICSFR1.h"

#include "common/INTVEC.h"
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "common/VBSTRING_search.h"
#include "common/gbl.h"
#include "common/intvec2.h"
#include "common/realvec.h"
#include "common/realvec2.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace GRAPHICSFR1 {

namespace {

// The values of the FL_FUNCTION column of the master database, each followed
// by "\"; empty when there is no master database or no such table.
std::string catalogFunctions()
{
    const auto& db = gbl::FnlxDB;
    if (!db || !db->hasTable("FL_FUNCTION")) return "";
    const std::string table = db->checkedTableName("FL_FUNCTION");
    const std::string column = db->checkedFieldName(table, "FL_FUNCTION");
    auto rs = db->openRecordset("SELECT " + dao::quoteIdentifier(column) + " FROM " + dao::quoteIdentifier(table),
                                dao::RecordsetType::Snapshot);
    std::string list;
    while (!rs->eof()) {
        const dao::Value v = rs->field(0);
        if (!v.isNull()) list += v.toString();
        list += '\\';
        rs->moveNext();
    }
    return list;
}

}   // namespace

void PROLOGUE_CALL()
{
    using namespace frame_state;
    const std::int64_t cells = static_cast<std::int64_t>(FramePanels) * FrameRows;
    if (cells > 2147483647LL || cells < -2147483648LL) vb::raise(vb::ErrOverflow);
    const long upper = static_cast<long>(std::max<std::int64_t>(10, cells));
    WindowPanelSizes.ReDim(0, upper);
    WindowOpeningSizes.ReDim(0, upper);
    if (bFIRST_ACTIVATE) return;

    VBGEOUT1::CatalogFunctionList = catalogFunctions();
    VBGENIN::prologue_VBGENIN();
    VBDATBAS::prologue_VBDATBAS();
    INTVEC::prologue_INTVEC();
    intvec2::prologue_intvec2();
    realvec2::prologue_realvec2();
    realvec::prologue_realvec();
    ResetFrameLists();
    VBSTRING::prologue_VBSTRING();
    VBREWRDA::prologue_VBREWRDA();
    VBGEOUTE::PROLOGUE_VBGEOUTE();
    VBGEOUT1::prologue_VBGEOUT1();
    VBFRMPRT::prologue_VBFRMPRT();
    VBFACEMM::prologue_VBFACEMM();
    VBFRMUTL::prologue_VBFRMUTL();
    vb_grsup::prologue_VB_GRSUP();
    VBGEOUTE::PROLOGUE_VBGEOUTE();
    vb_gr::prologue_VB_GR();
    // The face-member and frame-utility column and code lists are built once
    // the column numbers are known; their own start-ups above empty them, so
    // they are built again last.
    VBFACEMM::FACEMM_POST_PROLOGUE();
    VBFRMUTL::VBFRMUTL_POST_PROLOGUE();

    bFIRST_ACTIVATE = true;
    for (auto* l : {&EditorList1, &EditorList2, &EditorList3}) l->ReDim(0, 100);
}

void StartEngine()
{
    bFIRST_ACTIVATE = false;
    PROLOGUE_CALL();
}

}   // namespace GRAPHICSFR1
