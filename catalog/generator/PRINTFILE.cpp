#include "catalog/generator/PRINTFILE.h"

#include "catalog/generator/merge_header.h"
#include "platform/vb/vb.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace generator {

namespace {

std::string names(const std::string& text, const std::string& keyword, bool sub, std::size_t parenLimit)
{
    std::string out;
    for (std::size_t p = text.find(keyword); p != std::string::npos; p = text.find(keyword, p + 1)) {
        const std::size_t start = p + keyword.size() + (sub ? 1 : 0);
        const std::size_t paren = text.find('(', p + keyword.size());
        if (paren == std::string::npos || paren < start) continue;
        if (parenLimit && paren - p + 1 > parenLimit) continue;
        out += vb::Trim(text.substr(start, paren - start)) + "/";
    }
    return out;
}

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t s = fs::file_size(path, ec);
    return ec ? 0 : s;
}

std::string findIn(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (vb::equalsNoCase(it->path().filename().string(), name)) return it->path().string();
    return folder + "/" + name;
}

}   // namespace

PRINTFILE::PRINTFILE(std::string appFolder, Picker picker, std::function<void(const std::string&)> message)
    : m_app(std::move(appFolder)), m_picker(std::move(picker)), m_message(std::move(message))
{
}

std::string PRINTFILE::SubList(const std::string& mergeText)
{
    return names(mergeText, "public sub", true, 0) + names(mergeText, "private sub", true, 0);
}

std::string PRINTFILE::FunctionList(const std::string& mergeText)
{
    return names(mergeText, "public function", false, 0) + names(mergeText, "private function", false, 49);
}

void PRINTFILE::PASS_MERGE_LIST(std::string& pcList, std::string& stList) const
{
    pcList = m_mergePcList;
    stList = m_mergeStList;
}

void PRINTFILE::HALT_PROGRAM()
{
    throw vb::Error(5, "The source procedure merge was halted");
}

bool PRINTFILE::takeUp(const std::string& name, bool function, const std::string& mergeText, std::string& sourceText)
{
    const std::string open1 = function ? "public function " : "public sub  ";
    const std::string open2 = function ? "private function " : "private sub  ";
    const std::string close = function ? "END FUNCTION" : "END SUB";
    const std::string endText = function ? "End Function" : "End Sub";
    std::size_t at = mergeText.find(open1 + name);
    std::string declaration = function ? "Public Function " : "Public Sub ";
    if (at == std::string::npos) {
        at = mergeText.find(open2 + name);
        declaration = function ? "Private Function " : "Private Sub ";
    }
    if (at == std::string::npos) return false;
    const std::size_t closeAt = mergeText.find(close, at);
    if (closeAt == std::string::npos)
        throw vb::Error(5, "\"" + close + "\" of " + name + " is missing from the merge file");
    const std::string newText = mergeText.substr(at, closeAt + close.size() + 1 - at);
    const std::size_t old = sourceText.find(declaration + name);
    if (old == std::string::npos) throw vb::Error(5, declaration + name + " is missing from the source file");
    const std::size_t end = sourceText.find(endText, old);
    if (end == std::string::npos)
        throw vb::Error(5, "\"" + endText + "\" of " + name + " is missing from the source file");
    const std::size_t after = end + endText.size() + 2;
    sourceText =
        sourceText.substr(0, old) + (after < sourceText.size() ? sourceText.substr(after) : std::string()) + newText;
    m_completed += name + "/";
    return true;
}

void PRINTFILE::MERGE_DATA_Click(const std::string& txtFileName)
{
    const std::size_t sep = txtFileName.find_first_of("\\/", 3);
    std::error_code ec;
    if (sep == std::string::npos || !fs::is_regular_file(txtFileName, ec)) {
        m_message("NO FILE WAS SELECTED");
        return;
    }
    if (sizeOf(txtFileName) <= 4) {
        m_message("NO MERGE FILE EXISTS ON DRIVE ");
        return;
    }
    std::string base = txtFileName.substr(txtFileName.find_last_of("\\/") + 1);
    base = base.substr(0, base.find('.'));
    std::string source = findIn(m_app, base + ".FRM");
    if (sizeOf(source) == 0) source = findIn(m_app, base + ".BAS");
    if (sizeOf(source) == 0) {
        m_message("UNABLE TO FIND " + base + ".BAS" + " FILE ON DRIVE");
        throw vb::Error(53, "UNABLE TO FIND " + base + ".BAS FILE ON DRIVE");
    }
    const std::string mergeText = readWhole(txtFileName);
    std::string sourceText = readWhole(source);
    m_completed.clear();

    auto ticked = [&](const std::string& list, const char* caption) {
        std::vector<std::string> out;
        if (list.empty() || !m_picker) return out;
        const std::string answer = m_picker(list, caption);
        const int n = countOf(answer, "\\");
        for (int k = 1; k <= n; ++k) out.push_back(GetTrimmedField(answer, k, "\\"));
        return out;
    };
    for (const std::string& name : ticked(SubList(mergeText), "SELECT PROCEDURES"))
        takeUp(name, false, mergeText, sourceText);
    bool first = true;
    for (const std::string& name : ticked(FunctionList(mergeText), "SELECT FUNCTIONS")) {
        if (first) m_completed += "---------FUNCTIONS BELOW-----------/";
        first = false;
        takeUp(name, true, mergeText, sourceText);
    }
    if (!m_completed.empty() && m_picker) m_picker(m_completed, "COMPLETED ITEMS");
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out << sourceText;
    if (!out) throw vb::Error(75, "The source file " + source + " cannot be written");
}

}   // namespace generator
