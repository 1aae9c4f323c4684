// The files of the submittal package: a copy of the submittal template filled
// with the project's submittal rows, its frames' metal labour data and three
// catalog tables, packed into a cabinet in the data folder.
#pragma once

#include <string>

namespace packSubmittal {

struct Result {
    bool packed = false;       // the cabinet was written
    std::string cabinetPath;   // <data folder>/<project>.cab
};

// Steps 4-12 of the packing for the current project: drops a ".mdb" ending
// (any case) from project, sets projectFolder to the default project folder
// when empty, builds the work database in a temporary folder (so that no file
// of the data folder is replaced), packs it with the cabinet packer (bounded
// wait), moves the cabinet into the data folder and, when the cabinet was
// written, sets the project's Submittals flag in "OrderList.mdb".  A failing
// step is reported with "frmMain: PackSubmittal" and nothing is packed.
Result PackFiles(std::string& project, std::string& projectFolder, const std::string& dataFolder);

// The cabinet packer and the longest wait for it.
std::string& PackerProgram();
constexpr int kPackerWaitMs = 60000;

}   // namespace packSubmittal
