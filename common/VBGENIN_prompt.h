// The one-number prompt of the general module, asked through the general
// input dialog.
#pragma once

#include <cstdint>
#include <string>

namespace VBGENIN {

// Asks for one number between minimum and maximum.  value is the default and
// receives the answer when gbl::InputStatus is 4 afterwards; row is written
// back converted to the drawing's screen position.  status and the spare
// arguments are accepted and not read.
void GENERAL_NUMBER_INPUT(std::int32_t& status, double& value, const double& spare1, const double& minimum,
                          const double& maximum, const std::string& label, const std::string& spareText,
                          std::int32_t& column, std::int32_t& row, const std::int32_t& spare2);

}   // namespace VBGENIN
