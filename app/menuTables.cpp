#include "app/menuTables.h"

#include "common/gbl.h"
#include "common/modDbsUtils_menu.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "screens/modGblProcs_screens.h"

namespace menuTables {

const char* const kDownloadsAddress = "https://www.fenlorix.example/us/downloads";
const char* const kManufacturerAddress = "https://www.brentax.example/";
const char* const kMakerAddress = "https://www.fenlorix.example/";

namespace {
const std::string P = "Project &Options";
const std::string D = "&Database";
const std::string T = "&Tools";
const std::string R = "&Reports";
const std::string PO = "Pricing Options";
const std::string SR = "Saved Reports";
const std::string OP = "Optimizations";
const std::string Q = "Brentax &Quick Forms";
}   // namespace

const std::vector<MenuEntry>& MainMenu()
{
    using K = MenuKind;
    static const std::vector<MenuEntry> menu = {
        {"mnuProjectOptions", "", P, "", K::TopMenu, 0, ""},
        {"mnuNew", P, "New", "Ctrl+N", K::ProjectOp, 0, "New"},
        {"mnuGeneralInfo", P, "General Info", "Ctrl+G", K::ProjectOp, 0, "GeneralInfo"},
        {"blank", P, "-", "", K::Separator, 0, ""},
        {"mnuCopy", P, "Copy", "", K::ProjectOp, 0, "Copy"},
        {"mnuRename", P, "Rename", "Ctrl+R", K::ProjectOp, 0, "Rename"},
        {"mnuDelete", P, "Delete", "Ctrl+D", K::ProjectOp, 0, "Delete"},
        {"blank2", P, "-", "", K::Separator, 0, ""},
        {"mnuImport", P, "Import", "Ctrl+I", K::ProjectOp, 0, "Import"},
        {"mnuSaveAs", P, "Save As", "Ctrl+S", K::ProjectOp, 0, "SaveAs"},
        {"blank3", P, "-", "", K::Separator, 0, ""},
        {"DefaultProjectPath", P, "Set Project Path", "", K::ProjectOp, 0, "DefaultProjectPath"},
        {"blank33", P, "-", "", K::Separator, 0, ""},
        {"Sync_Project_List", P, "Re-Sync Project List", "", K::Resync, 0, ""},
        {"blank333", P, "-", "", K::Separator, 0, ""},
        {"mnuExit", P, "Exit", "Ctrl+E", K::Exit, 0, ""},
        {"mnuDatabase", "", D, "", K::TopMenu, 0, ""},
        {"mnuCatalogParts", D, "Catalog Parts", "", K::Numbered, 12, ""},
        {"mnuMetalGroups", D, "Metal Groups", "", K::Numbered, 14, ""},
        {"mnuDoorGroups", D, "Door Groups", "", K::Numbered, 13, ""},
        {"mnuDoorFrames", D, "Door Frames", "", K::Numbered, 46, ""},
        {"mnuWindowGroup", D, "Window Groups", "", K::Numbered, 50, ""},
        {"Smart_Fabs", D, "Smart Fabs", "", K::Numbered, 47, ""},
        {"blank4", D, "-", "", K::Separator, 0, ""},
        {"mnuCustomers", D, "Customers", "", K::Numbered, 15, ""},
        {"mnuVendors", D, "Vendors", "", K::Numbered, 16, ""},
        {"mnuArchitects", D, "Architects", "", K::Numbered, 17, ""},
        {"blank5", D, "-", "", K::Separator, 0, ""},
        {"mnuLaborInfo", D, "Labor Info", "", K::Numbered, 18, ""},
        {"blank6", D, "-", "", K::Separator, 0, ""},
        {"mnuCADGroups", D, "CAD Groups", "", K::Numbered, 19, ""},
        {"mnuCADDetails", D, "CAD Details", "", K::Numbered, 20, ""},
        {"Arrange_Keywords", D, "Arrange Keywords", "", K::ArrangeKeywords, 0, ""},
        {"mnuTools", "", T, "", K::TopMenu, 0, ""},
        {"mnuBackupRestore", T, "Backup && Restore", "", K::Numbered, 22, ""},
        {"blank7", T, "-", "", K::Separator, 0, ""},
        {"mnuProposalDefaults", T, "Proposal Defaults", "", K::Numbered, 25, ""},
        {"blank8", T, "-", "", K::Separator, 0, ""},
        {"mnuCompanyInfo", T, "Company Info", "", K::Numbered, 24, ""},
        {"mnuCompanyLogo", T, "Company Logo", "", K::Numbered, 26, ""},
        {"blank9", T, "-", "", K::Separator, 0, ""},
        {"mnuSetParameters", T, "Set Parameters", "Ctrl+P", K::Numbered, 23, ""},
        {"mnuReports", "", R, "", K::TopMenu, 0, ""},
        {"mnuPricingOptions", R, PO, "", K::SubMenu, 0, ""},
        {"munBidRecap", PO, "Bid Recap", "", K::Job, 4, ""},
        {"munPurchaseOrder", PO, "Purchase Order", "", K::Job, 6, ""},
        {"mnuProposal", PO, "Proposal", "", K::Job, 8, ""},
        {"mnuSavedReports", PO, SR, "", K::SubMenu, 0, ""},
        {"mnuSavedRecaps", SR, "Recaps", "", K::Numbered, 33, ""},
        {"mnuSavedPOs", SR, "Purchase Orders", "", K::Numbered, 34, ""},
        {"mnuSavedProposals", SR, "Proposals", "", K::Numbered, 49, ""},
        {"mnuOptimizations", R, OP, "", K::SubMenu, 0, ""},
        {"munMetalOpt", OP, "Metal Optimization", "", K::Job, 28, ""},
        {"mnuGlassOpt", OP, "Glass Optimization", "", K::Job, 36, ""},
        {"mnuMiscMetalOpt", OP, "Misc Metal Optimization", "", K::Numbered, 29, ""},
        {"mnuMergeMetal", OP, "Merge Metal", "", K::Numbered, 30, ""},
        {"mnuMiscGlassOpt", OP, "Misc Glass Optimization", "", K::Numbered, 37, ""},
        {"mnuBOM", R, "BOM && Printer Drawings", "", K::Job, 3, ""},
        {"mnuStructuralAnalysis", R, "Structural Analysis", "", K::Job, 32, ""},
        {"fnlxdownloads", "", "&Fenlorix+ Downloads", "", K::WebPage, 0, kDownloadsAddress},
        {"brentaxhomepage", "", "&Brentax Homepage", "", K::WebPage, 0, kManufacturerAddress},
        {"BrentaxQuick", "", Q, "", K::TopMenu, 0, ""},
        {"BrentaxQuick_0", Q, "Storefront Quick Order Form", "", K::WebPage, 0,
         "https://www.brentax.example/forms/storefront-quick-order.pdf"},
        {"BrentaxQuick_1", Q, "Entrance Door Quick Order Form", "", K::WebPage, 0,
         "https://www.brentax.example/forms/entrance-door-quick-order.pdf"},
        {"BrentaxQuick_2", Q, "Curtain Wall Quick Order Form", "", K::WebPage, 0,
         "https://www.brentax.example/forms/curtain-wall-quick-order.pdf"},
        {"BrentaxQuick_3", Q, "Window Quick Order Form", "", K::Disabled, 0, ""},
        {"BrentaxQuick_4", Q, "Sliding Door Quick Order Form", "", K::Disabled, 0, ""},
        {"Contact", "", "&Contact Info", "", K::Contact, 0, ""},
        {"Tutorials", "", "Tutorials", "", K::Tutorials, 0, ""},
    };
    return menu;
}

const NumberedCommand* FindCommand(int number)
{
    using C = CommandKind;
    static const std::vector<NumberedCommand> commands = {
        {3, C::Keyword, "BILLOFMATERIALANDPRINTERDRAWINGS", "200-21-0"},
        {4, C::Keyword, "BIDRECAP", "200-22-0"},
        {6, C::Keyword, "PURCHASEORDERGENERATOR", "200-22-0"},
        {8, C::Keyword, "PROPOSALGENERATOR", "200-22-0"},
        {12, C::Screen, "CATALOG PARTS", "", true},
        {13, C::Screen, "FL_DOOR GROUP2", "", true},
        {14, C::Screen, "FL_METAL GROUP", "", true},
        {15, C::Screen, "CUSTOMER", "", true},
        {16, C::Screen, "VENDOR", "", true},
        {17, C::Screen, "ARCHITECTS", "", true},
        {18, C::Screen, "FL_LABOR DATA", "", false},
        {19, C::Screen, "CAD SECTION LOOKUP", "", true},
        {20, C::Screen, "FL_CAD LOOKUP", "", true},
        {22, C::TransferManager, "", ""},
        {23, C::Screen, "FL_MISC PARAMETERS", "", false},
        {24, C::Screen, "FL_INSTALL DATA", "", false},
        {25, C::ProposalDefaults, "", ""},
        {26, C::Keyword, "SELECTLOGO", "601-1-0"},
        {28, C::Keyword, "METALOPT", "OPTIMIZE PROJECT", false, true,
         "Metal Optimization not available on Quick Quote projects."},
        {29, C::Keyword, "OPTIMIZEMISCMATERIAL", "OPTIMIZE PROJECT"},
        {30, C::Keyword, "MERGECUTLIST", "OPTIMIZE PROJECT"},
        {32, C::Keyword, "STRUCTURALANALYSIS", "200-21-0", false, true,
         "Structural Analysis not available on Quick Quote projects."},
        {33, C::Keyword, "BIDRECAPREPORTS", "REPORT MENU"},
        {34, C::Keyword, "PURCHASEORDERS", "REPORT MENU"},
        {36, C::Keyword, "GLASSOPT", "OPTIMIZE GLASS", false, true,
         "Glass Optimization not available on Quick Quote projects."},
        {37, C::Keyword, "OPTIMIZEMISCGLASS", "OPTIMIZE GLASS"},
        {46, C::Screen, "FL_DOOR FRAME", "", true},
        {47, C::Screen, "FAB LOOKUP", "", true},
        {49, C::Keyword, "PROPOSALREPORTS", "200-22-0"},
        {50, C::Screen, "WINDOW CATALOG", "", true},
    };
    for (const auto& c : commands)
        if (c.number == number) return &c;
    return nullptr;
}

bool JobChecksQuickQuote(int n)
{
    return n == 3 || n == 4 || n == 28 || n == 32 || n == 36;
}

namespace {
void openScreen(MainHost& host, const std::string& name, bool master)
{
    modGblProcs::GoAnotherScreen(host.window(), nullptr, name, "", "NAME", "", "", "", master, "", false, "");
}
}   // namespace

void MenuAction(MainHost& host, int n, bool checkQuickQuote)
{
    host.setTimer1Enabled(false);
    host.setHourglass(true);
    if (checkQuickQuote) host.checkQuickQuote();
    host.unloadActiveChild();
    if (const NumberedCommand* c = FindCommand(n)) {
        if (c->quickQuoteRefused && gbl::QuickQuoteProject) {
            ui::MsgBox(c->refusal, ui::vbOKOnly);
            host.setToolbarEnabled(true);
        } else {
            switch (c->kind) {
            case CommandKind::Keyword:
                modDbsUtils::RunMenuResponse(c->menuCode, nullptr, c->target);
                break;
            case CommandKind::Screen:
                if (n == 13) {
                    gbl::BDValidationOn = true;
                    gbl::BDValidationRecordOnly = true;
                }
                openScreen(host, c->target, c->master);
                break;
            case CommandKind::TransferManager:
                host.showTransferManager();
                host.setHourglass(false);
                break;
            case CommandKind::ProposalDefaults:
                host.showProposalDefaults();
                break;
            }
        }
    }
    host.setHourglass(false);
    host.setToolbarVisible(false);
    host.setTimer1Enabled(true);
}

const std::vector<ToolButton>& ToolBar()
{
    static const std::vector<ToolButton> buttons = {
        {"Projects",
         "Add / Edit Projects",
         ToolButton::DropDown,
         {"New", "General Info", "Copy", "Rename", "Delete", "Import", "Save As", "Exit"}},
        {"Bid Recap", "Bid Recap", ToolButton::Check, {}},
        {"PO", "Generate Purchase Order", ToolButton::Check, {}},
        {"Proposal", "Bid Proposal", ToolButton::Check, {}},
        {"BOM/DWGS", "Bill of Materials & Printer Drawings", ToolButton::Check, {}},
        {"Alt Bid", "Alternate Bid", ToolButton::Check, {}},
        {"Metal Opt", "Metal Optimization", ToolButton::DropDown, {"Misc Metal Opt", "Merge Metal Data"}},
        {"Glass Opt", "Glass Optimization", ToolButton::DropDown, {"Misc Glass Opt"}},
        {"Cad Export", "Cad Shop Drawing Export", ToolButton::Plain, {}},
        {"Structural", "Structural Analysis", ToolButton::Plain, {}},
        {"Submittals", "Subvantix", ToolButton::Plain, {}},
    };
    return buttons;
}

const std::vector<StartButton>& StartMenuButtons()
{
    using S = StartCommand;
    using H = HideMode;
    const Page M = Page::Main, Db = Page::Databases, U = Page::Utilities, O = Page::Optimization,
               SRp = Page::SavedReports;
    static const std::vector<StartButton> buttons = {
        {0, M, "Create / Edit Project", 1255, 720, S::ProjectList, H::Hide},
        {1, M, "Alternate Bid", 1255, 4320, S::Keyword, H::Hide, "26-15-0", "ALTBID"},
        {2, M, "CAD Shop Drawings", 10265, 720, S::Keyword, H::Hide, "CAD", "CREATESHOPDRAWINGS"},
        {3, M, "BOM / Printer Drawings", 1255, 1920, S::Keyword, H::Hide, "200-21-0",
         "BILLOFMATERIALANDPRINTERDRAWINGS"},
        {4, M, "Bid Recap", 5760, 720, S::Keyword, H::Hide, "200-22-0", "BIDRECAP"},
        {5, M, "Exit", 5760, 5520, S::Exit, H::None},
        {6, M, "Purchase Order", 5760, 3120, S::Keyword, H::Hide, "200-22-0", "PURCHASEORDERGENERATOR"},
        {7, M, "Saved Reports", 5760, 4320, S::ToPage, H::None, "", "", false, SRp},
        {8, M, "Proposal", 5760, 1920, S::Keyword, H::Hide, "200-22-0", "PROPOSALGENERATOR"},
        {9, M, "Optimization", 1255, 3120, S::ToPage, H::None, "", "", false, O},
        {10, M, "Databases", 10265, 1920, S::ToPage, H::None, "", "", false, Db},
        {11, M, "Utilities", 10265, 3120, S::ToPage, H::None, "", "", false, U},
        {12, Db, "Catalog Parts", 1255, 1080, S::Screen, H::Hide, "", "CATALOG PARTS", true},
        {13, Db, "Door Groups", 1255, 3480, S::Screen, H::Hide, "", "FL_DOOR GROUP2", true},
        {14, Db, "Metal Groups", 1255, 2280, S::Screen, H::Hide, "", "FL_METAL GROUP", true},
        {15, Db, "Customers", 5760, 1080, S::Screen, H::Hide, "", "CUSTOMER", true},
        {16, Db, "Vendors", 5760, 2280, S::Screen, H::Hide, "", "VENDOR", true},
        {17, Db, "Architects", 5760, 3480, S::Screen, H::Hide, "", "ARCHITECTS", true},
        {18, Db, "Labor Information", 10265, 1080, S::Screen, H::Hide, "", "FL_LABOR DATA", false},
        {19, Db, "CAD Groups", 10265, 2280, S::Screen, H::Hide, "", "CAD SECTION LOOKUP", true},
        {20, Db, "CAD Details", 10265, 3480, S::Screen, H::Hide, "", "FL_CAD LOOKUP", true},
        {21, Db, "Main Menu", 5760, 4680, S::ToPage, H::None, "", "", false, M},
        {22, U, "Backup / Restore Database", 3480, 960, S::TransferManager, H::Hide},
        {23, U, "Set Parameters", 8400, 960, S::Screen, H::Hide, "", "FL_MISC PARAMETERS", false},
        {24, U, "Company Information", 3480, 2160, S::Screen, H::Hide, "", "FL_INSTALL DATA", false},
        {25, U, "Proposal Data", 8400, 2160, S::ProposalDefaults, H::Hide},
        {26, U, "Select Company Logo", 3480, 3360, S::Keyword, H::Hide, "601-1-0", "SELECTLOGO"},
        {27, U, "Main Menu", 8400, 3360, S::ToPage, H::None, "", "", false, M},
        {28, O, "Metal Optimization", 3480, 960, S::Keyword, H::Hide, "OPTIMIZE PROJECT", "METALOPT"},
        {29, O, "Miscellaneous Metal Opt", 3480, 2160, S::Keyword, H::Hide, "OPTIMIZE PROJECT", "OPTIMIZEMISCMATERIAL"},
        {30, O, "Merge Metal Data", 3480, 3360, S::Keyword, H::Hide, "OPTIMIZE PROJECT", "MERGECUTLIST"},
        {31, O, "Main Menu", 8400, 3360, S::ToPage, H::None, "", "", false, M},
        {32, M, "Structural Analysis", 10265, 4320, S::Keyword, H::HideWithoutEvents, "200-21-0", "STRUCTURALANALYSIS"},
        {33, SRp, "Bid Recap Reports", 5760, 960, S::Keyword, H::HideWithoutEvents, "REPORT MENU", "BIDRECAPREPORTS"},
        {34, SRp, "Purchase Orders", 5760, 2160, S::Keyword, H::HideWithoutEvents, "REPORT MENU", "PURCHASEORDERS"},
        {35, SRp, "Main Menu", 5760, 3360, S::ToPage, H::None, "", "", false, M},
        {36, O, "Glass Optimization", 8400, 960, S::Keyword, H::HideWithoutEvents, "OPTIMIZE GLASS", "GLASSOPT"},
        {37, O, "Miscellaneous Glass Opt", 8400, 2160, S::Keyword, H::HideWithoutEvents, "OPTIMIZE GLASS",
         "OPTIMIZEMISCGLASS"},
    };
    return buttons;
}

double StartScaleX(double screenWidthTwips)
{
    return screenWidthTwips / 16000.0;
}
double StartScaleY(double screenHeightTwips)
{
    return (screenHeightTwips - 300.0) / 11560.0;
}

ButtonLayout StartButtonLayout(double screenWidthTwips, double screenHeightTwips)
{
    const double sx = StartScaleX(screenWidthTwips);
    const double sy = StartScaleY(screenHeightTwips);
    ButtonLayout l{4330.0 * sx, 1030.0 * sy, 15.0};
    if (sx >= 1)
        l.fontSize = 15;
    else if (sx > 0.75)
        l.fontSize = 14;
    else
        l.fontSize = 12;
    if (sy < 0.7) l.fontSize = 15.0 * sy;
    return l;
}

EditionLook StartMenuLook(const std::string& editionCode)
{
    const std::string p = vb::UCase(editionCode.substr(0, std::min<std::size_t>(3, editionCode.size())));
    if (p == "PEL") return {1, 90, 68, "PELMENUBAR.bmp"};
    if (p == "BRE") return {64, 69, 151, "FNLXMENUBAR.jpg"};
    return {54, 60, 146, "EQuarrSplash.jpg"};
}

std::string MenuStyleKey(const std::string& dataFolder)
{
    return "MenuStyle" + dataFolder;
}

}   // namespace menuTables
