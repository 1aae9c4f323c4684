// The packages of a project: the submittal package (a copy of the submittal
// template filled with the project's submittal rows, its frames' metal labour
// data and three tables of the master and catalog databases, packed into
// "<project>.cab") and the upload package (the project database with the
// purchase-order database, packed into "quendrix<project>.cab").  Both are
// built in a temporary folder, which goes afterwards, and only the finished
// cabinet is put into the data folder: no file of the data folder is ever
// built in or replaced but the cabinet itself.
#pragma once

#include <string>

namespace packSubmittal {

struct Result {
    bool packed = false;       // the cabinet was written
    std::string cabinetPath;   // the cabinet in the data folder
};

// The submittal package of the project file "<projectFolder>/<project>.mdb".
// A failing step (a missing template, table or project file, a packer that
// fails) is reported with `context` and nothing is packed; once the work
// database is built, an older cabinet of the project goes before packing.
Result BuildSubmittal(const std::string& project, const std::string& projectFolder, const std::string& dataFolder,
                      const std::string& context);

// The main window's packing of the current project: drops a ".mdb" ending
// (any case) from project, sets projectFolder to the default project folder
// when empty, builds the submittal package and, when the cabinet was written,
// sets the project's Submittals flag in "OrderList.mdb".  Failures are
// reported with "frmMain: PackSubmittal".
Result PackFiles(std::string& project, std::string& projectFolder, const std::string& dataFolder);

// The upload package of the project file: removes an older package of the
// project, then packs when "PurchaseOrders.mdb" holds a purchase-order header
// of the project; with none, nothing is packed and nothing is said.  Failing
// steps are reported with `context`.
Result BuildUpload(const std::string& project, const std::string& projectFolder, const std::string& dataFolder,
                   const std::string& context);

// "quendrix" + project + ".cab": the upload package's name.
std::string uploadPackageName(const std::string& project);

}   // namespace packSubmittal
