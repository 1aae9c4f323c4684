// Door frame members from the catalog door frame whose keywords fit a door:
// single or pair, transom or not, frame type, single or double acting.
#include "catalog/partdata/FLDATUTILS_doorframe.h"
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_support.h"
#include "catalog/store/modGblProcs_keywords.h"

#include "common/gbl.h"
#include "platform/settings/settings.h"
#include "platform/vb/vb.h"

#include <vector>

namespace FLDATUTILS {

using namespace support;
using text::chr;

namespace {

const char* DoorFrames = "FL_DOOR FRAME";
const char* SettingsSection = "Door Catalog";

// The standard transom frame used when several frames fit: catalog data of
// the edition manufacturers, kept as settings of the installation.
std::string standardTransomFrame(bool anyEdition)
{
    const std::string& code = gbl::EditionCode;
    std::string key = "Standard Transom Frame";
    if (!anyEdition) {
        if (code.rfind("DRA", 0) == 0)
            key += " DRA";
        else if (code.find("HELDR") != std::string::npos)
            key += " HELDR";
    }
    std::string name = settings::GetSetting(SettingsSection, key);
    if (!name.empty() && name.back() != '\\') name += "\\";
    return name;
}

// The name of the one frame that fits the keywords (or the standard frame).
std::string fittingFrame(std::vector<std::string> keywords, bool anyEdition)
{
    open("FL_FRAME PC");
    std::string result;
    modGblProcs::KeywordSearch(0, DoorFrames, DoorFrames, result, keywords, 1, 0);
    if (text::countCharacter(result, '\\') > 1) result = standardTransomFrame(anyEdition);
    std::size_t slash = result.find('\\');
    return slash == std::string::npos ? result : result.substr(0, slash);
}

std::int32_t frameAddress(const std::string& name)
{
    open(DoorFrames);
    return whole(text::value(field(name, DoorFrames, "O4")));
}

// The framing-series codes whose door headers keep a negative second pocket
// in the "DRA" editions (settings of the installation, "\"-separated).
bool namesSeries(const std::string& fabRow)
{
    std::string list = settings::GetSetting(SettingsSection, "Framing Series DRA");
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\\', start);
        std::string code = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!code.empty() && fabRow.find(code) != std::string::npos) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

struct Role {
    const char* name;
    int position;   // place in the eight-place variant
};

}   // namespace

std::vector<std::string> doorFrameKeywords(const std::string& sOrP, const std::string& transom,
                                           const std::string& frameType, const std::string& handing)
{
    std::vector<std::string> k(11);
    k[0] = sOrP == "P" ? "PAIR" : "SINGLE";
    k[1] = (text::upperKeepMarks(transom) == "TRUE" || transom == "Y") ? "TRANSOM" : "NON-TRANSOM";
    k[2] = frameType;
    k[3] = handing.find("DA") != std::string::npos ? "DOUBLE ACTING" : "SINGLE ACTING";
    return k;
}

void BUILD_DOOR_FRAME_PARTS(const std::string& FData, std::string& REPLACEMENT_DOOR_DATA,
                            std::string& MOD_FRAMING_DEPTHS)
{
    MOD_FRAMING_DEPTHS.clear();
    if (FData.empty()) return;
    auto pos = [&](std::int32_t n) { return n > 0 ? recField(FData, n) : std::string(); };
    std::string name =
        fittingFrame(doorFrameKeywords(pos(S_OR_P_FLD), pos(TRANSOM_FLD), pos(FR_TYPE_FLD), pos(HAND_FLD)), false);
    std::int32_t frameO4 = frameAddress(name);
    std::string table = DoorFrames, record;
    RECALL_AND_DECODE_CATALOG_DATA(frameO4, table, record);
    std::string jambs = text::namedSection("FL_DOOR JAMB FAB", record).text;
    std::string heads = text::namedSection("FL_DOOR HEAD FAB", record).text;
    std::string members = text::namedSection("FL_FRAME PC", record).text;

    const std::string R = chr(255);
    auto row = [&](const std::string& section, long k) { return text::delimitedField(section, k, R); };
    auto sub = [](const std::string& r, long n) { return recField(r, n, 251); };
    if (sub(row(members, 1), 4) == "NULL" && members.find("TERMINATING JAMB") != std::string::npos) {
        std::size_t at = members.find("\\TERMINATING JAMB");
        if (at != std::string::npos) members = members.substr(at);
    }

    const bool mirso = gbl::EditionCode.find("MIRSO") != std::string::npos;
    const bool dra = gbl::EditionCode.rfind("DRA", 0) == 0;
    struct MemberRow {
        std::vector<Role> roles;
        char fabSection;   // 'J' jambs, 'H' heads, 0 none
        long fabRow;
        bool threshold;
    };
    const std::vector<MemberRow> sixRows = {
        {{{"LEFT TERM JAMB\\", 1}, {"RIGHT TERM JAMB\\", 2}}, 'J', 1, false},
        {{{"LEFT SIDE JAMB\\", 3}, {"RIGHT SIDE JAMB\\", 4}}, 'J', 2, false},
        {{{"DOOR HEADER\\", 5}}, 'H', 2, false},
        {{{"TRANSOM HEADER\\", 6}}, 'H', 1, false},
        {{{"THRESHOLD\\", 7}}, 0, 0, true},
        {{{"SIDELITE HEADER\\", 8}}, 'H', 3, false},
    };
    const std::vector<MemberRow> eightRows = {
        {{{"DOOR HEADER\\", 5}}, 'J', 1, false},
        {{{"LEFT SIDE JAMB\\", 3}, {"RIGHT SIDE JAMB\\", 4}}, 'H', 2, false},
        {{{"LEFT TERM JAMB\\", 1}, {"RIGHT TERM JAMB\\", 2}}, 0, 0, false},
        {{}, 0, 0, false},
        {{}, 0, 0, false},
        {{{"SIDELITE HEADER\\", 8}}, 'H', 3, false},
        {{{"THRESHOLD\\", 7}}, 0, 0, true},
        {{{"TRANSOM HEADER\\", 6}}, 'H', 1, false},
    };
    const auto& variant = mirso ? eightRows : sixRows;
    for (std::size_t k = 0; k < variant.size(); ++k) {
        const MemberRow& m = variant[k];
        if (m.roles.empty()) continue;
        std::string part = sub(row(members, static_cast<long>(k) + 1), 4);
        if (part == "NULL" || part.empty()) continue;
        part = text::cleanItemName(part);
        std::int32_t o4 = 0;
        FIND_O4_ADDRESS(part, o4);
        std::string none;
        double width = RECALL_FRAMING_WIDTH(o4, none);
        std::string fab = m.fabSection == 'J' ? row(jambs, m.fabRow) : m.fabSection == 'H' ? row(heads, m.fabRow) : "";
        double pocket1 = m.fabSection ? text::value(sub(fab, 5)) : 0;
        for (const Role& role : m.roles) {
            std::string r = role.name;
            double pocket2 = (r == "DOOR HEADER\\" || r == "SIDELITE HEADER\\") ? -0.125 : 0;
            if (dra && r == "DOOR HEADER\\" && !namesSeries(fab)) pocket2 = 0;
            double p1 = pocket1;
            if (m.threshold) RECALL_POCKETS(o4, p1, pocket2);
            std::string entry = r + text::numberText(width) + "\\" + text::numberText(p1) + "\\" +
                                text::numberText(pocket2) + "\\" + vb::CStr(o4) + "\\";
            if (mirso)
                text::setField(entry, REPLACEMENT_DOOR_DATA, role.position, chr(250));
            else
                REPLACEMENT_DOOR_DATA += entry + chr(250);
        }
    }
}

void RECALL_DOOR_SCREEN_FRAME_DATA(const std::string& /*unused*/, std::string& CAT_DATA)
{
    std::string selection = services().DoorScreenSelection ? services().DoorScreenSelection() : std::string();
    if (selection.empty() || !CAT_DATA.empty()) return;
    auto f = [&](long n) { return text::fieldOf(selection, n, "\\"); };
    std::vector<std::string> k(11);
    k[0] = f(1) == "P" ? "PAIR" : "SINGLE";
    k[1] = f(2) == "True" ? "TRANSOM" : "NON-TRANSOM";
    k[2] = f(4);
    k[3] = f(3).find("DA") != std::string::npos ? "DOUBLE ACTING" : "SINGLE ACTING";
    std::int32_t o4 = frameAddress(fittingFrame(k, true));
    std::string table = DoorFrames;
    RECALL_AND_DECODE_CATALOG_DATA(o4, table, CAT_DATA);
}

}   // namespace FLDATUTILS
