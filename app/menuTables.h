// The command tables of the main menu, the tool bar and the start menu, and the
// numbered command procedure they share.  No widgets here: the windows build
// their menus and buttons from these tables and carry out the steps through
// a MainHost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace menuTables {

// ---- main menu ------------------------------------------------------------
enum class MenuKind {
    TopMenu,   // opens a drop-down menu
    SubMenu,   // opens a submenu
    Separator,
    Numbered,    // frmMain.MenuAction with the number
    Job,         // job preparation, then MenuAction with the number
    ProjectOp,   // an operation of the project list (name in `op`)
    Resync,
    ArrangeKeywords,
    Exit,
    WebPage,   // the system's web browser (address in `op`)
    Contact,
    Tutorials,
    Disabled,   // shown, cannot be chosen
};

struct MenuEntry {
    std::string name;       // control name
    std::string parent;     // parent caption, empty for the menu bar
    std::string caption;    // with "&" access keys
    std::string shortcut;   // "Ctrl+N" or empty
    MenuKind kind = MenuKind::Numbered;
    int number = 0;
    std::string op;
};
const std::vector<MenuEntry>& MainMenu();

// ---- numbered commands -----------------------------------------------------
enum class CommandKind { Keyword, Screen, TransferManager, ProposalDefaults };
struct NumberedCommand {
    int number;
    CommandKind kind;
    std::string target{};     // screen name or keyword
    std::string menuCode{};   // for keywords
    bool master = false;      // master-screen flag for screens
    bool quickQuoteRefused = false;
    std::string refusal{};
};
const NumberedCommand* FindCommand(int number);

// What MenuAction and the start menu need of the windows.
class MainHost {
public:
    virtual ~MainHost() = default;
    virtual void setTimer1Enabled(bool on) = 0;
    virtual void setHourglass(bool on) = 0;
    virtual void checkQuickQuote() = 0;   // frmOrderList.Check_Quick_Quote
    virtual void unloadActiveChild() = 0;
    virtual void setToolbarEnabled(bool on) = 0;
    virtual void setToolbarVisible(bool on) = 0;
    virtual void showTransferManager() = 0;
    virtual void showProposalDefaults() = 0;   // modal, in default mode, then unloaded
    virtual QWidget* window() = 0;             // the calling window
};

// frmMain.MenuAction: numbered command n, check quick quote c.
void MenuAction(MainHost& host, int n, bool checkQuickQuote);
// The job numbers whose preparation checks quick quote.
bool JobChecksQuickQuote(int n);

// ---- tool bar ---------------------------------------------------------------
struct ToolButton {
    std::string caption;
    std::string toolTip;
    enum Style { Plain, Check, DropDown } style;
    std::vector<std::string> entries{};
};
const std::vector<ToolButton>& ToolBar();

// ---- start menu ----------------------------------------------------------------
enum class Page { Main = 1, Databases = 2, Utilities = 3, Optimization = 4, SavedReports = 5 };
enum class StartCommand { ProjectList, Keyword, Screen, Exit, ToPage, TransferManager, ProposalDefaults };
enum class HideMode { None, Hide, HideWithoutEvents };
struct StartButton {
    int index;
    Page page;
    std::string caption;
    int x, y;
    StartCommand command;
    HideMode hide;
    std::string menuCode{};   // keyword commands
    std::string target{};     // keyword or screen name
    bool master = false;
    Page toPage = Page::Main;
};
const std::vector<StartButton>& StartMenuButtons();

struct ButtonLayout {
    double width, height, fontSize;
};
// Size and font of every start-menu button for a screen size in twips.
ButtonLayout StartButtonLayout(double screenWidthTwips, double screenHeightTwips);
double StartScaleX(double screenWidthTwips);
double StartScaleY(double screenHeightTwips);

struct EditionLook {
    int red, green, blue;
    std::string banner;   // file name in the data folder
};
EditionLook StartMenuLook(const std::string& editionCode);

// The "MenuStyle" settings key of this data folder.
std::string MenuStyleKey(const std::string& dataFolder);

// Web addresses of the links.
extern const char* const kDownloadsAddress;
extern const char* const kManufacturerAddress;
extern const char* const kMakerAddress;

}   // namespace menuTables
