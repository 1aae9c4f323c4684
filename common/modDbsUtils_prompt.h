// The general input dialog: the PromptSpec read into items, the window's
// layout in twips, the answer built on OK and the marks of the check boxes.
// The window itself lives in the ui library and installs itself as the
// handler of QuickScreenPrompt.
//
// PromptSpec: items ended by chr(255), fields ended by chr(250): label, kind
// ("TEXT", "NOTE", "MEMO", "NUMBER", "DOLLAR", "LISTBOX"), minimum, maximum,
// help text, initial text (for "LISTBOX" fields 6.. are the entries).
// PromptAnswer: per item its text, chr(250), chr(255) (lists: each selected
// entry and chr(250), then chr(255)); then the marks of the checked boxes.
#pragma once

#include "common/modDbsUtils_services.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace modDbsUtils {

struct PromptItem {
    std::string label, kind, minimum, maximum, help, initial;
    std::vector<std::string> entries;   // fields 6 to the last ("LISTBOX")
};
std::vector<PromptItem> parsePromptSpec(const std::string& spec);
// Field 1 of the first item, upper-cased with the markers kept, holds "ENTER STICK LOCATION".
bool isStickLocationPrompt(const std::string& spec);
bool isKnownPromptKind(const std::string& kind);

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
};

struct PromptItemLayout {
    std::string kind;
    bool hasLabel = false, labelRightAligned = false;
    TwipRect label;
    bool hasText = false, hasList = false;
    TwipRect input;   // Text(i) or lst(i); a height of 0 keeps the template height
    bool hasMinMax = false;
    TwipRect minMax;
    std::string minMaxCaption;
    bool memoFlag = false;   // the memo flag as it stood when the item was laid out
};

struct PromptLayout {
    std::int16_t extraWidth = 0;   // x
    std::int16_t bottom = 0;       // d
    bool memo = false;
    std::vector<PromptItemLayout> items;   // items[i - 1] is item i
    bool positionBoxes = false;            // made for the first "NUMBER" item in stick-location mode
    std::int32_t positionBoxItem = 0;
    double positionBoxTop = 0;
    bool eraseBox = false;   // a "NOTE" item with the show-erase flag
    double eraseBoxTop = 0;
    double width = 0, height = 0;
    TwipRect ok, cancel;
    double left = 0, top = 0;
};

// Lays the window out.  labelWidth measures a label text in twips (bold, at the
// template label's size); screen sizes are in twips.  Row tops and bottoms are
// 16-bit: a layout beyond 32,767 twips fails with error 6.
PromptLayout layoutPrompt(const std::string& spec, std::int16_t left, std::int16_t top, std::int16_t showErase,
                          const std::function<double(const std::string&)>& labelWidth, double screenWidth,
                          double screenHeight);

// Blanks, tabs and line feeds anywhere are ignored; the longest leading decimal
// number (sign, digits, one point, exponent) is read; 0 when there is none.
double plainNumber(const std::string& text);

// What OK reads of one item, and writes back (the re-formatted text).
struct PromptEntry {
    std::string kind;
    std::string text, minimum, maximum;
    std::vector<std::string> entries;
    std::vector<bool> selected;
};
struct PromptOkResult {
    std::string answer;            // the item part (m_sReturnString)
    std::int32_t failedItem = 0;   // 1-based; 0 when every check passed
};
// The OK pass over items 1..entries.size().
PromptOkResult promptOkPass(std::vector<PromptEntry>& entries);
// The status-line text of a failed range check.
std::string rangeMessage(const std::string& minimum, const std::string& maximum);

// The marks appended after the items: the checked position boxes, then the erase box.
std::string promptMarks(bool stickMode, bool boh, bool centre, bool toh, bool erase);

// The services with every unset one replaced by its default.
Services effectivePromptServices();

// Shows the prompt modally and returns its answer; empty when the window was
// closed, or cancelled with no box checked.  left / top 0: centred.
std::string QuickScreenPrompt(std::string caption, const std::string& spec, std::int16_t left, std::int16_t top,
                              std::int16_t showErase);

}   // namespace modDbsUtils
