// Walking a frame's door data: entries of panel character, row character,
// two-character record length and the door record, one after the other.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_doorwalk.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_text.h"

#include "platform/vb/vb.h"

#include <vector>

namespace FLDATUTILS {

using text::chr;

using doorwalk::Entry;
using doorwalk::entryAt;

namespace {

const std::string F250 = chr(250);

// Every entry, walking while the next start lies before the last character.
std::vector<Entry> walk(const std::string& s)
{
    std::vector<Entry> out;
    std::size_t p = 0;   // p + 1 is the 1-based position
    while (p + 1 < s.size()) {
        Entry e = entryAt(s, p);
        out.push_back(e);
        p = e.end();
    }
    return out;
}

// A field named by a position member; an edition without that position has
// no such field.
std::string positionField(const std::string& entry, std::int32_t position)
{
    if (position <= 0) return {};
    return text::delimitedField(entry, position, F250);
}

bool contains(const std::string& s, std::string_view what)
{
    return s.find(what) != std::string::npos;
}

void guard16Bit(const std::string& s)
{
    // Positions in these texts are 16-bit whole numbers.
    if (s.size() > 32767) vb::raise(vb::ErrOverflow);
}

}   // namespace

void CLEAN_OUT_DOOR_DATA(std::int32_t Panel, std::int32_t /*ROW*/, std::string& DOOR_DATA, std::string& FAB_DATA)
{
    if (DOOR_DATA.size() < 10) return;
    auto keep = [Panel](const std::string& s) {
        std::string out;
        for (const Entry& e : walk(s))
            if (e.panel != Panel) out += e.whole(s);
        return out;
    };
    DOOR_DATA = keep(DOOR_DATA);
    if (FAB_DATA.empty()) return;
    FAB_DATA = keep(FAB_DATA);
}

void CHANGE_OUT_DOOR_COLOR(std::int32_t Panel, std::int32_t /*ROW*/, std::int32_t DOOR_FRAME_COLOR,
                           std::int32_t DOOR_COLOR, std::string& DOOR_DATA)
{
    guard16Bit(DOOR_DATA);
    entryAt(DOOR_DATA, 0);   // the first entry is read before anything else
    for (const Entry& e : walk(DOOR_DATA)) {
        if (e.panel != Panel) continue;
        std::string entry = e.whole(DOOR_DATA);
        text::setField(vb::CStr(DOOR_COLOR), entry, 41, F250);
        text::setField(vb::CStr(DOOR_FRAME_COLOR), entry, 42, F250);
        std::string changed = entry.substr(0, 2) + text::packed2(static_cast<long>(entry.size() - 4)) + entry.substr(4);
        DOOR_DATA = DOOR_DATA.substr(0, e.start) + DOOR_DATA.substr(e.end()) + changed;
        return;
    }
}

void GET_GLOBAL_DOOR_DATA(std::int32_t Panel, std::int32_t /*ROW*/, std::string& DOOR_DATA)
{
    guard16Bit(DOOR_DATA);
    entryAt(DOOR_DATA, 0);
    for (const Entry& e : walk(DOOR_DATA)) {
        if (e.panel == Panel) {
            DOOR_DATA = e.record(DOOR_DATA);
            return;
        }
    }
    DOOR_DATA.clear();
}

void RECALL_DOOR_DATA_BY_PANEL(std::int32_t Panel, std::string DOORDATA, std::string& DOOR_BY_PANEL)
{
    while (DOORDATA.size() >= 10) {
        Entry e = entryAt(DOORDATA, 0);
        DOOR_BY_PANEL = e.record(DOORDATA);
        DOORDATA.erase(0, e.end());
        if (e.panel == Panel) break;
    }
}

std::string FIND_DOORS_IN_FRAME(std::string DOORDATA)
{
    if (DOORDATA.size() < 10) return {};
    std::string out;
    for (const Entry& e : walk(DOORDATA)) out += vb::CStr(e.panel) + "\\";
    return out;
}

bool IS_DOOR_STANDARD(std::int32_t Panel, std::int32_t ROW, const std::string& STK_FUNCTION)
{
    const std::string* doorsOf = services().CurrentDoorData ? services().CurrentDoorData() : nullptr;
    if (!doorsOf || doorsOf->empty()) return false;
    const std::string& doors = *doorsOf;
    if (ROW < 1) ROW = 1;
    bool provisional = false;
    bool lastIsPanel = false;
    std::string last;
    for (const Entry& e : walk(doors)) {
        if (e.panel != Panel) {
            lastIsPanel = false;
            continue;
        }
        std::string E = e.whole(doors);
        if (contains(positionField(E, STANDARD_OR_CUSTOM), "STANDARD")) {
            if (STK_FUNCTION == "EXT") return true;
            std::string frameNo = positionField(E, FRAME_NO_FLD);
            if (!contains(positionField(E, FR_TYPE_FLD), "ZR 7700") && !contains(frameNo, "NULL") && !frameNo.empty())
                return true;
            return positionField(E, GRP_TYPE_FLD) == "DOOR";
        }
        provisional = !contains(positionField(E, FRAME_NO_FLD), "NULL");
        lastIsPanel = true;
        last = E;
    }
    if (!lastIsPanel) return provisional;
    std::string frameNo = positionField(last, FRAME_NO_FLD);
    bool result = contains(text::delimitedField(last, 6, F250), "STANDARD") || !contains(frameNo, "NULL");
    if (positionField(last, TRANSOM_FLD) == "False" && ROW > 1) result = false;
    if (result && (contains(frameNo, "NULL") || frameNo.empty())) result = false;
    return result;
}

void ADD_UP_DOOR_LABOR(std::string& DOOR_SUB_DATA, const std::string& SUB_DATA)
{
    const std::string item = chr(255), sub = chr(251);
    std::int16_t count = vb::CInt(static_cast<double>(text::countCharacter(SUB_DATA, 255)));
    for (std::int16_t k = 1; k <= count; ++k) {
        std::string s = text::delimitedField(SUB_DATA, k, item);
        std::string d = text::delimitedField(DOOR_SUB_DATA, k, item);
        for (long f : {4L, 5L}) {
            double sum = text::value(text::delimitedField(d, f, sub)) + text::value(text::delimitedField(s, f, sub));
            text::setField(vb::CStr(sum), d, f, sub);
        }
        text::setField(d, DOOR_SUB_DATA, k, item);
    }
}

}   // namespace FLDATUTILS
