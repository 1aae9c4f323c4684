// Cabinet files: packs files into a cabinet and lists one, through the
// outside packer program (gcab).  The packer runs with an argument list, never
// through a shell, so no name can change what it does.
#pragma once

#include <string>
#include <vector>

namespace cabinet {

// The packer program; tests point it elsewhere through seam::Guard.
std::string& packerProgram();
// The longest wait for one run of the packer; a run still going then is ended.
constexpr int kPackerWaitMs = 120000;

// Packs the files, each stored under its own name without its folder, into a
// new cabinet at cabinetPath (an older file there is replaced).  Raises
// vb::Error with the packer's words when the packer cannot start, does not
// end in time, ends with a failure or leaves no cabinet; a cabinet begun by a
// failed run is removed.
void Pack(const std::string& cabinetPath, const std::vector<std::string>& files);

// The names of the files held in a cabinet, in the cabinet's order.  Raises
// like Pack when the cabinet cannot be read.
std::vector<std::string> List(const std::string& cabinetPath);

}   // namespace cabinet
