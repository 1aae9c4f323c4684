// Dates as the project databases keep them: day numbers (0 = 30 December
// 1899, the fraction the time of day), shown in the general date format.
#pragma once

#include <optional>
#include <string>

namespace projectDates {

// "M/D/YYYY h:mm:ss AM" (the date alone at midnight), as the general date
// format writes it; empty for a value that is not a date.
std::string GeneralDate(double day);
// "M/D/YYYY".
std::string ShortDate(double day);
// Reads a text written by GeneralDate or ShortDate back; nothing when it is not one.
std::optional<double> ParseDate(const std::string& text);

}   // namespace projectDates
