// The explorer's package commands: "Get Submittal" packs the picked project's
// submittal package and hands it to the submittal window; "Upload Manager"
// packs the project with its purchase orders.
#include "project/frmOpenProject_ui.h"

#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/packSubmittal.h"

bool frmOpenProject::selectPackageProject()
{
    std::string name = vb::Trim(selectedFile());
    if (name.empty()) {
        ui::MsgBox("Please select a project.", ui::vbExclamation);
        gbl::CurrentProject.clear();
        return false;
    }
    if (name.size() >= 4 && vb::UCase(name.substr(name.size() - 4)) == ".MDB") name.resize(name.size() - 4);
    gbl::CurrentProject = name;
    gbl::ProjectFolder = folderExisting();
    return true;
}

void frmOpenProject::cmdSubmittal_Click()
{
    if (!selectPackageProject()) return;
    const packSubmittal::Result r = packSubmittal::BuildSubmittal(
        gbl::CurrentProject, gbl::ProjectFolder, files::dataDir(), "frmOpenProject: cmdSubmittal_Click");
    // A failed build has been reported; nothing goes to the submittal window.
    if (!r.packed) return;
    if (!ui::openWindow("frmSubmittal", r.cabinetPath))
        ui::MsgBox("The submittal package was written to " + r.cabinetPath +
                       ", but the submittal window is not part of this installation.",
                   ui::vbExclamation);
}

void frmOpenProject::cmdUpload_Click()
{
    if (!selectPackageProject()) return;
    packSubmittal::BuildUpload(gbl::CurrentProject, gbl::ProjectFolder, files::dataDir(),
                               "frmOpenProject: cmdUpload_Click");
}
