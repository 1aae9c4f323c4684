#include "project/frmPrjSelect.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_projects.h"
#include "project/projectExplorer.h"
#include "project/project_state.h"

namespace project {

std::string frmPrjSelect::Caption(const std::string& mode)
{
    return vb::UCase(mode) == "SAVE" ? "Project Save" : "Project Open";
}

std::string frmPrjSelect::ProjectsFolder()
{
    std::string folder = files::dataDir();
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder + "/projects";
}

std::vector<std::string> frmPrjSelect::ProjectNames(const std::string& folder)
{
    return projectExplorer::ProjectFileList(folder);
}

std::string frmPrjSelect::Browsed(const std::string& chosenPath)
{
    if (chosenPath.empty()) return {};
    const std::size_t cut = chosenPath.find_last_of("\\/");
    std::string name = cut == std::string::npos ? chosenPath : chosenPath.substr(cut + 1);
    const std::string folder = cut == std::string::npos ? std::string() : chosenPath.substr(0, cut);
    // The extension goes: the name without its last four characters.
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    gbl::CurrentProject = name;
    gbl::ProjectFolder = folder;
    m_folder = folder;
    return name;
}

frmPrjSelect::OkResult frmPrjSelect::SScmdOk_Click(const std::string& comboText)
{
    gbl::CurrentProject = comboText;
    // The folder the name was listed or browsed in, so that the project and
    // its folder always go together.
    if (!m_folder.empty()) gbl::ProjectFolder = m_folder;
    if (m_mode != "Open") return OkResult::Chosen;
    bool valid = false;
    try {
        valid = modDbsUtils::ProjectHasWindowFabs();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "OpenProject");
    }
    if (!valid) {
        ui::MsgBox("Not a valid Project Database", ui::vbOKOnly);
        return OkResult::NotValid;
    }
    return OkResult::OpenFrameSelect;
}

void frmPrjSelect::Form_Unload()
{
    auto& db = project_state::ProjectDB;
    if (db && db->isOpen()) db->close();
    db.reset();
}

}   // namespace project
