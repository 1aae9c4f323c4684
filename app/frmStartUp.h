// What the start-up window prepares before the main window opens: the edition
// code and the flags read from "viverodu.fle" (then the part data's column
// positions of that edition are set), the unit state, the projects
// folder and the single-instance guard.  No widgets here.
#pragma once

#include <memory>
#include <string>

namespace frmStartUpLogic {

// The edition fields of the edition code file.
struct EditionFields {
    std::string editionCode;   // "BRENTAX" when the file gives none
    bool editionOptionP = false;
};

// Reads bytes 513-562 (the code, up to the first chr(250), trailing blanks
// dropped) and byte 1302 (the option "P") of the given bytes.  A short text
// reads as if padded with chr(0).
EditionFields ParseEditionFile(const std::string& bytes);
// The same from the 50 code bytes and the option byte.
EditionFields ParseEditionFields(const std::string& codeBytes, char option);

// Runs the general start-up of the text and number routines, which opens
// "viverodu.fle" of the data folder (creating it empty when missing), reads
// the edition fields from it, sets EditionCode, CbrentaxEdition,
// EditionOptionP and ReportBrandName, and sets the part data's column
// positions for that edition.
void ReadEdition();

// Hands the optimiser library its scratch buffer (four bytes past its start).
void SetUpOptimiserBuffer();

// Sets the process-wide values that depend on the edition code alone.
void ApplyEdition(const EditionFields& fields);

// The Load event's steps 6-7 and the Activate event's steps 2-3: the data
// folder becomes current and DefaultDataFolder, the unit state is reset and the
// "Projects" folder exists.
void PrepareDataFolder(const std::string& dataFolder);
void ResetUnitState();
void CreateProjectsFolder(const std::string& dataFolder);

// Why the program cannot start on this data folder, or empty when it can:
// another instance runs on it (firstInstance false), or the folder cannot be
// written (the databases, projects and work files are kept there).
std::string StartRefusal(const std::string& dataFolder, bool firstInstance);
// True when a new file can be made in the folder (tried, then removed).
bool CanWriteFolder(const std::string& folder);
// Tells the user why the program does not start: on standard error, in the
// terminal's character set, and in a message box when windows can be shown.
void ReportStartFailure(const std::string& text, bool windows);

// One running instance per data folder.  Holds the lock while alive.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& dataFolder);
    ~SingleInstance();
    bool isFirst() const;   // false when another instance holds the lock
    static std::string lockPathFor(const std::string& dataFolder);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}   // namespace frmStartUpLogic
