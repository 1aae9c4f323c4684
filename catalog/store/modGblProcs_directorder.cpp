// Checking parts against the manufacturer's list for its direct-order export.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore;
using namespace catalogstore::detail;

void CheckValidXMLCatPart(std::string& part_number)
{
    const std::string vendor = catalogstore::services().recallPartVendor
                                   ? catalogstore::services().recallPartVendor(0, part_number)
                                   : std::string();
    if (vendor.find("BRENTAX") == std::string::npos) return;

    std::string& p = part_number;
    auto endsWith = [&](const std::string& e) {
        return p.size() >= e.size() && p.compare(p.size() - e.size(), e.size(), e) == 0;
    };
    bool zero = p.size() == 5 || p.find("-SI") != std::string::npos || endsWith("C");
    if (!zero && p.size() == 7)
        for (const char* e : {"A7", "DP", "FP", "HA", "BF", "EL"}) zero = zero || endsWith(e);
    if (zero) p += "0";
    if (p.rfind("IR", 0) == 0 && endsWith("-TR")) p = p.substr(0, p.size() - 3) + "TR";

    auto rs = masterDb()->openRecordset("VALIDXMLCATPARTS", dao::RecordsetType::Table);
    rs->setIndex("NameIndex");
    rs->seek(dao::SeekOp::EQ, dao::Value(p));
    const bool valid = !rs->noMatch();
    if (!valid)
        ui::MsgBox(p + " is not a valid part to create a BrentaxDirect export file.  The Recap will now continue.",
                   ui::vbOKOnly);
    gbl::DirectExportPartsValid = valid;
}

}   // namespace modGblProcs
