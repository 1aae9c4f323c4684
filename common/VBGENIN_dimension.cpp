// Lengths read from text: feet and inches, fractions, arithmetic with
// parentheses, thousands commas and "W X H" pairs; the lenient number reader
// and the number writer they share.
#include "common/VBGENIN.h"

#include "common/gbl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace VBGENIN {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/';
}
bool aboveNine(char c)
{
    return static_cast<unsigned char>(c) > static_cast<unsigned char>('9');
}

void removeAll(std::string& s, char c)
{
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

// Every run of blanks reduced to one blank.
void reduceBlanks(std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    s.swap(out);
}

void trimBlanks(std::string& s)
{
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        s.clear();
        return;
    }
    const std::size_t e = s.find_last_not_of(' ');
    s = s.substr(b, e - b + 1);
}

// Closes up the blanks around the first occurrence of a separator word ("X",
// "BY"): the blank after it, then (unless it starts the text) the blank
// before it, repeatedly; only the first occurrence is handled.
void closeUpSeparator(std::string& t, std::string_view word)
{
    for (;;) {
        const std::size_t p = t.find(word);
        if (p == std::string::npos) return;
        const std::size_t after = p + word.size();
        if (after < t.size() && t[after] == ' ') {
            t.erase(after, 1);
            continue;
        }
        if (p == 0) return;
        if (t[p - 1] == ' ') {
            t.erase(p - 1, 1);
            continue;
        }
        return;
    }
}

// Replace every occurrence, left to right, without rescanning replacements.
void replaceAll(std::string& s, std::string_view find, std::string_view with)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t p = s.find(find); p != std::string::npos; p = s.find(find, from)) {
        out.append(s, from, p - from);
        out.append(with);
        from = p + find.size();
    }
    out.append(s, from, std::string::npos);
    s.swap(out);
}

}   // namespace

double SAFE_VALUE(std::string_view text)
{
    // chr(0), blanks and commas are dropped, tabs and line feeds passed over;
    // the number is read from an optional sign, digits and at most one
    // decimal point; a character above "9" ends the text, any other
    // character ends the number.
    std::string number;
    bool sign = false, negative = false, point = false, digits = false;
    for (char c : text) {
        if (c == '\0' || c == ' ' || c == ',' || c == '\t' || c == '\n') continue;
        if (aboveNine(c)) break;
        if (isDigit(c)) {
            number.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else if ((c == '+' || c == '-') && !sign && number.empty()) {
            sign = true;
            negative = c == '-';
        } else {
            break;
        }
        sign = true;   // a sign may only come first
    }
    if (!digits) return 0.0;
    double value = 0.0;
    try {
        value = vb::Val(number);   // digits and at most one point: read as Val reads them
    } catch (const vb::Error&) {
        return 0.0;   // too large for a double
    }
    return negative ? -value : value;
}

std::string NUMBER_TEXT(double value)
{
    if (!std::isfinite(value)) vb::raise(vb::ErrOverflow, "NUMBER_TEXT: not a finite number");
    return vb::plainNumber(value);
}

double EVALUATE_FLAT(std::string_view f)
{
    double acc = 0.0, term = 0.0;
    const std::size_t end = f.find_last_not_of('\0');
    if (end == std::string_view::npos) return 0.0;
    for (std::size_t i = 0; i <= end; ++i) {
        const char c = f[i];
        if (isDigit(c) || c == '.') continue;
        if (!isOperator(c)) break;   // a comma, a parenthesis, a letter ends the walk
        // A sign directly after an operator belongs to the number just read.
        if ((c == '+' || c == '-') && i > 0 && isOperator(f[i - 1])) continue;
        const double number = SAFE_VALUE(f.substr(i + 1));
        switch (c) {
        case '+':
            acc += term;
            term = number;
            break;
        case '-':
            acc += term;
            term = -number;
            break;
        case '*':
            term *= number;
            break;
        default:
            if (number != 0.0) term /= number;   // a zero divisor is ignored
            break;
        }
    }
    const double result = acc + term;
    // A result beyond the range of a double reads as 0, as a too-large number does.
    return std::isfinite(result) ? result : 0.0;
}

// Parenthesised parts are evaluated innermost first and replaced by their
// value.  A part that is empty or has no closing parenthesis counts as 0 (the
// open parenthesis and everything after it are replaced by 0), and a part
// that evaluates to 0 is simply 0; evaluation always goes on to a value, so
// the flag is not used and the caller's value is always set.
void EVALUATE_EXPRESSION(std::string_view text, double& value, std::int32_t& /*flag*/)
{
    std::string e(text);
    removeAll(e, '\0');
    trimBlanks(e);
    for (std::size_t open = e.find('('); open != std::string::npos; open = e.find('(')) {
        const std::size_t close = e.find(')', open + 1);
        if (close == std::string::npos) {
            e = e.substr(0, open) + '0';
            continue;
        }
        const std::size_t inner = e.rfind('(', close);   // the last "(" before that ")"
        std::string part = e.substr(inner + 1, close - inner - 1);
        removeAll(part, ' ');
        const double v = part.empty() ? 0.0 : EVALUATE_FLAT("+" + part);
        e = e.substr(0, inner) + NUMBER_TEXT(v) + e.substr(close + 1);
    }
    removeAll(e, ' ');
    value = EVALUATE_FLAT("+" + e);
}

std::int32_t PREPARE_EXPRESSION(std::string& t, std::int32_t& position)
{
    removeAll(t, '"');
    position = 0;
    if (t.empty()) {
        t.assign(1, ' ');
        return 0;
    }
    // Feet marks: "5'6" becomes "5*12+6"; a mark at position 1 stays.
    for (std::size_t p = t.find('\'', 1); p != std::string::npos; p = t.find('\'', 1)) {
        t = t.substr(0, p) + "*12+" + t.substr(p + 1);
        position = static_cast<std::int32_t>(p + 1);
    }
    // A trailing "+" (from "5'") goes, with what follows it.
    const std::size_t last = t.find_last_not_of('\0');
    if (last != std::string::npos && t[last] == '+') t.erase(last);
    reduceBlanks(t);
    // A blank between two digits becomes a sign: "-" within a negative
    // leading number, else "+"; every other blank goes.
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] != ' ') {
            ++i;
            continue;
        }
        if (i > 0 && i + 1 < t.size() && isDigit(t[i - 1]) && isDigit(t[i + 1])) {
            char sign = '+';
            for (std::size_t j = i; j-- > 0;) {
                const char c = t[j];
                if (c == '-') {
                    sign = '-';
                    break;
                }
                if (c == '(' || c == ')' || c == '*' || c == '/' || c == '+') break;
            }
            t[i] = sign;
            ++i;
        } else {
            t.erase(i, 1);
        }
    }
    // A leading "-" negates the first term: "-5+3" becomes "-(5)+3".
    if (!t.empty() && t[0] == '-') {
        std::size_t m = t.find_first_of("+-", 1);
        if (m == std::string::npos) m = t.size();
        t = "-(" + t.substr(1, m - 1) + ")" + t.substr(m);
        position = static_cast<std::int32_t>(m + 1);
    }
    replaceAll(t, "++", "+");
    const bool expression = t.find('(') != std::string::npos || t.find_first_of("+-", 1) != std::string::npos ||
                            t.find('*') != std::string::npos || t.find('/') != std::string::npos;
    return expression ? 0 : 1;
}

void DIMENSION_VALUE(std::string_view text, double& value)
{
    std::string t(text);
    removeAll(t, static_cast<char>(255));
    reduceBlanks(t);

    // Unit words become marks: feet "'" and inches chr(34).
    static const char* const kWords[] = {"FEET", "FOOT", "FT", "INCHES", "INCH"};
    for (int w = 0; w < 5; ++w) {
        const std::string_view word = kWords[w];
        const char mark = w < 3 ? '\'' : '"';
        for (;;) {
            const std::size_t p = t.find(word);
            if (p == std::string::npos || p == 0) break;
            if (t[p - 1] == ' ') {
                t.erase(p - 1, 1);
                continue;
            }
            t.replace(p, word.size(), 1, mark);
        }
    }
    closeUpSeparator(t, "X");
    closeUpSeparator(t, "BY");

    // The text from the last character above "9" on is dropped (so only the
    // first of "36X48" is read).
    for (std::size_t i = t.size(); i-- > 0;) {
        if (aboveNine(t[i])) {
            t.erase(i);
            break;
        }
    }
    trimBlanks(t);

    std::int32_t position = 0;
    if (PREPARE_EXPRESSION(t, position) == 0) {
        double result = 0.0;
        std::int32_t flag = 0;
        EVALUATE_EXPRESSION(t, result, flag);
        t = NUMBER_TEXT(result);
    }

    if (gbl::InputStatus < 5 && gbl::InputStatus != 3 && gbl::InputStatus != 2) gbl::InputStatus = 4;

    if (!t.empty() && t[0] == '-') {
        value = -std::fabs(SAFE_VALUE(std::string_view(t).substr(1)));
    } else {
        value = SAFE_VALUE(t);
    }
}

}   // namespace VBGENIN
