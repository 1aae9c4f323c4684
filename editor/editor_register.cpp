#include "editor/editor_register.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "editor/GRAPHICSFR1.h"
#include "editor/GRAPHICSFR1_frame.h"
#include "editor/GRAPHICSFR1_printerdata.h"
#include "editor/frmColorSel.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_services.h"
#include "project/projectExplorer_services.h"

#include <QRadioButton>

namespace editor {

void registerServices()
{
    // The frame records store and load the editor's frame.
    modDbsUtils::Services& records = modDbsUtils::services();
    records.editor = &GRAPHICSFR1::FrameValues;
    records.GET_FRAME_TOTALS = GRAPHICSFR1::GET_FRAME_TOTALS;
    // A frame is opened on a started engine.
    records.startEngine = GRAPHICSFR1::PROLOGUE_CALL;
    // The explorer's preview replays a stored frame's printer data.
    projectExplorer::services().drawPrinterData = GRAPHICSFR1::DrawPrinterPreview;

    modGblProcs::services().selectColors = [](modGblProcs::ColorRequest& r) {
        frmColorSel w(static_cast<QWidget*>(nullptr));
        w.DefaultFaceColor = r.face;
        w.DefaultBackColor = r.back;
        if (!r.caption.empty()) w.setWindowTitle(vb::toQString(r.caption));
        if (!r.faceCaption.empty()) w.OptColorSel[0]->setText(vb::toQString(r.faceCaption));
        if (!r.backCaption.empty()) w.OptColorSel[1]->setText(vb::toQString(r.backCaption));
        try {
            if (gbl::FnlxDB && gbl::FnlxDB->hasTable("FL_COLORS")) {
                auto rs = gbl::FnlxDB->openRecordset("SELECT LISTID, DESCRIPTION FROM FL_COLORS ORDER BY LISTID",
                                                     dao::RecordsetType::Snapshot);
                for (; !rs->eof(); rs->moveNext())
                    w.AddColor(modGblProcs::NullToLong(rs->field(0)),
                               vb::toQString(modGblProcs::NullToString(rs->field(1))));
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "SelectFrameColors");
        }
        w.Prepare();
        w.exec();
        r.face = w.FaceColorSelected;
        r.back = w.BackColorSelected;
    };
}

}   // namespace editor
