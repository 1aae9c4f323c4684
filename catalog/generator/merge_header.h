// Merge header files: one data-entry screen and the table behind it.  A
// header is read into a MergeHeader; its field lists become MergeField records
// from which the build writes the Screens rows and creates the screen's table.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace generator {

// Field n of a text whose fields each end with the delimiter, blanks trimmed;
// the whole trimmed text when the text holds fewer than n delimiters.
// n below 1 counts as 1; n above 20000 raises error 9.
std::string GetTrimmedField(const std::string& text, int n, const std::string& delimiter);
// How many delimiter-ended entries the text holds.
int countOf(const std::string& text, const std::string& find);

struct MergeHeader {
    std::string databaseName;   // "NONE" already read as "FNLX"
    std::string screenName;
    std::string custName;
    std::string screenType;     // "RM" already read as "R"
    std::string triggerBlock;   // lines 3-6 joined by CR LF, or empty
    std::string defaults;       // keyed values
    std::string helpData;
    std::string positionData;
    std::string minValue;
    std::string maxValue;
    std::string promptData;
    std::string catalog;
    std::string body;   // line 2 and the body lines, joined by CR LF

    // Sections of the body: the text after the key to the end of its line.
    std::string section(const std::string& key) const;
    // The text after "VERTICAL TITLE\" to the end of the body (empty without it).
    std::string verticalText() const;
};

struct MergeField {
    std::string ScreenName, ScreenType, FieldNo, FieldType, FieldName, Label, FieldSize, SourceName, Coordinates,
        MaxVal, MinVal, ToolTipText, HelpTitle, HelpMsg, Prompt, CustName;
};

// Reads the lines of a header file (CR LF, CR or LF end a line).
std::vector<std::string> readLines(const std::string& path);

// Reading step 1: the title line.
void readTitleLine(const std::string& line, MergeHeader& h);
// Reading steps 2 to 5 on the lines after the title line (lines[0] is line 1).
void readHeaderBody(const std::vector<std::string>& lines, MergeHeader& h);
// Both, from a file: error 53 when it cannot be read.
MergeHeader readHeaderFile(const std::string& path);

std::string buildPositionText(const std::string& positionList);

// Shows the keyword notice of restriction records (a message box in the window).
using NoticeHook = std::function<void(const std::string&)>;

// One field's text of a record section; kind "TITLE", "MESSAGE", "PROMPT",
// "RESTRICT" or "CATALOG"; row index i (field i + 1).
std::string ExtractFieldText(int i, const std::string& text, const std::string& kind, const NoticeHook& notice = {});

// Builds the field records (51 of them) and returns the row count (0 to 50).
// A failing ExtractFieldText is handed to `onFailure` and leaves its member empty.
int buildFieldRecords(const MergeHeader& h, const std::string& positionText, const std::string& listNames,
                      std::array<MergeField, 51>& fields,
                      const std::function<void(const std::exception&)>& onFailure = {},
                      const std::function<void(int)>& onRecord = {}, const NoticeHook& notice = {});

}   // namespace generator
