// Mirroring the doors of a reflected frame into the project's door list.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_doorwalk.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_text.h"

#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

using doorwalk::Entry;
using doorwalk::entryAt;
using text::chr;

void REFLECT_GLOBAL_DOOR_DATA(std::int16_t FRAMESETID, std::int16_t FRAMEID, std::string& DOOR_DATA)
{
    const std::string F250 = chr(250);
    const auto db = services().ProjectDB ? services().ProjectDB() : nullptr;
    if (!db) vb::raise(vb::ErrInvalidCall, "No project database is open");
    auto rs = db->openRecordset("DoorList", dao::RecordsetType::Dynaset);
    const std::int32_t panels = services().FramePanels ? services().FramePanels() : 0;
    std::int16_t counter = 0;
    std::string result;
    do {
        Entry e = entryAt(DOOR_DATA, 0);
        std::int32_t mirrored = panels + 1 - e.panel;
        if (mirrored < 0 || mirrored > 255) vb::raise(vb::ErrInvalidCall, "Door panel outside the frame");
        std::string rec = e.record(DOOR_DATA);
        std::int16_t doorColor = vb::CInt(text::value(text::delimitedField(rec, 41, F250)));
        std::int16_t frameColor = vb::CInt(text::value(text::delimitedField(rec, 42, F250)));
        rs->addNew();
        rs->setField("FRAMESETID", dao::Value(static_cast<int>(FRAMESETID)));
        rs->setField("FRAMEID", dao::Value(static_cast<int>(FRAMEID)));
        rs->setField("Panel", dao::Value(static_cast<int>(mirrored)));
        rs->setField("ROW", dao::Value(e.row));
        rs->setField("DoorColorId", dao::Value(static_cast<int>(doorColor)));
        rs->setField("FrameColorId", dao::Value(static_cast<int>(frameColor)));
        ++counter;
        rs->setField("DoorKey", dao::Value(static_cast<int>(counter)));
        rs->update();
        result += chr(mirrored) + chr(e.row) + DOOR_DATA.substr(2, 2) + rec;
        DOOR_DATA.erase(0, e.end());
    } while (DOOR_DATA.size() > 4);
    DOOR_DATA = result;
    rs->close();
}

}   // namespace FLDATUTILS
