// Assemblies (composite parts of ASSEMBLY DATA), their normalisation and
// conversion for the frame engine, section properties and the primary
// section of a metal group.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_support.h"
#include "platform/ui/ui.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

using namespace support;
using text::chr;

namespace {

const char* Assemblies = "ASSEMBLY DATA";
const char* ExtruDesign = "FL_EXTRU DESIGN PARAM";

std::string assemblyRecordOf(std::int32_t O4)
{
    std::string name, uom, function, desc;
    RECALL_PART_NAME(O4, name, uom, function, desc);
    return recordByName(name, Assemblies, 251);
}

bool hasSectionProperties(const std::string& function)
{
    return isExtrusionKind(function) || function == "FT-CHARGE";
}

// Name and kind of a part by address, as the section-property readers take them.
std::string partKind(std::int32_t o4, std::string& name)
{
    std::string uom, function, desc;
    RECALL_PART_NAME(o4, name, uom, function, desc);
    name = text::cleanItemName(name);
    open(CatalogParts);
    return field(name, CatalogParts, "FUNCTION");
}

// First occurrence of the lowest character code of 250 or more (1-based, 0 when none).
std::size_t lowestMarker(const std::string& s)
{
    int best = 256;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        int c = static_cast<unsigned char>(s[i]);
        if (c >= 250 && c < best) {
            best = c;
            pos = i + 1;
        }
    }
    return pos;
}

bool startsWithPrj(const std::string& name)
{
    return vb::UCase(vb::Left(name, 4)) == "PRJ:";
}

std::shared_ptr<dao::Database> openProjectDatabase()
{
    std::string folder = files::resolve(gbl::ProjectFolder);
    return dao::Database::open(files::insideFolder(folder, gbl::CurrentProject + ".mdb"));
}

}   // namespace

bool IS_ASSEMBLY(std::int32_t O4)
{
    open(Assemblies);
    if (O4 == 0) return false;
    std::string member = recField(assemblyRecordOf(O4), 4, 251);
    return member != "NULL" && !member.empty();
}

std::string RECALL_ASSEMBLY(std::int32_t O4)
{
    if (O4 == 0) return {};
    std::string r = assemblyRecordOf(O4);
    return r.size() > 20 ? r : std::string();
}

void CHECK_ASSEMBLY(std::string& ASSEMBLY_DATA)
{
    if (ASSEMBLY_DATA.empty()) return;
    for (char& c : ASSEMBLY_DATA)
        if (static_cast<unsigned char>(c) == 250) c = static_cast<char>(251);
    const std::string D = chr(251), rowEnd = chr(251) + chr(255);
    std::string k1 = recField(ASSEMBLY_DATA, 1, 251);
    std::string k2 = recField(ASSEMBLY_DATA, 2, 251);
    long members = text::countSubstring(ASSEMBLY_DATA, rowEnd);
    bool anyPart = false;
    for (long k = 1; k <= members; ++k) {
        std::string member = text::fieldOf(ASSEMBLY_DATA, k, rowEnd);
        std::string part = text::cleanItemName(text::fieldOf(member, 4, D));
        if (part == "NULL" || part.empty()) continue;
        anyPart = true;
        std::int32_t o4 = 0;
        FIND_O4_ADDRESS(part, o4);
        if (o4 == 0) {
            // The first "\\" of the message shows as a line break.
            std::string message =
                text::fieldOf(member, 1, D) + " HAS DAMAGED ASSEMBLY DATA OR MAY NOT BE IN THE CATALOG ";
            if (const std::size_t slash = message.find('\\'); slash != std::string::npos) message[slash] = '\n';
            ui::MsgBox(message, ui::vbOKOnly);
        }
        text::setField(vb::CStr(o4), member, 4, D);
        if (text::fieldOf(member, 7, D) == "FL_METAL RULES\\") {
            const std::string S = chr(252);
            text::setField(
                "FL_METAL RULES\\" + k1 + S + k2 + S + S + "NOMINAL LENGTH" + S + "0" + S + "100" + S + chr(255),
                member, 7, D);
        }
        text::setField(member, ASSEMBLY_DATA, k, rowEnd);
    }
    if (!anyPart) ASSEMBLY_DATA.clear();
}

void CONVERT_ASSEMBLY_DATA_FOR_STICK_EDITOR(std::string& ASSEM_DATA)
{
    const std::string E = chr(254);
    long entries = text::countCharacter(ASSEM_DATA, 254);
    // The value and rule part of the last member that had them carry over.
    std::string V, rulePart;
    for (long i = 2; i <= entries; ++i) {
        std::string entry = text::fieldOf(ASSEM_DATA, i, E);
        std::string key = entry.substr(0, 2);
        std::string record = entry.size() > 3 ? entry.substr(3) : std::string();
        std::size_t P = lowestMarker(record);
        if (P == 0) continue;
        const std::string D(1, record[P - 1]);
        if (P > 1 && record[P - 2] == '\\') record = record.substr(P);
        const std::string memberEnd = D + chr(255);
        for (long j = 1;; ++j) {
            std::string member = text::fieldOf(record, j, memberEnd);
            if (member.empty() || text::value(text::fieldOf(member, 2, D)) < 1) break;
            std::string R = text::fieldOf(member, 7, D);
            bool metal = R.find("FL_METAL RULES\\") != std::string::npos;
            bool glass = !metal && R.find("FL_GLASS RULES\\") != std::string::npos;
            if (metal || glass) {
                std::size_t s = 0;
                for (std::size_t c = 0; c < R.size(); ++c)
                    if (static_cast<unsigned char>(R[c]) > 250) {
                        s = c + 1;
                        break;
                    }
                if (s > 0) {
                    const std::string S(1, R[s - 1]);
                    R = R.substr(s);
                    if (metal) {
                        V = text::fieldOf(R, 9, S);
                        rulePart = "METAL RULES\\";
                        for (long f = 3; f <= 5; ++f) rulePart += text::fieldOf(R, f, S) + "\\";
                    } else {
                        rulePart = "GLAZING RULES\\";
                        for (long f = 3; f <= 10; ++f) rulePart += text::fieldOf(R, f, S) + "\\";
                    }
                }
            }
            std::string item;
            for (long f : {4L, 5L, 6L, 12L, 8L}) item += text::fieldOf(member, f, D) + "\\";
            item += V + "\\" + rulePart + D;
            text::setField(item, record, j, memberEnd);
        }
        text::setField(key + chr(252) + record, ASSEM_DATA, i, E);
    }
}

void RECALL_SXX_VALUES(std::int32_t STK_ID, double& TOTAL_IXX)
{
    TOTAL_IXX = 0;
    std::int32_t code = services().StickPart ? services().StickPart(STK_ID) : 0;
    if (code < 1) return;
    std::int32_t parts[2] = {code, 0};
    if (code > 10000) {
        parts[0] = code / 10000;
        parts[1] = code % 10000;
    }
    for (std::int32_t o4 : parts) {
        std::string name;
        if (!hasSectionProperties(partKind(o4, name))) continue;
        open(ExtruDesign);
        std::string r = recordByName(name, ExtruDesign);
        if (!r.empty()) TOTAL_IXX += text::value(recField(r, 9));
    }
}

void RECALL_SXX_VALUES_BY_O4(std::int32_t O4, double& TOTAL_IXX, double& TOTAL_IYY, double& TOTAL_SXX)
{
    TOTAL_IXX = TOTAL_IYY = TOTAL_SXX = 0;
    if (O4 < 1) return;
    std::string name;
    if (!hasSectionProperties(partKind(O4, name))) return;
    open(ExtruDesign);
    std::string r = recordByName(name, ExtruDesign);
    if (r.empty()) return;
    TOTAL_IXX = text::value(recField(r, 9));
    TOTAL_IYY = text::value(recField(r, 10));
    TOTAL_SXX = text::value(recField(r, 11));
}

void RECALL_ASSEMBLY_IXX_IYY(std::int32_t TRUE_O4, double& IXX, double& IYY, double& SXX)
{
    if (IXX > 0 || IYY > 0 || SXX > 0) return;
    std::string record = RECALL_ASSEMBLY(TRUE_O4);
    IXX = IYY = SXX = 0;
    const std::string rowEnd = chr(251) + chr(255);
    long members = text::countSubstring(record, rowEnd);
    for (long k = 1; k <= members; ++k) {
        std::string member = text::fieldOf(record, k, rowEnd);
        std::int32_t o4 = 0;
        FIND_O4_ADDRESS(text::cleanItemName(text::fieldOf(member, 4, chr(251))), o4);
        double x = 0, y = 0, s = 0;
        RECALL_SXX_VALUES_BY_O4(o4, x, y, s);
        IXX += x;
        IYY += y;
        SXX += s;
    }
}

std::string RECALL_MET_GRP_PRIMARY_SECTION(std::string METAL_GRP_NAME)
{
    auto catalogLookup = [](const char* table, const char* column, const std::string& name) {
        open(table);
        std::string v = field(name, table, column);
        modGblProcs::CloseCatalog(table);
        return v == NotFound ? std::string() : v;
    };
    if (!startsWithPrj(METAL_GRP_NAME)) return catalogLookup("FL_METAL GROUP", "PRIMARY SECTION", METAL_GRP_NAME);

    std::string name = vb::Trim(METAL_GRP_NAME.substr(4));
    auto db = openProjectDatabase();
    auto rs = db->openRecordset("SELECT * FROM MetalGroups WHERE MetalGroup = ?", dao::RecordsetType::Dynaset,
                                {dao::Value(name)});
    std::string result;
    if (!rs->eof()) {
        result = recField(modGblProcs::NullToString(rs->field("MetalGroupData")), 20);
        if (result.empty()) {
            std::string original = modGblProcs::NullToString(rs->field("OriginalMetalGroup"));
            if (!original.empty()) result = catalogLookup("FL_METAL SPEC", "FAB RULE", original);
        }
    }
    rs->close();
    db->close();
    return result;
}

void EXPLODE_DOOR_ASSEM(std::int32_t O4, std::string& C8STR, std::int32_t& NO_OF_ITEMS)
{
    open(Assemblies);
    std::string record = assemblyRecordOf(O4);
    C8STR.clear();
    NO_OF_ITEMS = 0;
    if (record.size() < 20) return;
    for (char& c : record)
        if (static_cast<unsigned char>(c) == 250) c = static_cast<char>(251);
    const std::string D = chr(251), rowEnd = chr(251) + chr(255);
    long rows = text::countSubstring(record, rowEnd);
    for (long k = 1; k <= rows; ++k) {
        std::string row = text::delimitedField(record, k, rowEnd);
        std::int32_t quantity = whole(text::value(text::delimitedField(row, 5, D)));
        std::string part = text::cleanItemName(text::delimitedField(row, 4, D));
        if (vb::Left(part, 3) == "STD") continue;
        for (std::int32_t q = 0; q < quantity; ++q) C8STR += part + "\\";
    }
}

}   // namespace FLDATUTILS
