// "Open Project", the project explorer: creates a project from the template
// (optionally with a library frame set), opens an existing or a recent one,
// shows its frame sets and frames with a preview of a stored frame, and
// copies, renames and deletes projects, frame sets and frames, and packs a
// project's submittal or upload package.  The work on
// files and databases is projectExplorer's; this window holds the choice.
#pragma once

#include "platform/ui/window.h"
#include "project/projectExplorer.h"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmOpenProject : public ui::Window<frmOpenProject> {
    Q_OBJECT
    friend class ui::Window<frmOpenProject>;

public:
    enum Tab { TabNew = 0, TabExisting = 1, TabRecent = 2 };

    // ---- controls (found by object name in tests) ------------------------------------
    QTabWidget* vaTabPro1 = nullptr;
    QComboBox* DriveLstNew = nullptr;
    QListWidget* DirLstNew = nullptr;
    QPushButton* cmdDefaultFolderNew = nullptr;
    QListWidget* lstFsLib = nullptr;
    QLineEdit* txtNewFileName = nullptr;
    QComboBox* DriveLstExisting = nullptr;
    QListWidget* DirLstExisting = nullptr;
    QPushButton* cmdDefaultFolderExisting = nullptr;
    QListWidget* FileLstExisting = nullptr;
    QTreeWidget* tvwOpenPrj = nullptr;
    QPushButton* cmdCopyPrj = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPreviewFrame = nullptr;
    QPushButton* cmdSubmittal = nullptr;
    QPushButton* cmdUpload = nullptr;
    QTreeWidget* lvwRecent = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* picFramePreview = nullptr;
    QLabel* lblPicFrmSetName = nullptr;
    QLabel* lblPicFrmName = nullptr;

    // ---- window values -------------------------------------------------------------------
    bool ProjectChosen = false;
    bool OKRunning = false;
    std::string SelectedNodeKey;
    std::string PreviewData;

    // ---- folders -------------------------------------------------------------------------------
    std::string folderNew() const { return m_dirNew; }
    std::string folderExisting() const { return m_dirExisting; }
    void setFolderNew(const std::string& folder);        // Change of DirLstNew
    void setFolderExisting(const std::string& folder);   // Change of DirLstExisting
    void cmdDefaultFolderNew_Click();
    void cmdDefaultFolderExisting_Click();

    // ---- lists and tree ----------------------------------------------------------------------
    void FillProjectFileList();
    // Selects the entry of that text and runs the file pick (false: not listed).
    bool selectProjectFile(const std::string& name);
    void FileLstExisting_Click();
    void InitTreeView();
    // Selects the node of that key and runs the selection update.
    bool selectNode(const std::string& key);
    void tvwOpenPrj_Click();
    // A node selected (also from the keyboard): runs the selection update when
    // the setting "Display Preview" (default 1) says so.  A mouse click runs
    // the update in any case (tvwOpenPrj_Click).
    void tvwOpenPrj_NodeClick();
    static bool displayPreview();
    void LoadRecentFiles();
    void InitFsLibList();
    void lstFsLib_Delete();
    void vaTabPro1_Change(int tab);

    // ---- commands ------------------------------------------------------------------------------
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdCopyPrj_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void cmdPreviewFrame_Click();
    void picFramePreview_Click();
    bool previewShown() const;
    void cmdSubmittal_Click();
    void cmdUpload_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmOpenProject();
    void unloadWindow();
    std::string selectedFile() const;
    QTreeWidgetItem* selectedNode() const;
    int frameNodeCount(const std::string& exceptSet = {}) const;
    void setNodeButtons(const std::string& key);
    void disableProjectButtons();
    void clearPreview();
    void openChosen(const std::string& frameKey);
    void renameFrameSet(QTreeWidgetItem* node);
    void renameFrame(QTreeWidgetItem* node);
    void deleteFrame(QTreeWidgetItem* node);
    void deleteFrameSet(QTreeWidgetItem* node);
    void offerWholeProject(bool fromFrameSet);
    void removeCurrentProject(bool toTrash);
    void afterFrameDeletion();
    bool selectPackageProject();

    std::string m_dirNew;
    std::string m_dirExisting;
    std::vector<projectExplorer::RecentProject> m_recent;
};
