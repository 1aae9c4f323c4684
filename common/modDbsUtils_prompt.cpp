#include "common/modDbsUtils_prompt.h"

#include "common/Module1_text.h"
#include "common/Module1_utils.h"
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace modDbsUtils {

namespace {

const char kField = '\xFA';
const char kItem = '\xFF';
const std::string kMark = "\xFE";

// The fields of an item: each ended by chr(250); a tail without one is not a field.
std::vector<std::string> fieldsOf(const std::string& item)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t hit = item.find(kField); hit != std::string::npos; hit = item.find(kField, from)) {
        fields.push_back(item.substr(from, hit - from));
        from = hit + 1;
    }
    return fields;
}

std::string fieldAt(const std::vector<std::string>& f, std::size_t n)
{
    return n >= 1 && n <= f.size() ? f[n - 1] : std::string();
}

std::int16_t row(double v)
{
    return vb::CInt(v);
}

void defaultReadLength(const std::string& text, double& inches)
{
    VBGENIN::DIMENSION_VALUE(text, inches);
}

std::string defaultFormatLength(double inches, std::int16_t inchesFlag)
{
    return Module1::FormatDimension(inches, inchesFlag);
}

}   // namespace

bool isKnownPromptKind(const std::string& kind)
{
    return kind == "TEXT" || kind == "NOTE" || kind == "MEMO" || kind == "NUMBER" || kind == "DOLLAR" ||
           kind == "LISTBOX";
}

std::vector<PromptItem> parsePromptSpec(const std::string& spec)
{
    std::vector<PromptItem> items;
    std::size_t from = 0;
    for (std::size_t end = spec.find(kItem); end != std::string::npos; end = spec.find(kItem, from)) {
        const std::vector<std::string> f = fieldsOf(spec.substr(from, end - from));
        PromptItem it;
        it.label = fieldAt(f, 1);
        it.kind = fieldAt(f, 2);
        it.minimum = fieldAt(f, 3);
        it.maximum = fieldAt(f, 4);
        it.help = fieldAt(f, 5);
        it.initial = fieldAt(f, 6);
        for (std::size_t n = 6; n <= f.size(); ++n) it.entries.push_back(f[n - 1]);
        items.push_back(std::move(it));
        from = end + 1;
    }
    return items;
}

bool isStickLocationPrompt(const std::string& spec)
{
    // Field 1 of the whole PromptSpec: the first item's label.
    std::string first = spec;
    std::int32_t n = 1;
    const std::string label = Module1::GetDelimitedField(first, n, std::string(1, kField));
    std::int32_t start = 1, ws = -1, wl = -1;
    return VBSTRING::INSTR_WINDOW(VBGENIN::UPPER_CASE_KEEP_MARKS(label), "ENTER STICK LOCATION", start, ws, wl) > 0;
}

PromptLayout layoutPrompt(const std::string& spec, std::int16_t left, std::int16_t top, std::int16_t showErase,
                          const std::function<double(const std::string&)>& labelWidth, double screenWidth,
                          double screenHeight)
{
    PromptLayout L;
    const std::vector<PromptItem> items = parsePromptSpec(spec);
    const bool stick = isStickLocationPrompt(spec);

    // Extra width: every "NUMBER" label gets 200 twips beyond its text, every
    // "DOLLAR" label 200 more than its 3,800.
    double x = 0;
    for (const PromptItem& it : items) {
        const std::int16_t w = vb::CInt(labelWidth(it.label));
        if (it.kind == "NUMBER") x = std::max<double>(x, w - 1600);
        if (it.kind == "DOLLAR") x = std::max<double>(x, w - 3600);
    }
    L.extraWidth = vb::CInt(x);

    std::int16_t d = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PromptItem& it = items[i];
        const std::int16_t T = i == 0 ? std::int16_t{300} : row(static_cast<double>(d) + 475);
        PromptItemLayout r;
        r.kind = it.kind;
        if (it.kind == "TEXT" || it.kind == "NOTE" || it.kind == "MEMO" || it.kind == "LISTBOX") {
            r.hasLabel = true;
            r.label = {300, static_cast<double>(T), 4000, 500};
        }
        if (it.kind == "TEXT") {
            r.hasText = true;
            r.input = {300, T + 300.0, 4800, 0};
            d = row(T + 300.0);
        } else if (it.kind == "NOTE") {
            r.hasText = true;
            r.input = {300, T + 200.0, 4800, 800};
            if (showErase == -1) {
                L.eraseBox = true;
                L.eraseBoxTop = T + 1000.0;
            }
            d = row(T + 1400.0);
        } else if (it.kind == "MEMO") {
            r.hasText = true;
            r.input = {300, T + 200.0, 5800, 2800};
            L.memo = true;
            d = row(T + 2800.0);
        } else if (it.kind == "DOLLAR") {
            r.hasLabel = r.labelRightAligned = true;
            r.label = {25, static_cast<double>(T), x + (L.memo ? 4800 : 3800), 500};
            r.hasText = true;
            r.input = {x + (L.memo ? 4850 : 3850), static_cast<double>(T), 1200, 0};
            d = T;
        } else if (it.kind == "NUMBER") {
            r.hasLabel = r.labelRightAligned = true;
            r.label = {25, static_cast<double>(T), x + 1800, 500};
            r.hasText = true;
            r.input = {x + 1850, static_cast<double>(T), 1200, 0};
            r.hasMinMax = true;
            r.minMax = {x + 3100, static_cast<double>(T), 3000, 0};
            r.minMaxCaption = "(Min:" + it.minimum + " Max:" + it.maximum + ")";
            if (stick && !L.positionBoxes) {
                L.positionBoxes = true;
                L.positionBoxItem = static_cast<std::int32_t>(i + 1);
                L.positionBoxTop = T + 600.0;
            }
            d = T;
        } else if (it.kind == "LISTBOX") {
            r.hasList = true;
            r.input = {300, T + 300.0, 4800, 850};
            d = row(T + 900.0);
        } else {
            d = T;   // no controls; the rows after it still move down
        }
        r.memoFlag = L.memo;
        L.items.push_back(r);
    }
    L.bottom = d;

    L.width = x + (L.memo ? 6500 : 5500);
    L.height = row(static_cast<double>(d) + 1800);
    L.ok = {x + (L.memo ? 4100 : 3000), static_cast<double>(row(d + 500.0)), 975, 345};
    L.cancel = {x + (L.memo ? 5180 : 4080), static_cast<double>(row(d + 500.0)), 975, 345};
    L.left = left == 0 ? (screenWidth - L.width) / 2 - x / 2 : left - x / 2;
    L.top = top == 0 ? (screenHeight - L.height) / 2 : top;
    return L;
}

double plainNumber(const std::string& text)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            num += s[i];
            digits = true;
        } else if (s[i] == '.' && !point) {
            num += s[i];
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        std::size_t k = j;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ex += s[k++];
        if (k > j) num += ex;
    }
    double v = 0;
    return vb::parseNumber(num, v) ? v : 0;
}

std::string rangeMessage(const std::string& minimum, const std::string& maximum)
{
    return "Values must be between: " + minimum + " and " + maximum + ".";
}

PromptOkResult promptOkPass(std::vector<PromptEntry>& entries)
{
    PromptOkResult r;
    const Services svc = effectivePromptServices();
    double v = 0;   // one value for the whole pass
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PromptEntry& e = entries[i];
        if (e.kind == "NUMBER" && (!e.minimum.empty() || !e.maximum.empty())) {
            const bool ro = e.text.size() >= 2 && e.text.compare(e.text.size() - 2, 2, "RO") == 0;
            svc.readLength(e.text, v);
            e.text = svc.formatLength(v, -1) + " " + (ro ? "RO" : "");
            const double lo = plainNumber(e.minimum), hi = plainNumber(e.maximum);
            if (lo > v || hi < v) {
                r.failedItem = static_cast<std::int32_t>(i + 1);
                return r;
            }
            r.answer += e.text + kField + kItem;
        } else if (e.kind == "NUMBER" || e.kind == "DOLLAR" || e.kind == "TEXT" || e.kind == "NOTE" ||
                   e.kind == "MEMO") {
            r.answer += e.text + kField + kItem;
        } else if (e.kind == "LISTBOX") {
            for (std::size_t k = 0; k < e.entries.size(); ++k)
                if (k < e.selected.size() && e.selected[k]) r.answer += e.entries[k] + kField;
            r.answer += kItem;
        }
    }
    return r;
}

std::string promptMarks(bool stickMode, bool boh, bool centre, bool toh, bool erase)
{
    std::string marks;
    if (stickMode) {
        if (boh) Module1::AppendText(marks, kMark + "BOH" + kMark);
        if (centre) Module1::AppendText(marks, kMark + "CENTER" + kMark);
        if (toh) Module1::AppendText(marks, kMark + "TOP" + kMark);
    }
    if (erase) Module1::AppendText(marks, "ERASE STRING");
    return marks;
}

Services& services()
{
    static Services s;
    return s;
}

Services effectivePromptServices()
{
    Services s = services();
    if (!s.readLength) s.readLength = defaultReadLength;
    if (!s.formatLength) s.formatLength = defaultFormatLength;
    if (!s.calculator) s.calculator = [] { return 0.0; };
    if (!s.numberText) s.numberText = [](double v) { return VBGENIN::NUMBER_TEXT(v); };
    if (!s.xTwip) s.xTwip = [](std::int32_t x) { return x; };
    if (!s.yTwip) s.yTwip = [](std::int32_t y) { return y; };
    return s;
}

std::string QuickScreenPrompt(std::string caption, const std::string& spec, std::int16_t left, std::int16_t top,
                              std::int16_t showErase)
{
    if (!services().quickScreenPrompt) return {};
    return services().quickScreenPrompt(caption, spec, left, top, showErase);
}

}   // namespace modDbsUtils
