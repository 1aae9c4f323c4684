// The project selection dialog's logic: the project files of the projects
// folder, the project a browse chose, and what OK does with the chosen name.
#pragma once

#include <string>
#include <vector>

namespace project {

class frmPrjSelect {
public:
    // "Open" or "SAVE": set before the window shows.
    std::string m_mode;

    // "Project Save" when the mode in upper case is "SAVE", else "Project Open".
    static std::string Caption(const std::string& mode);
    // The program's projects folder: "<data folder>/projects".
    static std::string ProjectsFolder();
    // The project names (file names without ".mdb") of the folder, in the
    // order the list shows them.
    static std::vector<std::string> ProjectNames(const std::string& folder);

    // The list was filled from folder: names chosen from it are that folder's.
    void listFilled(const std::string& folder) { m_folder = folder; }
    // The folder whose project the combo names.
    const std::string& folder() const { return m_folder; }

    // Browse chose a file (nothing happens for ""): CurrentProject and
    // ProjectFolder name it; returns the name for the combo's text.
    std::string Browsed(const std::string& chosenPath);

    enum class OkResult {
        Chosen,           // CurrentProject is set; nothing else to do
        NotValid,         // "Not a valid Project Database" was shown
        OpenFrameSelect   // the frame selection opens on the project
    };
    // OK with the combo's text: CurrentProject takes it and ProjectFolder the
    // folder it was chosen in.  In the mode "Open" (exactly) the file must be
    // a project database (it holds "WindowFabs"); a file that cannot be read
    // is reported ("OpenProject") and is not one.
    OkResult SScmdOk_Click(const std::string& comboText);

    // Unload: the project database is closed when it is open.
    static void Form_Unload();

private:
    std::string m_folder;
};

}   // namespace project
