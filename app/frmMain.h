// The main window's work that needs no widget: caption by edition, the choice
// and opening of the master and catalog databases, the unit state read from
// the general parameters, the housekeeping timer's decisions and shutdown.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace frmMainLogic {

// "major.minor.revision" of this build.
std::string VersionText();

// Caption of the main window for an edition code and a version text.
std::string MainCaption(const std::string& editionCode, const std::string& version);
// True when the window keeps its own icon ("BRE" editions), else the "EQUAR" icon.
bool UsesOwnIcon(const std::string& editionCode);

// How the catalog database is chosen in a data folder.
struct CatalogChoice {
    bool askUser = false;               // the selection window must be shown
    std::vector<std::string> entries;   // its list (names without extension)
    std::string listText;               // the list's text when not asked
    std::string path;                   // set when the only database is the catalog
    std::string name;
};
CatalogChoice ChooseCatalog(const std::string& dataFolder, const std::string& editionCode);

// What the selection window gave back: a typed or chosen name, or a browsed path.
struct CatalogAnswer {
    std::string listText;
    std::string browsedPath;   // non-empty when the user browsed to a file
    bool cancelled = false;
};
// Path and upper-case name of the catalog from the choice and the answer.
// Returns false when no name was given.
bool ResolveCatalog(const std::string& dataFolder, const CatalogChoice& choice, const CatalogAnswer& answer,
                    std::string& path, std::string& name);

// Sets FractionPrecision, DecimalInchMode, MetricMode and MetricFactor from the
// general-parameters record string (chr(250)-ended fields).
void ApplyGeneralParameters(const std::string& record);

// The record with item address 1 of a parameter table as a record string
// (chr(250)-ended fields, head included), read by the part data.
std::string RecallScreenData(const std::string& tableName);

// The record store reaches the master and catalog databases through these.
void ConnectRecordStore();

// The Load event's database work (steps 1 and 3-11).  askCatalog is called when
// the selection window must be shown.  Returns an empty text on success, else
// the message to show before the program ends.
using CatalogAsker = std::function<CatalogAnswer(const std::vector<std::string>& entries)>;
std::string LoadDatabases(const std::string& dataFolder, const CatalogAsker& askCatalog);

// Closes both databases, ignoring every error.
void CloseDatabases();
// The Unload event's steps 2-5 (help, supporting databases, server connection, databases).
void UnloadWork();

// One tick of the housekeeping timer, from what is loaded now.
struct TimerView {
    bool problemLoaded = false, problemVisible = false;
    bool unloading = false;
    int loadedWindows = 1;   // all loaded windows, the main window included
    bool orderListLoaded = false, orderListVisible = false;
    bool orderListNormal = false;   // neither minimised nor maximised
    bool toolbarVisible = true;
};
struct TimerActions {
    bool unloadProblem = false;
    bool showToolbar = false;
    bool loadOrderList = false;   // load and show the project list
    bool showOrderList = false;   // make the loaded list visible
    bool maximizeOrderList = false;
};
TimerActions Timer1Tick(const TimerView& view);

// Bounded attempts at reading the general parameters after an error.
constexpr int kParameterAttempts = 3;

}   // namespace frmMainLogic
