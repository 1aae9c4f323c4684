#include "catalog/generator/merge_header.h"

#include "common/modDbsUtils_fields.h"

#include "platform/vb/vb.h"

#include <fstream>
#include <iterator>

namespace generator {

namespace {

const std::string CRLF = "\r\n";
const std::string C200(1, static_cast<char>(200));

std::string trim(const std::string& s)
{
    return vb::Trim(s);
}

std::string afterKey(const std::string& text, const std::string& key)
{
    const std::size_t p = text.find(key);
    if (p == std::string::npos) return {};
    return text.substr(p + key.size());
}

}   // namespace

std::string GetTrimmedField(const std::string& text, int n, const std::string& delimiter)
{
    std::int32_t field = n;
    return modDbsUtils::GetTrimmedField(text, field, delimiter);
}

int countOf(const std::string& text, const std::string& find)
{
    if (find.empty()) return 0;
    int c = 0;
    for (std::size_t p = text.find(find); p != std::string::npos; p = text.find(find, p + find.size())) ++c;
    return c;
}

std::string MergeHeader::section(const std::string& key) const
{
    const std::size_t p = body.find(key);
    if (p == std::string::npos) return {};
    const std::size_t from = p + key.size();
    const std::size_t cr = body.find('\r', from);
    return body.substr(from, cr == std::string::npos ? std::string::npos : cr - from);
}

std::string MergeHeader::verticalText() const
{
    return afterKey(body, "VERTICAL TITLE\\");
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vb::Error(53, "File not found: " + path);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

void readTitleLine(const std::string& line, MergeHeader& h)
{
    if (countOf(line, "\\") < 3) throw vb::Error(5, "The title line needs four fields: " + line);
    const std::size_t b1 = line.find('\\');
    std::string db = line.substr(0, b1);
    if (db == "NONE") db = "FNLX";
    const std::string rest = line.substr(b1 + 1);
    const std::size_t r1 = rest.find('\\');
    const std::size_t r2 = rest.find('\\', r1 + 1);
    std::string type = rest.substr(rest.rfind('\\') + 1);
    if (type == "RM") type = "R";
    h.databaseName = db;
    h.screenName = rest.substr(0, r1);
    h.custName = rest.substr(r1 + 1, r2 - r1 - 1);
    h.screenType = type;
}

void readHeaderBody(const std::vector<std::string>& lines, MergeHeader& h)
{
    if (lines.size() < 2) throw vb::Error(62);   // input past end of file
    h.body = lines[1];
    std::size_t next = 2;
    if (lines.size() > 2) {
        const std::string& third = lines[2];
        next = 3;
        if (third.find("TRIGGERS") != std::string::npos) {
            if (lines.size() < 6) throw vb::Error(62);
            h.triggerBlock = third + CRLF + lines[3] + CRLF + lines[4] + CRLF + lines[5];
            next = 6;
        }
    }
    struct Key {
        const char* key;
        std::string MergeHeader::*member;
    };
    static const Key keys[] = {
        {"DEFAULTS\\", &MergeHeader::defaults},
        {"HELP DATA\\", &MergeHeader::helpData},
        {"POSITION DATA\\", &MergeHeader::positionData},
        {"MIN VALUE\\", &MergeHeader::minValue},
        {"MAX VALUE\\", &MergeHeader::maxValue},
        {"PROMPT DATA\\", &MergeHeader::promptData},
        {"CATALOG\\", &MergeHeader::catalog},
    };
    for (std::size_t i = next; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bool keyed = false;
        for (const Key& k : keys) {
            const std::string key = k.key;
            if (line.compare(0, key.size(), key) == 0) {
                h.*(k.member) = line.substr(key.size());
                keyed = true;
                break;
            }
        }
        if (!keyed) h.body += CRLF + line;
    }
}

MergeHeader readHeaderFile(const std::string& path)
{
    const std::vector<std::string> lines = readLines(path);
    if (lines.empty()) throw vb::Error(62);
    MergeHeader h;
    readTitleLine(lines[0], h);
    readHeaderBody(lines, h);
    return h;
}

std::string buildPositionText(const std::string& positionList)
{
    std::string out = "\\\\\\";
    const int items = countOf(positionList, ",");
    for (int k = 1; k <= items; ++k) {
        out += trim(GetTrimmedField(positionList, k, ",")) + "-";
        if (k % 4 == 0) out += "\\";
    }
    return out;
}

std::string ExtractFieldText(int i, const std::string& text, const std::string& kind, const NoticeHook& notice)
{
    const std::string key = "FIELD NO\\" + std::to_string(i + 1) + "\\";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) {
        if (kind == "TITLE") return "activity\\";
        if (kind == "MESSAGE") return "no help data available\\";
        if (kind == "PROMPT") return "no prompt data available\\";
        return {};
    }
    // The key's position is held as a 16-bit number.
    if (at + 1 > 32767) throw vb::Error(6);
    const std::string taken = text.substr(at);
    const int p = kind == "TITLE" ? 6 : kind == "MESSAGE" ? 7 : 5;
    const std::string nextKey = "FIELD NO\\" + std::to_string(i + 2);
    const int records = countOf(taken, C200);
    std::string result;
    for (int k = 1;; ++k) {
        if (k > records) return result + "\\";
        const std::string record = GetTrimmedField(taken, k, C200);
        if (record.compare(0, nextKey.size(), nextKey) == 0) return result + "\\";
        std::string value = GetTrimmedField(record, p, "\\");
        if (kind == "RESTRICT" && value == "KEY WORDS") {
            std::size_t pos = 0;
            for (int b = 0; b < 4 && pos != std::string::npos; ++b) {
                pos = record.find('\\', pos);
                if (pos != std::string::npos) ++pos;
            }
            value = pos == std::string::npos ? std::string() : record.substr(pos);
            if (value.find("OPTION\\") != std::string::npos && notice)
                notice("Optional restrictions with keywords not yet written");
        }
        if (countOf(record, "\\") < p) return result;
        result += value + "\\";
    }
}

int buildFieldRecords(const MergeHeader& h, const std::string& positionText, const std::string& listNames,
                      std::array<MergeField, 51>& fields, const std::function<void(const std::exception&)>& onFailure,
                      const std::function<void(int)>& onRecord, const NoticeHook& notice)
{
    const std::string types = h.section("FIELD TYPES\\");
    const std::string labels = h.section("FIELD LABELS\\");
    const std::string map = h.section("FIELD MAP\\");
    const std::string sizes = h.section("FIELD SIZES\\");
    auto extract = [&](int i, const std::string& text, const char* kind, std::string& into) {
        try {
            into = ExtractFieldText(i, text, kind, notice);
        } catch (const std::exception& e) {
            if (onFailure) onFailure(e);
        }
    };
    int listCounter = 0;
    for (int i = 0; i < 50; ++i) {
        const int n = i + 1;
        if (onRecord) onRecord(i);
        MergeField f;
        f.ScreenName = h.screenName;
        f.CustName = h.custName;
        f.ScreenType = h.screenType;
        f.FieldSize = GetTrimmedField(sizes, n, "\\");
        f.FieldName = GetTrimmedField(map, n, "\\");
        if (h.screenType == "R" || h.screenType == "RB") f.Coordinates = GetTrimmedField(positionText, n, "\\");
        if (!h.maxValue.empty()) {
            f.MaxVal = GetTrimmedField(h.maxValue, n, "\\");
            if (f.MaxVal == trim(h.maxValue)) f.MaxVal.clear();
        }
        if (!h.minValue.empty()) {
            f.MinVal = GetTrimmedField(h.minValue, n, "\\");
            if (f.MinVal == trim(h.minValue)) f.MinVal.clear();
        }
        extract(i, h.helpData, "TITLE", f.HelpTitle);
        extract(i, h.helpData, "MESSAGE", f.HelpMsg);
        extract(i, h.promptData, "PROMPT", f.Prompt);
        if (f.FieldName == "NONE" || f.FieldName.find('.') != std::string::npos)
            f.FieldName = "Field" + std::to_string(n);
        f.Label = n <= 3 ? std::string() : GetTrimmedField(labels, n - 3, "\\");
        f.FieldType = GetTrimmedField(types, n, ",");
        f.FieldNo = std::to_string(n);
        if (f.FieldType.find("RESTRICTED") != std::string::npos) f.FieldType = "BOOLEAN";
        if (f.FieldType == "SINGLE CHOICE" || f.FieldType == "MULTIPLE CHOICE" || f.FieldType == "KEY WORDS") {
            ++listCounter;
            if (!listNames.empty()) f.SourceName = GetTrimmedField(listNames, listCounter, "\\");
        }
        if (f.FieldType == "CATALOG DATA") extract(i, h.catalog, "CATALOG", f.SourceName);
        if (f.Label.find(',') != std::string::npos) {
            for (int j = i; j < 51; ++j) fields[j] = MergeField();
            return i;
        }
        fields[i] = f;
    }
    fields[50] = MergeField();
    return 50;
}

}   // namespace generator
