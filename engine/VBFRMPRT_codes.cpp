// Part-function codes: names to codes and back, and the stick-kind tests
// built on them.
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <array>

namespace VBFRMPRT {

namespace {

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    if (from.empty()) return;
    std::size_t p = 0;
    while ((p = s.find(from, p)) != std::string::npos) {
        s.replace(p, from.size(), to);
        p += to.size();
    }
}

// Normalises a part-function name: separators to "\", a closing "\", upper
// case, no empty words, brace groups turned into one word of blank-separated
// parts.
std::string normaliseName(const std::string& name)
{
    std::string s = name;
    for (char& c : s)
        if (c == '_' || c == ' ' || c == '(' || c == ')' || c == ',' || c == '-' || c == '.') c = '\\';
    if (s.empty() || s.back() != '\\') s += '\\';
    s = vb::UCase(s);
    while (s.find("\\\\") != std::string::npos) replaceAll(s, "\\\\", "\\");
    // Each pass removes one "{", so the loop ends.
    std::size_t h;
    while ((h = s.find('{')) != std::string::npos) {
        std::size_t l = s.find('}', h);
        if (l == std::string::npos) l = s.size() - 1;   // an unclosed group runs to the end
        std::string inner = s.substr(h + 1, l > h ? l - h - 1 : 0);
        for (char& c : inner)
            if (c == '\\') c = ' ';
        s.erase(h, l - h + 1);
        s.insert(h, inner);
    }
    return s;
}

std::string withoutBraces(const std::string& w)
{
    std::string r;
    for (char c : w)
        if (c != '{' && c != '}') r += c;
    return r;
}

// Whether the keyword matches the name: its first occurrence starts the name
// or follows a "\".  Returns the 0-based position of the match or npos.
std::size_t keywordAt(const std::string& name, const std::string& keyword)
{
    const std::string k = withoutBraces(keyword);
    if (k.empty()) return std::string::npos;
    const std::size_t p = name.find(k);
    if (p == std::string::npos) return p;
    if (p == 0 || name[p - 1] == '\\') return p;
    return std::string::npos;
}

// Blanks the word that starts at position p (the separators stay).
void blankWordAt(std::string& name, std::size_t p)
{
    std::size_t end = name.find('\\', p);
    if (end == std::string::npos) end = name.size();
    name.erase(p, end - p);
}

bool hasWordLeft(const std::string& name)
{
    for (char c : name)
        if (c != '\\') return true;
    return false;
}

// The code of the first entry of the table (skipping empty words) that
// matches the name; the matched word is blanked.  0 when none matches.
std::int32_t takeFirst(std::string& name, const KeywordTable& t, bool& found)
{
    found = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.codes.size(); ++i) {
        const std::size_t end = t.words.find('\\', start);
        const std::string word = t.words.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::size_t p = keywordAt(name, word);
        if (p != std::string::npos) {
            blankWordAt(name, p);
            found = true;
            return static_cast<unsigned char>(t.codes[i]);
        }
    }
    return 0;
}

std::string code3(std::int32_t code)
{
    std::string t;
    VBGENIN::ENCODE_3(code, t);
    return t.substr(0, 3);
}

}   // namespace

std::int32_t PART_FUNCTION_(const std::string& name, std::int32_t listType)
{
    std::string s = normaliseName(name);
    std::int32_t list = listType < 0 ? -listType : listType;
    if (list > 3) return 0;
    if (list == 0) {
        list = FrameList;
        for (std::int32_t i = 1; i <= 7 && list == FrameList; ++i) {
            const std::string door = VBGENIN::FIELD_OF(DoorNameWords, i, "\\");
            if (!door.empty() && s.find(door) != std::string::npos &&
                !(door == "DOOR" && s.find("COMP") != std::string::npos)) {
                list = DoorList;
                break;
            }
            const std::string win = VBGENIN::FIELD_OF(WindowNameWords, i, "\\");
            if (!win.empty() && s.find(win) != std::string::npos) list = WindowList;
        }
    }
    if (list == DoorList) {
        while (s.find(" DOOR") != std::string::npos || s.find("DOOR ") != std::string::npos) {
            replaceAll(s, " DOOR", "");
            replaceAll(s, "DOOR ", "");
        }
    }
    const std::string normalised = s;

    std::array<std::int32_t, 5> component{};
    bool found = false;
    bool done = false;
    component[Base] = takeFirst(s, keywordTable(list, Base), found);
    if (found) {
        if (!hasWordLeft(s))
            done = true;
        else
            component[BaseLocation] = takeFirst(s, keywordTable(list, BaseLocation), found);
    }
    if (!done) {
        component[Attachment] = takeFirst(s, keywordTable(list, Attachment), found);
        if (found) {
            if (!hasWordLeft(s))
                done = true;
            else
                component[AttachmentLocation] = takeFirst(s, keywordTable(list, AttachmentLocation), found);
        }
    }
    if (!done) component[Perimeter] = takeFirst(s, keywordTable(list, Perimeter), found);

    const std::int64_t code = static_cast<std::int64_t>(component[Perimeter]) + 15LL * component[AttachmentLocation] +
                              225LL * component[BaseLocation] + 3375LL * component[Attachment] +
                              135000LL * component[Base];
    const std::int32_t result = static_cast<std::int32_t>(code);

    // Register the name under its code once.
    std::string& codes = PartFunctionCodes(list);
    const std::string packed = code3(result);
    bool known = false;
    for (std::size_t p = 0; p + 3 <= codes.size(); p += 3)
        if (codes.compare(p, 3, packed) == 0) {
            known = true;
            break;
        }
    if (!known) {
        std::string entry = normalised;
        for (char& c : entry)
            if (c == '\\') c = ' ';
        PartFunctionNames(list) += vb::Trim(entry) + "\\";
        codes += packed;
    }
    return result;
}

void EXPLODE_FUNCTION_NO(std::int32_t code, std::int32_t& PERIMETER_NUMBER, std::int32_t& ATTACHMENT_LOCATION_NUMBER,
                         std::int32_t& ATTACHMENT_NUMBER, std::int32_t& BASE_LOCATION_NUMBER, std::int32_t& BASE_NUMBER)
{
    BASE_NUMBER = code / 135000;
    std::int32_t r = code - 135000 * BASE_NUMBER;
    ATTACHMENT_NUMBER = r / 3375;
    r -= 3375 * ATTACHMENT_NUMBER;
    BASE_LOCATION_NUMBER = r / 225;
    r -= 225 * BASE_LOCATION_NUMBER;
    ATTACHMENT_LOCATION_NUMBER = r / 15;
    PERIMETER_NUMBER = r - 15 * ATTACHMENT_LOCATION_NUMBER;
}

std::string TRANS_(std::int32_t K1, const std::string& NOS_, const std::string& C8)
{
    if (K1 < 0 || K1 > 255) return "";
    const std::size_t p = NOS_.find(static_cast<char>(K1));
    if (p == std::string::npos) return "";
    return VBGENIN::FIELD_OF(C8, static_cast<std::int32_t>(p) + 1, "\\");
}

std::string STICK_FUNCTION_(std::int32_t code, std::int32_t doorGroup)
{
    std::int32_t c[5];
    EXPLODE_FUNCTION_NO(code, c[Perimeter], c[AttachmentLocation], c[Attachment], c[BaseLocation], c[Base]);
    const int list =
        (doorGroup != 0 && code != VBGEOUT1::FunctionCode(VBGEOUT1::DOOR_JAMB_COMPANION)) ? DoorList : FrameList;
    std::string joined;
    const CodeComponent order[] = {Perimeter, AttachmentLocation, Attachment, BaseLocation, Base};
    for (int i = 0; i < 5; ++i) {
        const KeywordTable& t = keywordTable(list, order[i]);
        if (i > 0) joined += '\\';
        joined += TRANS_(c[order[i]], t.codes, t.words);
    }
    while (!joined.empty() && joined.front() == '\\') joined.erase(0, 1);
    while (!joined.empty() && joined.back() == '\\') joined.pop_back();
    while (joined.find("\\\\") != std::string::npos) replaceAll(joined, "\\\\", "\\");
    for (char& ch : joined)
        if (ch == '\\') ch = ' ';
    std::string r = vb::Trim(joined);
    if (r.empty() || r == "BOT" || r == "GAP" || r == "EXT") return r;
    auto endsWith = [&r](const char* tail) {
        const std::string t(tail);
        return r.size() >= t.size() && r.compare(r.size() - t.size(), t.size(), t) == 0;
    };
    if (r.size() > 3 && endsWith("HORI")) r += "ZONTAL";
    if (r.size() > 3 && endsWith("VERT")) r += "ICAL";
    if (r == "THRESH") r = "THRESHOLD";
    return r;
}

std::int32_t FUNCTION_OF_STICK_(std::int32_t stick)
{
    using namespace frame_state;
    if (stick <= 0) return 0;
    std::int32_t c[3];
    for (int i = 0; i < 3; ++i) c[i] = RecordChar(stick, RecFunction + i);
    return c[0] * 62500 + c[1] * 250 + c[2];
}

std::string FUNCTION_OF_STICK_AS_TEXT_(std::int32_t stick)
{
    if (stick <= 0) return "";
    return STICK_FUNCTION_(FUNCTION_OF_STICK_(stick), DOOR_PART_(stick));
}

bool PART_LISTED_(std::int32_t O4, const std::string& function, std::int32_t doorId)
{
    using namespace frame_state;
    char group = '\0';
    if (doorId >= 1 && doorId <= 99 && static_cast<std::size_t>(doorId) < DoorGroupByDoor.size())
        group = DoorGroupByDoor[static_cast<std::size_t>(doorId)];
    std::string o4;
    VBGENIN::ENCODE_4(O4, o4);
    std::string entry = function.substr(0, 3);
    entry += group;
    entry += o4.substr(0, 4);
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8)
        if (PartListOfFrame.compare(p, 8, entry) == 0) return true;
    return false;
}

std::int32_t stick_contains(std::int32_t stick, std::int32_t function, std::int32_t doorId, std::int32_t /*typeOfPart*/,
                            std::int32_t orientation, std::int32_t onLeft, std::int32_t onRight)
{
    using namespace frame_state;
    using namespace VBGEOUT1;
    using VBFRMUTL::HorizontalFunctionCodes;
    using VBFRMUTL::VerticalFunctionCodes;
    const std::int32_t s = FUNCTION_OF_STICK_(stick);
    const std::int32_t g = RecordChar(stick, RecDoorGroup);
    const std::int32_t e = RecordChar(stick, RecDoorId);
    if (e > 0 && doorId == 0) return 0;
    if (doorId > 0 && e == 0) return 0;
    if (s == function) return 1;
    const NamedFunction mullions[4][3] = {
        {INTERIOR_HORIZONTAL, MALE_HORIZONTAL, FEMALE_HORIZONTAL},
        {INTERIOR_VERTICAL, MALE_VERTICAL, FEMALE_VERTICAL},
        {VERTICAL_EXPANSION_MULL, MALE_EXPAN_MULL, FEMALE_EXPAN_MULL},
        {CORNER_POST, MALE_CORNER_POST, FEMALE_CORNER_POST},
    };
    for (const auto& m : mullions)
        if (s == FunctionCode(m[0])) return (function == FunctionCode(m[1]) || function == FunctionCode(m[2])) ? 1 : 0;
    const std::int32_t t = type_of_infill_part_(doorId, stick);
    std::string key = code3(function < 0 ? -function : function);
    key += static_cast<char>(t);
    key += static_cast<char>(255);
    if (orientation == -1) {
        if (VerticalFunctionCodes.find(key) != std::string::npos)
            orientation = 1;
        else if (HorizontalFunctionCodes.find(key) != std::string::npos)
            orientation = 0;
    }
    if (orientation == 0 || orientation == 1) {
        const std::int32_t o = StickAttributeTable(stick, STK_ORIENT);
        if ((o == 0 || o == 1) && o != orientation) return 0;
    }
    if (g == 0 && t == 100) return 0;
    std::string own;
    for (int i = 0; i < 3; ++i) own += static_cast<char>(RecordChar(stick, RecFunction + i) & 0xFF);
    if (code3(function < 0 ? -function : function) == own) return 1;
    const std::int32_t o4 = StickOutlineX(stick, 0);
    if (o4 > 10000 && STICK_FUNCTION_(function, doorId).find("MALE") != std::string::npos) {
        const std::string f = code3(function < 0 ? -function : function);
        const std::int32_t left = PART_LISTED_(o4 / 10000, f, doorId) ? 1 : 0;
        const std::int32_t right = PART_LISTED_(o4 % 10000, f, doorId) ? 1 : 0;
        if (onLeft) return left;
        if (onRight) return right;
        return left + right;
    }
    return 0;
}

namespace {

// The wanted value of a component word: the code of the table entry in which
// the word first occurs as a substring, 99 for "ALL", else 0.
std::int32_t wantedValue(const std::string& word, const KeywordTable& t)
{
    if (!word.empty()) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < t.codes.size(); ++i) {
            const std::size_t end = t.words.find('\\', start);
            const std::string entry = t.words.substr(start, end - start);
            start = end + 1;
            if (entry.find(word) != std::string::npos) return static_cast<unsigned char>(t.codes[i]);
        }
    }
    return word == "ALL" ? 99 : 0;
}

// A phrase word's value for a component: the code of the entry equal to the
// word, else of the first entry occurring inside the word, else 0.
std::int32_t phraseValue(const std::string& word, const KeywordTable& t)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.codes.size(); ++i) {
        const std::size_t end = t.words.find('\\', start);
        if (t.words.compare(start, end - start, word) == 0 && end > start)
            return static_cast<unsigned char>(t.codes[i]);
        start = end + 1;
    }
    start = 0;
    for (std::size_t i = 0; i < t.codes.size(); ++i) {
        const std::size_t end = t.words.find('\\', start);
        const std::string entry = t.words.substr(start, end - start);
        start = end + 1;
        if (!entry.empty() && word.find(entry) != std::string::npos) return static_cast<unsigned char>(t.codes[i]);
    }
    return 0;
}

// The phrase tests: components offered in order; the first value of each
// component must equal the code's; the result is the first component's value.
std::int32_t phraseTest(const std::string& phrase, std::int32_t code, std::initializer_list<CodeComponent> order)
{
    std::int32_t c[5];
    EXPLODE_FUNCTION_NO(code, c[Perimeter], c[AttachmentLocation], c[Attachment], c[BaseLocation], c[Base]);
    std::string p = vb::UCase(vb::Trim(phrase));
    for (char& ch : p)
        if (ch == '-' || ch == ' ') ch = '\\';
    if (p.empty() || p.back() != '\\') p += '\\';
    std::int32_t value[5] = {-1, -1, -1, -1, -1};
    std::size_t start = 0;
    while (start < p.size()) {
        const std::size_t end = p.find('\\', start);
        const std::string word = p.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        for (CodeComponent comp : order) {
            if (value[comp] >= 0) continue;
            const std::int32_t v = phraseValue(word, keywordTable(FrameList, comp));
            if (v != 0) {
                if (v != c[comp]) return 0;
                value[comp] = v;
                break;
            }
        }
    }
    const CodeComponent first = *order.begin();
    return value[first] < 0 ? 0 : value[first];
}

}   // namespace

void identify_sticks(const std::string& perimeterWord, const std::string& attachmentLocationWord,
                     const std::string& attachmentWord, const std::string& baseLocationWord,
                     const std::string& baseWord, std::string& stickList)
{
    using namespace frame_state;
    std::int32_t want[5];
    want[Perimeter] = wantedValue(perimeterWord, keywordTable(FrameList, Perimeter));
    want[AttachmentLocation] = wantedValue(attachmentLocationWord, keywordTable(FrameList, AttachmentLocation));
    want[Attachment] = wantedValue(attachmentWord, keywordTable(FrameList, Attachment));
    want[BaseLocation] = wantedValue(baseLocationWord, keywordTable(FrameList, BaseLocation));
    want[Base] = wantedValue(baseWord, keywordTable(FrameList, Base));
    const bool testAttachmentLocation = attachmentLocationWord.find("IGNORE") == std::string::npos;
    const bool testBaseLocation = baseLocationWord.find("IGNORE") == std::string::npos;
    stickList.clear();
    const std::int32_t n = StickCount();
    for (std::int32_t k = 1; k <= n; ++k) {
        if (RecordChar(k, RecInUse) == 0 || RecordChar(k, RecLevel) >= 250) continue;
        std::int32_t c[5];
        EXPLODE_FUNCTION_NO(FUNCTION_OF_STICK_(k), c[Perimeter], c[AttachmentLocation], c[Attachment], c[BaseLocation],
                            c[Base]);
        bool match = true;
        for (int comp = 0; comp < 5 && match; ++comp) {
            if (comp == AttachmentLocation && !testAttachmentLocation) continue;
            if (comp == BaseLocation && !testBaseLocation) continue;
            if (want[comp] != 99 && want[comp] != c[comp]) match = false;
        }
        if (match) {
            std::string t;
            VBGENIN::ENCODE_2(k, t);
            stickList += t.substr(2, 2);
        }
    }
}

std::int32_t base_part_is(const std::string& phrase, std::int32_t code)
{
    return phraseTest(phrase, code, {Base, BaseLocation});
}

std::int32_t perimeter_part_is(const std::string& phrase, std::int32_t code)
{
    return phraseTest(phrase, code, {Perimeter, BaseLocation, Base});
}

std::int32_t attachment_part_is(const std::string& phrase, std::int32_t code)
{
    return phraseTest(phrase, code, {Perimeter, BaseLocation, Base, Attachment, AttachmentLocation});
}

namespace {

std::int32_t partFunctionOf(std::int32_t part, std::int32_t& doorGroup)
{
    using namespace frame_state;
    doorGroup = 0;
    if (part == 0) return 0;
    std::string o4;
    VBGENIN::ENCODE_4(part, o4);
    for (std::size_t p = 0; p + 8 <= PartListOfFrame.size(); p += 8) {
        if (PartListOfFrame.compare(p + 4, 4, o4, 0, 4) == 0) {
            std::int32_t code = 0;
            VBGENIN::DECODE_3(code, std::string_view(PartListOfFrame).substr(p, 3));
            doorGroup = static_cast<unsigned char>(PartListOfFrame[p + 3]);
            return code;
        }
    }
    return 0;
}

}   // namespace

std::int32_t LEFT_STICK_FUNCTION(std::int32_t stick, std::int32_t& doorGroup)
{
    const std::int32_t o4 = frame_state::StickOutlineX(stick, 0);
    return partFunctionOf(o4 > 10000 ? o4 / 10000 : o4, doorGroup);
}

std::int32_t RIGHT_STICK_FUNCTION(std::int32_t stick, std::int32_t& doorGroup)
{
    const std::int32_t o4 = frame_state::StickOutlineX(stick, 0);
    return partFunctionOf(o4 > 10000 ? o4 % 10000 : o4, doorGroup);
}

}   // namespace VBFRMPRT
