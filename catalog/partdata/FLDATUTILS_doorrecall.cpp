// Door data of a door group picked for an opening: door code, size, price,
// glass, rails, door-frame members, adapters, gaps and leaf widths.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_doorframe.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_support.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/settings/settings.h"
#include "platform/vb/vb.h"

#include <map>

namespace FLDATUTILS {

using namespace support;
using text::chr;

namespace {

bool editionHas(std::string_view code)
{
    return gbl::EditionCode.find(code) != std::string::npos;
}
bool contains(const std::string& s, std::string_view what)
{
    return s.find(what) != std::string::npos;
}

// Stile class letter of a stile type: the generic names, then the model
// names of each class kept as settings of the installation ("\"-separated).
std::string stileClass(const std::string& stile)
{
    if (stile == "NARROW STILE" || stile == "H NARROW STILE") return "N";
    if (stile == "MEDIUM STILE" || stile == "H MEDIUM STILE") return "M";
    if (stile == "WIDE STILE" || stile == "H WIDE STILE") return "W";
    const std::pair<const char*, const char*> classes[] = {
        {"Narrow Stile Models", "N"}, {"Medium Stile Models", "M"}, {"Wide Stile Models", "W"}};
    for (auto [key, letter] : classes) {
        std::string list = settings::GetSetting("Door Catalog", key);
        if (!stile.empty() && text::wordIndex(stile, list.empty() || list.back() == '\\' ? list : list + "\\") > 0)
            return letter;
    }
    return "N";
}

std::string handingCode(const std::string& hand)
{
    for (const char* h : {"LH", "LHR", "HLCHDA", "HLCHSA", "HLSO", "HLSI"})
        if (hand == h) return "LO";
    for (const char* h : {"RH", "RHR", "HRCHDA", "HRCHSA", "HRSO", "HRSI"})
        if (hand == h) return "RO";
    for (const char* h : {"SO", "SI", "DA"})
        if (hand == h) return "PO";
    return {};
}

// Door-frame width by frame-type index, per edition group.
std::string frameWidth(long k)
{
    std::string out;
    auto pick = [&](const char* group, std::initializer_list<const char*> widths) {
        if (!editionHas(group)) return;
        if (k >= 1 && k <= static_cast<long>(widths.size())) out += *(widths.begin() + (k - 1));
    };
    pick("MIRSO", {"1.75", "2.0", "1.75", "1.75", "1.75", "2.0",  "2.0",  "2.0",  "1.75", "1.75",
                   "2.0",  "2.0", "2.0",  "2.0",  "1.75", "1.75", "1.75", "1.75", "2.0",  "2.0",
                   "2.5",  "2.5", "2.5",  "2.5",  "2.5",  "2.5",  "2.5",  "2.5",  "2.5"});
    pick("PELIMARE", {"1.75", "2.0", "2.0", "1.75", "1.75", "2.5", "2.5", "2.0", "2.5"});
    pick("QVT", {"1.75", "2.0", "1.75", "2.0", "2.25", "2.0", "1.75", "2.0", "2.25", "2.25", "1.75", "1.75", "1.75",
                 "2.0", "2.5", "2.5", "2.5", "2.5", "2.5"});
    pick("HELDR", {"1.75", "1.75", "1.75", "1.75", "2.0", "2.0", "2.5", "2.5", "2.25", "2.25"});
    pick("ORBALT", {"1.75", "1.75", "1.75", "1.75", "2.0", "2.0", "2.5", "2.5", "2.25", "2.25"});
    return out;
}

}   // namespace

void RECALL_DOOR_DATA(std::string& CATALOG_DOOR_NAME, std::string& FData, std::int16_t& DOOR_COLOR_ID,
                      std::string& DOOR_NAME, std::string& DOOR_DATA, double& DOR_WIDTH, double& DOR_HEIGHT,
                      std::string& TOTAL_DOOR_DATA, double& DOOR_PRICE, std::string& GLASS_PRODUCT,
                      std::string& BOTTOM_RAIL, std::string& PANEL_RAIL_DATA, std::string& REPLACEMENT_DOOR_DATA,
                      std::string& MOD_FRAMING_DEPTHS, std::int32_t& STOCK_DOOR, std::string& TARVENWALL_ADAPTER,
                      std::string& GROUP_TYPE, std::string& DOOR_RAILS, std::int32_t& TOP_RAIL_OVERRIDE_WIDTH,
                      std::int16_t& FLUSH_DOOR_FLAG, std::string& STYLE_TYPE, double& LEFT_LEAF_WIDTH,
                      double& RIGHT_LEAF_WIDTH, std::string& DOOR_GAPS, std::string& TOP_RAIL_STR)
{
    const std::string F = chr(250), R = chr(255);
    // Member positions read with the list reader (untrimmed); an edition
    // without the position has no such field.
    auto at = [&](std::int32_t n) { return n > 0 ? text::fieldOf(FData, n, F) : std::string(); };
    auto fixed = [&](long n) { return recField(FData, n); };
    auto sub = [](const std::string& t, long n, int d) { return recField(t, n, d); };

    PANEL_RAIL_DATA.clear();
    REPLACEMENT_DOOR_DATA.clear();
    MOD_FRAMING_DEPTHS.clear();
    TOP_RAIL_STR.clear();
    Services& sv = services();
    if (editionHas("BRENTAX")) {
        if (sv.RECALL_BRENTAX_DOOR_DATA)
            sv.RECALL_BRENTAX_DOOR_DATA(CATALOG_DOOR_NAME, FData, DOOR_COLOR_ID, DOOR_NAME, DOOR_DATA, DOR_WIDTH,
                                        DOR_HEIGHT, TOTAL_DOOR_DATA, DOOR_PRICE, GLASS_PRODUCT, BOTTOM_RAIL,
                                        PANEL_RAIL_DATA, REPLACEMENT_DOOR_DATA, MOD_FRAMING_DEPTHS, STOCK_DOOR,
                                        TARVENWALL_ADAPTER, GROUP_TYPE, DOOR_RAILS, TOP_RAIL_OVERRIDE_WIDTH,
                                        LEFT_LEAF_WIDTH, RIGHT_LEAF_WIDTH);
        STYLE_TYPE = at(STILE_FLD);
        return;
    }
    if (editionHas("DRAL")) {
        std::int16_t flush = 0;
        if (sv.RECALL_DRAL_DOOR_DATA)
            sv.RECALL_DRAL_DOOR_DATA(CATALOG_DOOR_NAME, FData, DOOR_COLOR_ID, DOOR_NAME, DOOR_DATA, DOR_WIDTH,
                                     DOR_HEIGHT, TOTAL_DOOR_DATA, DOOR_PRICE, GLASS_PRODUCT, BOTTOM_RAIL,
                                     PANEL_RAIL_DATA, REPLACEMENT_DOOR_DATA, MOD_FRAMING_DEPTHS, STOCK_DOOR,
                                     TARVENWALL_ADAPTER, GROUP_TYPE, DOOR_RAILS, TOP_RAIL_OVERRIDE_WIDTH, flush);
        return;
    }

    // 5. Door gaps of the MIRSO group.
    DOOR_GAPS.clear();
    if (editionHas("MIRSO")) {
        text::NamedSection setup = text::namedSection("DOOR SETUP2", FData);
        double stop = 0;
        std::string stopPart = fixed(55);
        if (!stopPart.empty()) stop = RECALL_FRAMING_WIDTH(0, stopPart);
        double left = 0, right = 0, top = 0, bottom = 0, middle = 0, stopFw = 0;
        if (sv.GET_DOOR_GAPS)
            sv.GET_DOOR_GAPS(setup.text, left, right, top, bottom, static_cast<std::int32_t>(setup.rows), middle,
                             stopFw);
        DOOR_GAPS = text::numberText(left) + "\\" + text::numberText(right) + "\\" + text::numberText(bottom) + "\\" +
                    text::numberText(top) + "\\" + text::numberText(middle + stop) + "\\";
    }

    // 6-7.
    std::string frameTypeColumn;
    std::string frameTypes = modGblProcs::GetColumnList("FL_FRAME TYPE", "", frameTypeColumn);
    DOOR_PRICE = 0;
    DOOR_NAME = "DR";
    TOTAL_DOOR_DATA.clear();
    DOOR_DATA.clear();
    open(CatalogParts);
    open("ASSEMBLY DATA");

    // 8-10. Size, stock or custom, group type, flush door.
    DOR_WIDTH = text::dimensionValue(at(WID_FLD));
    DOR_HEIGHT = text::dimensionValue(at(HEIGHT_FLD));
    const bool custom = (STANDARD_OR_CUSTOM > 0 ? recField(FData, STANDARD_OR_CUSTOM) : std::string()) == "CUSTOM";
    STOCK_DOOR = custom ? 0 : 249;
    GROUP_TYPE = text::upperKeepMarks(GRP_TYPE_FLD > 0 ? recField(FData, GRP_TYPE_FLD) : std::string());
    FLUSH_DOOR_FLAG = 0;
    std::string frameType = at(FR_TYPE_FLD);
    if (contains(frameType, "FAB")) STOCK_DOOR = 0;
    if (gbl::EditionCode == "VELSTRAND") {
        std::int32_t o4 = 0;
        FIND_O4_ADDRESS(fixed(50), o4);
        if (o4 > 0) FLUSH_DOOR_FLAG = -1;
        if (contains(fixed(50), "NULL")) FLUSH_DOOR_FLAG = 0;
    }

    // 11-14. Door code: stile class, leaves, handing.
    STYLE_TYPE = at(STILE_FLD);
    DOOR_DATA = stileClass(STYLE_TYPE);
    const bool single = at(S_OR_P_FLD) == "S";
    DOOR_DATA += single ? "SS" : "PD";
    if (!single && editionHas("MIRSO")) {
        std::string active = fixed(53);
        if (active == "LEFT") {
            LEFT_LEAF_WIDTH = text::dimensionValue(fixed(54));
            RIGHT_LEAF_WIDTH = DOR_WIDTH - LEFT_LEAF_WIDTH;
        } else if (active == "RIGHT") {
            RIGHT_LEAF_WIDTH = text::dimensionValue(fixed(54));
            LEFT_LEAF_WIDTH = DOR_WIDTH - RIGHT_LEAF_WIDTH;
        }
    }
    DOOR_DATA += handingCode(at(HAND_FLD));

    // 15. Door-frame width by frame-type index.
    long k = text::wordIndex(frameType, frameTypes);
    DOOR_DATA += frameWidth(k);

    // 16. Adapter widths.
    auto adapters = [&] {
        std::string stops = text::namedSection("FL_DOOR STOPS2", FData).text;
        for (long n : {15L, 16L, 17L}) {
            std::string row = text::delimitedField(stops, n, chr(252) + R);
            std::int32_t o4 = 0;
            FIND_O4_ADDRESS(sub(row, 4, 252), o4);
            std::string none;
            double w = RECALL_FRAMING_WIDTH(o4, none);
            if (w == 0) w = 0.75;
            TARVENWALL_ADAPTER += text::numberText(w) + "\\";
        }
    };
    TARVENWALL_ADAPTER.clear();
    if (editionHas("QVT") && k >= 16 && k <= 19) adapters();
    if (editionHas("PELIMARE")) {
        TARVENWALL_ADAPTER.clear();
        if (k == 8 || k == 9) adapters();
    }

    // 17. Door finish; the price of a part.
    const std::string finish = colorForPricing(DOOR_COLOR_ID);
    auto priceOf = [&](const std::string& part, const std::string& color) {
        std::int32_t o4 = 0;
        FIND_O4_ADDRESS(part, o4);
        std::string code, type;
        return RECALL_PART_PRICING(o4, 0, color, code, type, 0, false, 0);
    };
    auto colorOr = [&](const std::string& c) { return contains(c, "DEFAULT") ? finish : c; };

    // 18. Door-lite glass.
    std::int32_t glassO4 = 0;
    FIND_O4_ADDRESS(at(DOORLITE_FLD), glassO4);
    {
        std::string uom, function, desc;
        RECALL_PART_NAME(glassO4, GLASS_PRODUCT, uom, function, desc);
    }

    // 19. Cross rails.
    text::NamedSection rails = text::namedSection("DOOR CROSS RAILS", FData);
    const int m = rails.marker ? rails.marker : 251;
    std::string firstRail = sub(rails.text, 4, m);
    if (firstRail != "NULL" && !firstRail.empty()) {
        for (long i = 1; i <= rails.rows; ++i) {
            std::string row = text::delimitedField(rails.text, i, chr(m) + R);
            std::string part = text::cleanItemName(sub(row, 4, m));
            std::string color = colorOr(sub(row, 5, m));
            std::string a = sub(row, 6, m), b = sub(row, 7, m), d = sub(row, 13, m);
            if (!b.empty() && !a.empty())
                PANEL_RAIL_DATA += part + F + color + F + a + F + b + F + d + F + sub(rails.text, 15, m) + F +
                                   sub(rails.text, 16, m) + F + R;
        }
    }

    // 20. Door-frame members.
    if (GROUP_TYPE == "ENTRANCE") {
        REPLACEMENT_DOOR_DATA.clear();
    } else {
        std::string J = text::namedSection("FL_DOOR JAMB FAB2", FData).text;
        std::string H = text::namedSection("FL_DOOR HEAD FAB2", FData).text;
        text::NamedSection P = text::namedSection("FL_FRAME PC2", FData);
        if (P.rows == 0) {
            BUILD_DOOR_FRAME_PARTS(FData, REPLACEMENT_DOOR_DATA, MOD_FRAMING_DEPTHS);
        } else {
            std::string p = P.text;
            if (sub(p, 4, 252) == "NULL" && contains(p, "TERMINATING JAMB")) {
                std::size_t cut = p.find("\\LEFT TERMINATING JAMB");
                if (cut != std::string::npos) p = p.substr(cut);
            }
            const bool mirso = editionHas("MIRSO");
            const bool altRows = editionHas("PELIMARE") || editionHas("QVT") || editionHas("HELDR");
            // Member names by row, and the source row (J or H, number) of the first pocket.
            const char* mirsoNames[] = {"DOOR HEADER\\",     "LEFT SIDE JAMB\\",  "LEFT TERM JAMB\\",
                                        "RIGHT SIDE JAMB\\", "RIGHT TERM JAMB\\", "SIDELITE HEADER\\",
                                        "THRESHOLD\\",       "TRANSOM HEADER\\"};
            const char* otherNames[] = {"LEFT TERM JAMB\\",  "LEFT SIDE JAMB\\", "DOOR HEADER\\",
                                        "TRANSOM HEADER\\",  "THRESHOLD\\",      "SIDELITE HEADER\\",
                                        "RIGHT TERM JAMB\\", "RIGHT SIDE JAMB\\"};
            const std::pair<char, long> sources[] = {{'H', 2}, {'J', 2}, {'J', 3}, {'J', 4},
                                                     {'J', 5}, {'H', 3}, {0, 0},   {'H', 1}};
            const std::pair<char, long> altSources[] = {{'J', 1}, {'J', 2}, {'H', 2}, {'H', 1},
                                                        {'J', 5}, {'H', 3}, {0, 0},   {'J', 2}};
            const std::map<std::string, long> places = {
                {"LEFT TERM JAMB\\", 1}, {"RIGHT TERM JAMB\\", 2}, {"LEFT SIDE JAMB\\", 3}, {"RIGHT SIDE JAMB\\", 4},
                {"DOOR HEADER\\", 5},    {"TRANSOM HEADER\\", 6},  {"THRESHOLD\\", 7},      {"SIDELITE HEADER\\", 8}};
            auto sourceRow = [&](std::pair<char, long> s) {
                return text::delimitedField(s.first == 'J' ? J : H, s.second, R);
            };
            bool listChanged = false;
            long rows = text::countCharacter(p, 255);
            for (long i = 1; i <= rows; ++i) {
                std::string row = text::delimitedField(p, i, R);
                std::string part = sub(row, 4, 252);
                if (part == "NULL" || part.empty()) continue;
                std::int32_t o4 = 0;
                FIND_O4_ADDRESS(part, o4);
                if (IS_ASSEMBLY(o4)) {
                    std::string data = RECALL_ASSEMBLY(o4);
                    if (data.size() > 1) data = data.size() > 14 ? data.substr(14) : std::string();
                    CHECK_ASSEMBLY(data);
                    std::string key = text::packed2(o4);
                    std::string* list = services().FrameAssemblyList ? services().FrameAssemblyList() : nullptr;
                    if (list && list->find(chr(254) + key + chr(252)) == std::string::npos) {
                        *list += key + chr(252) + data + chr(254);
                        listChanged = true;
                    }
                }
                std::string none;
                double width = RECALL_FRAMING_WIDTH(o4, none);
                if (i > 8) continue;
                double p1 = 0, p2 = 0;
                auto src = (altRows ? altSources : sources)[i - 1];
                if (i == 7) {
                    RECALL_POCKETS(o4, p1, p2);
                } else {
                    p1 = text::dimensionValue(sub(sourceRow(src), 5, 252));
                    if (i == 1) p2 = text::dimensionValue(sub(sourceRow({'H', 3}), 5, 252));
                }
                std::string name = (mirso ? mirsoNames : otherNames)[i - 1];
                std::string entry = name + text::numberText(width) + "\\" + text::numberText(p1) + "\\" +
                                    text::numberText(p2) + "\\" + vb::CStr(o4) + "\\";
                text::setField(entry, REPLACEMENT_DOOR_DATA, places.at(name), F);
            }
            if (listChanged) {
                if (sv.SET_UP_ASSEMBLY_DATA) sv.SET_UP_ASSEMBLY_DATA();
                if (sv.PUT_FRAME) sv.PUT_FRAME(-1, 0, "");
            }
        }
    }

    // 21. Bottom and top rails.
    std::string b = at(BOTT_RAIL_FLD);
    if (editionHas("HELDR") && contains(b, "STANDARD BOTTOM RAIL\\")) {
        std::string x = sub(b, 4, 251);
        BOTTOM_RAIL = "STD";
        std::string railPart;
        if (contains(x, "6 1/2")) {
            railPart = "K-40P";
            BOTTOM_RAIL = x;
        }
        if (contains(x, "8")) {
            railPart = "K-42P";
            BOTTOM_RAIL = x;
        }
        if (contains(x, "10")) {
            railPart = "K-44P";
            BOTTOM_RAIL = x;
        }
        if (!railPart.empty()) DOOR_PRICE += priceOf(railPart, finish);
    } else {
        std::string x = sub(b, 5, 251);
        if (!custom && editionHas("PELIMARE")) x = text::fieldOf(FData, 50, F);
        BOTTOM_RAIL = "STD";
        if (x == "NULL") x.clear();
        if (!x.empty()) BOTTOM_RAIL = x;
        std::string y = sub(text::fieldOf(FData, 56, F), 5, 251);
        if (y == "NULL") y.clear();
        if (!y.empty()) TOP_RAIL_STR = y;
    }

    // 22. Every third item of field 27.
    {
        std::string f = text::fieldOf(FData, 27, F);
        long n = text::countCharacter(f, 255);
        for (long i = 1; i <= n; i += 3) {
            std::string item = text::delimitedField(f, i, R);
            std::int16_t q = whole16(text::value(sub(item, 5, 251)));
            if (q > 0) DOOR_PRICE += q * priceOf(sub(item, 4, 251), colorOr(sub(item, 7, 251)));
        }
    }

    // 23. Stock items.
    {
        std::string f = at(STOCK_FLD);
        long n = text::countCharacter(f, 251);
        for (long i = 1; i <= n; i += 3) {
            std::int16_t q = whole16(text::value(sub(f, i + 4, 251)));
            if (q > 0) DOOR_PRICE += q * priceOf(sub(f, i + 5, 251), colorOr(sub(f, i + 6, 251)));
        }
    }

    // 24. Concealed overhead closers set the top-rail width.
    TOP_RAIL_OVERRIDE_WIDTH = 0;
    {
        text::NamedSection closers = text::namedSection("FL_CLOSER", FData);
        for (long r = 1; r <= closers.rows; ++r) {
            std::string row = text::fieldOf(closers.text, r, R);
            std::string part = text::cleanItemName(sub(row, 4, closers.marker));
            if (part.empty() || contains(part, "NULL")) continue;
            std::int32_t o4 = 0;
            FIND_O4_ADDRESS(part, o4);
            std::string table = CatalogParts, record;
            RECALL_AND_DECODE_CATALOG_DATA(o4, table, record);
            if (!contains(recField(record, 8), "CONCEALED OVERHEAD\\")) continue;
            const double mui = gbl::ModelUnitsPerInch;
            char letter = DOOR_DATA.empty() ? ' ' : DOOR_DATA[0];
            if (letter == 'N')
                TOP_RAIL_OVERRIDE_WIDTH = whole(3 * mui);
            else if (letter == 'M')
                TOP_RAIL_OVERRIDE_WIDTH = whole(3.6875 * mui);
            else if (letter == 'W')
                TOP_RAIL_OVERRIDE_WIDTH = whole(5 * mui);
        }
    }

    // 25. Stock options: each chosen option priced once.
    {
        std::string t = text::namedSection("FL_STOCK OPTIONS2", FData).text;
        const std::string S = chr(251);
        for (long i = 5; i <= 44; i += 3) {
            std::int16_t q = whole16(text::value(text::fieldOf(t, i, S)));
            std::string part = text::cleanItemName(text::fieldOf(t, i + 1, S));
            std::string color = text::fieldOf(t, i + 2, S);
            if (contains(color, "DEFAULT") || color.empty()) color = finish;
            if (q > 0) DOOR_PRICE += priceOf(part, color);
        }
    }

    // Cross-rail parts: each named part of a rail row priced once.
    for (long i = 1; i <= rails.rows; ++i) {
        std::string row = text::delimitedField(rails.text, i, chr(m) + R);
        for (long c : {4L, 8L, 10L}) {
            std::string part = text::cleanItemName(sub(row, c, m));
            if (part == "NULL" || part.empty()) continue;
            std::string color = sub(row, c + 1, m);
            if (color.empty() || contains(color, "DEFAULT")) color = finish;
            DOOR_PRICE += priceOf(part, color);
        }
    }

    // 26.
    DOOR_RAILS.clear();
}

}   // namespace FLDATUTILS
