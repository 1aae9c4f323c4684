// Dates as the project databases keep them: day numbers (0 = 30 December
// 1899, the fraction the time of day), shown in the general date format.
#pragma once

#include <optional>
#include <string>

namespace projectDates {

// The present moment and today (midnight) as day numbers.
double Now();
double Today();
// The file's last-modified moment, or nothing when it cannot be read.
std::optional<double> FileDateTime(const std::string& path);
// "M/D/YYYY h:mm:ss AM" (the date alone at midnight), as the general date
// format writes it; empty for a value that is not a date.
std::string GeneralDate(double day);
// "M/D/YYYY".
std::string ShortDate(double day);
// Reads a text written by GeneralDate or ShortDate back; nothing when it is not one.
std::optional<double> ParseDate(const std::string& text);

}  // namespace projectDates
