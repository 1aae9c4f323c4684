// The catalog part-data component: everything the rest of the system asks
// about catalog parts (parameters, names, stock lengths, prices, glazing,
// labour, assemblies, door data, metal groups) plus a few small list and
// formatting services.  One global instance: a namespace with its state in
// the implementation files.
#pragma once

#include <cstdint>
#include <string>

namespace FLDATUTILS {

// ---- small text and number utilities ----------------------------------------

// Formats a number for costs, decimal lengths and machine files.  An empty
// FORMAT_TYPE means "DOLLARS" and is written back; an unknown one gives "".
std::string FORMAT_NUMBER(double RC9, std::string& FORMAT_TYPE, bool VURAZIDA_FLAG);
// Upper-cases a record string, keeping its delimiters chr(250)..chr(255).
std::string VBUPCASE(std::string& TEMPSTR);

}  // namespace FLDATUTILS
