#include "project/frmOpenProject_ui.h"

#include "common/gbl.h"
#include "common/modDbsUtils_names.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_projects.h"
#include "project/modDbsUtils_ui.h"
#include "project/projectExplorer_services.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>

namespace pe = projectExplorer;
namespace fs = std::filesystem;

namespace {

const char* const kSection = "frmOpenProject";
const int kKeyRole = Qt::UserRole;

QRect twips(int left, int top, int width, int height)
{
    return QRect(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(height));
}

std::string nodeKey(const QTreeWidgetItem* item)
{
    return item ? vb::fromQString(item->data(0, kKeyRole).toString()) : std::string();
}

std::string withoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

std::string defaultProjectsFolder()
{
    return withoutTrailingSeparator(files::dataDir()) + "/projects";
}

void saveSetting(const std::string& word, const std::string& value)
{
    try {
        settings::SaveSetting(kSection, word + files::dataDir(), value);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject");
    }
}

// Fills a folder list with "..", then the subfolders of the folder.
void fillFolderList(QListWidget* list, const std::string& folder)
{
    list->clear();
    list->addItem("..");
    QDir dir(vb::toQString(folder));
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        list->addItem(sub);
    list->setToolTip(vb::toQString(folder));
}

std::string folderOfEntry(const std::string& folder, const QListWidgetItem* item)
{
    if (!item) return folder;
    if (item->text() == "..") {
        const fs::path parent = fs::path(folder).parent_path();
        return parent.empty() ? folder : parent.string();
    }
    return (fs::path(folder) / item->text().toStdString()).string();
}

void fillDrives(QComboBox* drives)
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) drives->addItem(volume.rootPath());
}

// The mount point a folder lies on (the drive of the folder).
QString driveOf(const std::string& folder)
{
    return QStorageInfo(vb::toQString(folder)).rootPath();
}

}   // namespace

frmOpenProject::frmOpenProject() : Window("frmOpenProject")
{
    setWindowTitle("Open Project");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(11295), ui::twipsToPixels(7095));
    move(ui::twipsToPixels((ui::screenWidthTwips() - 11295) / 2),
         std::max(0, ui::twipsToPixels((ui::screenHeightTwips() - 7095) / 2 - 1000)));
    QFont bold = font();
    bold.setBold(true);

    vaTabPro1 = new QTabWidget(this);
    vaTabPro1->setObjectName("vaTabPro1");
    vaTabPro1->setGeometry(twips(0, 1920, 11290, 4570));
    auto* pageNew = new QWidget;
    auto* pageExisting = new QWidget;
    auto* pageRecent = new QWidget;
    vaTabPro1->addTab(pageNew, "New");
    vaTabPro1->addTab(pageExisting, "Existing");
    vaTabPro1->addTab(pageRecent, "Recent");

    auto button = [&](QWidget* parent, const char* name, const char* caption, const char* tip, QRect place) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setGeometry(place);
        b->setFont(bold);
        return b;
    };
    auto label = [&](QWidget* parent, const char* name, const char* caption, QRect place) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(name);
        l->setGeometry(place);
        l->setFont(bold);
        return l;
    };
    const int dy = -480;   // the pages start below the tabs

    // ---- New ----
    label(pageNew, "lblSaveIn", "Save in:", twips(2475, 255 + dy + 480, 1335, 255));
    DriveLstNew = new QComboBox(pageNew);
    DriveLstNew->setObjectName("DriveLstNew");
    DriveLstNew->setGeometry(twips(2475, 495, 3855, 315));
    fillDrives(DriveLstNew);
    DirLstNew = new QListWidget(pageNew);
    DirLstNew->setObjectName("DirLstNew");
    DirLstNew->setGeometry(twips(2475, 855, 3855, 1905));
    cmdDefaultFolderNew = button(pageNew, "cmdDefaultFolderNew", "Go To Default Folder",
                                 "Go to the default project directory", twips(195, 495, 2175, 375));
    label(pageNew, "Label3", "Library Frame Sets:", twips(6585, 255, 2415, 255));
    lstFsLib = new QListWidget(pageNew);
    lstFsLib->setObjectName("lstFsLib");
    lstFsLib->setFont(bold);
    lstFsLib->setGeometry(twips(6585, 495, 3855, 2355));
    auto* lblNew = label(pageNew, "lblNewProject", "Project Name:", twips(555, 3405, 1815, 255));
    lblNew->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtNewFileName = new QLineEdit(pageNew);
    txtNewFileName->setObjectName("txtNewFileName");
    txtNewFileName->setMaxLength(50);
    txtNewFileName->setToolTip("Enter a project name");
    txtNewFileName->setFont(bold);
    txtNewFileName->setGeometry(twips(2475, 3375, 3855, 300));

    // ---- Existing ----
    label(pageExisting, "lblLookIn", "Look in:", twips(195, 135, 1335, 255));
    DriveLstExisting = new QComboBox(pageExisting);
    DriveLstExisting->setObjectName("DriveLstExisting");
    DriveLstExisting->setGeometry(twips(75, 375, 2775, 315));
    fillDrives(DriveLstExisting);
    DirLstExisting = new QListWidget(pageExisting);
    DirLstExisting->setObjectName("DirLstExisting");
    DirLstExisting->setGeometry(twips(75, 735, 2775, 1890));
    cmdDefaultFolderExisting =
        button(pageExisting, "cmdDefaultFolderExisting", "Go To Default Folder", "", twips(75, 3375, 2775, 375));
    label(pageExisting, "Label1", "Projects Files:", twips(3075, 135, 1935, 255));
    FileLstExisting = new QListWidget(pageExisting);
    FileLstExisting->setObjectName("FileLstExisting");
    FileLstExisting->setFont(bold);
    FileLstExisting->setGeometry(twips(2955, 375, 3135, 3375));
    label(pageExisting, "Label2", "Project Frames:", twips(6315, 135, 2775, 255));
    tvwOpenPrj = new QTreeWidget(pageExisting);
    tvwOpenPrj->setObjectName("tvwOpenPrj");
    tvwOpenPrj->setHeaderHidden(true);
    tvwOpenPrj->setGeometry(twips(6225, 375, 3135, 3360));
    cmdCopyPrj =
        button(pageExisting, "cmdCopyPrj", " Copy  Project", "Copy Selected Project", twips(9435, 375, 1695, 495));
    cmdRename = button(pageExisting, "cmdRename", "Rename", "Rename Selected Item", twips(9435, 975, 1695, 495));
    cmdDelete = button(pageExisting, "cmdDelete", "Delete", "Delete Selected Item", twips(9435, 1575, 1695, 495));
    cmdPreviewFrame = button(pageExisting, "cmdPreviewFrame", "Preview Frame", "", twips(9435, 2175, 1695, 495));
    cmdSubmittal = button(pageExisting, "cmdSubmittal", "Get Submittal", "", twips(9435, 2775, 1695, 495));
    cmdUpload = button(pageExisting, "cmdUpload", "Upload Manager", "", twips(9450, 3375, 1695, 495));

    // ---- Recent ----
    lvwRecent = new QTreeWidget(pageRecent);
    lvwRecent->setObjectName("lvwRecent");
    lvwRecent->setRootIsDecorated(false);
    lvwRecent->setGeometry(twips(315, 375, 10095, 3255));
    lvwRecent->setHeaderLabels({"Project Name", "Folder"});
    lvwRecent->setColumnWidth(0, ui::twipsToPixels((10095 - 100) / 3));

    cmdOK = button(this, "cmdOK", "OK", "Edit Selected Frame Or Last Frame From The Selected Project",
                   twips(8400, 6600, 1332, 372));
    cmdCancel = button(this, "cmdCancel", "Cancel", "Cancel And Return To Main Menu", twips(9840, 6600, 1332, 372));

    picFramePreview = new QLabel(this);
    picFramePreview->setObjectName("picFramePreview");
    picFramePreview->setStyleSheet("background: white");
    picFramePreview->hide();
    lblPicFrmSetName = new QLabel(picFramePreview);
    lblPicFrmSetName->setObjectName("lblPicFrmSetName");
    lblPicFrmSetName->hide();
    lblPicFrmName = new QLabel(picFramePreview);
    lblPicFrmName->setObjectName("lblPicFrmName");
    lblPicFrmName->hide();
    picFramePreview->installEventFilter(this);

    // ---- events ----
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdCopyPrj, &QPushButton::clicked, this, [this] { cmdCopyPrj_Click(); });
    connect(cmdRename, &QPushButton::clicked, this, [this] { cmdRename_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdPreviewFrame, &QPushButton::clicked, this, [this] { cmdPreviewFrame_Click(); });
    connect(cmdSubmittal, &QPushButton::clicked, this, [this] { cmdSubmittal_Click(); });
    connect(cmdUpload, &QPushButton::clicked, this, [this] { cmdUpload_Click(); });
    connect(cmdDefaultFolderNew, &QPushButton::clicked, this, [this] { cmdDefaultFolderNew_Click(); });
    connect(cmdDefaultFolderExisting, &QPushButton::clicked, this, [this] { cmdDefaultFolderExisting_Click(); });
    connect(vaTabPro1, &QTabWidget::currentChanged, this, [this](int tab) { vaTabPro1_Change(tab); });
    connect(FileLstExisting, &QListWidget::itemClicked, this, [this] { FileLstExisting_Click(); });
    connect(FileLstExisting, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(tvwOpenPrj, &QTreeWidget::itemClicked, this, [this] { tvwOpenPrj_Click(); });
    // A node reached from the keyboard: its update depends on the setting.
    connect(tvwOpenPrj, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) tvwOpenPrj_NodeClick();
    });
    connect(tvwOpenPrj, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (tvwOpenPrj->topLevelItemCount() > 0) cmdOK_Click();
    });
    connect(lvwRecent, &QTreeWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(DirLstNew, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { setFolderNew(folderOfEntry(m_dirNew, item)); });
    connect(DirLstExisting, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { setFolderExisting(folderOfEntry(m_dirExisting, item)); });
    connect(DriveLstNew, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        const std::string drive = vb::fromQString(DriveLstNew->currentText());
        if (modDbsUtils::CheckDriveReady(drive)) setFolderNew(drive);
    });
    connect(DriveLstExisting, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        const std::string drive = vb::fromQString(DriveLstExisting->currentText());
        if (modDbsUtils::CheckDriveReady(drive)) setFolderExisting(drive);
    });
    connect(txtNewFileName, &QLineEdit::returnPressed, this, [this] { cmdOK_Click(); });

    // ---- opening ----
    gbl::CurrentProject.clear();
    gbl::ProjectFolder.clear();
    vaTabPro1->setCurrentIndex(TabExisting);
    setFolderExisting(defaultProjectsFolder());
    LoadRecentFiles();
    setFolderNew(defaultProjectsFolder());
    txtNewFileName->setText("Temporary");
    InitFsLibList();
    vaTabPro1_Change(TabExisting);
}

void frmOpenProject::unloadWindow()
{
    if (ProjectChosen) {
        pe::UpdateRecentFiles(gbl::CurrentProject, gbl::ProjectFolder, m_recent);
    } else {
        gbl::CurrentProject.clear();
        gbl::ProjectFolder.clear();
    }
    unload();
}

void frmOpenProject::closeEvent(QCloseEvent* e)
{
    unloadWindow();
    Window::closeEvent(e);
}

void frmOpenProject::keyPressEvent(QKeyEvent* e)
{
    const int tab = vaTabPro1->currentIndex();
    if (tab == TabRecent) return QWidget::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tab == TabNew || !SelectedNodeKey.empty()) cmdOK_Click();
        return;
    case Qt::Key_Escape:
        cmdCancel_Click();
        return;
    case Qt::Key_Delete:
        if (tab == TabExisting)
            cmdDelete_Click();
        else if (tab == TabNew && lstFsLib->hasFocus())
            lstFsLib_Delete();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

bool frmOpenProject::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == picFramePreview && e->type() == QEvent::MouseButtonPress) {
        picFramePreview_Click();
        return true;
    }
    return Window::eventFilter(watched, e);
}

// ---- folders ----------------------------------------------------------------------------------

void frmOpenProject::setFolderNew(const std::string& folder)
{
    m_dirNew = withoutTrailingSeparator(folder);
    fillFolderList(DirLstNew, m_dirNew);
    const int drive = DriveLstNew->findText(driveOf(m_dirNew));
    if (drive >= 0) DriveLstNew->setCurrentIndex(drive);
    saveSetting("DriveLstNew", vb::fromQString(driveOf(m_dirNew)));
    saveSetting("DirLstNew", m_dirNew);
}

void frmOpenProject::setFolderExisting(const std::string& folder)
{
    m_dirExisting = withoutTrailingSeparator(folder);
    fillFolderList(DirLstExisting, m_dirExisting);
    const int drive = DriveLstExisting->findText(driveOf(m_dirExisting));
    if (drive >= 0) DriveLstExisting->setCurrentIndex(drive);
    saveSetting("DriveLstExisting", vb::fromQString(driveOf(m_dirExisting)));
    saveSetting("DirLstExisting", m_dirExisting);
    FillProjectFileList();
}

void frmOpenProject::cmdDefaultFolderNew_Click()
{
    setFolderNew(defaultProjectsFolder());
}
void frmOpenProject::cmdDefaultFolderExisting_Click()
{
    setFolderExisting(defaultProjectsFolder());
}

// ---- lists and tree ---------------------------------------------------------------------------

void frmOpenProject::FillProjectFileList()
{
    FileLstExisting->clear();
    for (const std::string& name : pe::ProjectFileList(m_dirExisting)) {
        auto* item = new QListWidgetItem(vb::toQString(name), FileLstExisting);
        item->setToolTip(vb::toQString(name));
    }
}

std::string frmOpenProject::selectedFile() const
{
    const QListWidgetItem* item = FileLstExisting->currentItem();
    return item && item->isSelected() ? vb::fromQString(item->text()) : std::string();
}

bool frmOpenProject::selectProjectFile(const std::string& name)
{
    for (int i = 0; i < FileLstExisting->count(); ++i) {
        if (vb::fromQString(FileLstExisting->item(i)->text()) != name) continue;
        FileLstExisting->setCurrentRow(i);
        FileLstExisting_Click();
        return true;
    }
    return false;
}

void frmOpenProject::FileLstExisting_Click()
{
    const std::string name = selectedFile();
    if (name.empty() || name == gbl::CurrentProject) return;
    SelectedNodeKey.clear();
    clearPreview();
    gbl::CurrentProject = name;
    gbl::ProjectFolder = m_dirExisting;
    if (!pe::isProjectDatabase(pe::projectFile(m_dirExisting, name))) {
        ui::MsgBox("Not a valid Project Database");
        tvwOpenPrj->clear();
        return;
    }
    InitTreeView();
    std::string lastFrame;
    try {
        project_state::ProjectDB = dao::Database::open(pe::projectFile(m_dirExisting, name));
        lastFrame = modDbsUtils::GetLastFrameKey();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: FileLstExisting_Click");
    }
    if (project_state::ProjectDB) project_state::ProjectDB->close();
    project_state::ProjectDB.reset();
    if (!lastFrame.empty()) {
        const std::string set = pe::keyField(lastFrame, 1), frame = pe::keyField(lastFrame, 2);
        for (QTreeWidgetItemIterator it(tvwOpenPrj); *it; ++it) {
            const std::string key = nodeKey(*it);
            if (key.rfind("FR", 0) == 0 && pe::keyField(key, 3) == set && pe::keyField(key, 5) == frame) {
                tvwOpenPrj->setCurrentItem(*it);
                tvwOpenPrj_Click();
            }
        }
    }
    if (tvwOpenPrj->topLevelItemCount() > 0) {
        if (SelectedNodeKey.empty()) {
            cmdRename->setText("Rename Frame");
            cmdDelete->setText("Delete Frame");
        }
        cmdRename->setEnabled(true);
        cmdCopyPrj->setEnabled(true);
        cmdDelete->setEnabled(true);
    }
}

void frmOpenProject::InitTreeView()
{
    tvwOpenPrj->clear();
    QTreeWidgetItem* project = nullptr;
    QTreeWidgetItem* frameSet = nullptr;
    for (const pe::TreeNode& node : pe::ProjectTree(gbl::ProjectFolder, gbl::CurrentProject)) {
        QTreeWidgetItem* item = nullptr;
        if (node.level == 0)
            item = project = new QTreeWidgetItem(tvwOpenPrj);
        else if (node.level == 1)
            item = frameSet = new QTreeWidgetItem(project);
        else
            item = new QTreeWidgetItem(frameSet ? frameSet : project);
        item->setText(0, vb::toQString(node.text));
        item->setData(0, kKeyRole, vb::toQString(node.key));
        item->setExpanded(node.level < 2);
        item->setIcon(0, style()->standardIcon(node.level == 0   ? QStyle::SP_DriveHDIcon
                                               : node.level == 1 ? QStyle::SP_DirIcon
                                                                 : QStyle::SP_FileIcon));
    }
    tvwOpenPrj->expandAll();
    tvwOpenPrj->setCurrentItem(nullptr);
}

QTreeWidgetItem* frmOpenProject::selectedNode() const
{
    QTreeWidgetItem* item = tvwOpenPrj->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

bool frmOpenProject::selectNode(const std::string& key)
{
    for (QTreeWidgetItemIterator it(tvwOpenPrj); *it; ++it) {
        if (nodeKey(*it) != key) continue;
        tvwOpenPrj->setCurrentItem(*it);
        tvwOpenPrj_Click();
        return true;
    }
    return false;
}

void frmOpenProject::setNodeButtons(const std::string& key)
{
    if (key.rfind("FS", 0) == 0) {
        cmdRename->setText("Rename Frame Set");
        cmdRename->setToolTip("Rename The Selected Frame Set");
        cmdDelete->setText("Delete Frame Set");
        cmdDelete->setToolTip("Delete The Selected Frame Set");
        clearPreview();
        PreviewData.clear();
        cmdPreviewFrame->setEnabled(false);
    } else if (key.rfind("FR", 0) == 0) {
        cmdRename->setText("Rename Frame");
        cmdRename->setToolTip("Rename The Selected Frame");
        cmdDelete->setText("Delete Frame");
        cmdDelete->setToolTip("Delete The Selected Frame");
        cmdPreviewFrame->setEnabled(true);
    } else if (key.rfind("A", 0) == 0) {
        cmdRename->setText("Rename Project");
        cmdRename->setToolTip("Rename The Selected Project");
        cmdDelete->setText("Delete Project");
        cmdDelete->setToolTip("Delete The Selected Project");
        clearPreview();
    } else {
        clearPreview();
    }
}

void frmOpenProject::tvwOpenPrj_Click()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node) return;
    const std::string key = nodeKey(node);
    setNodeButtons(key);
    SelectedNodeKey = key;
}

bool frmOpenProject::displayPreview()
{
    try {
        return vb::Val(settings::GetSetting(kSection, "Display Preview" + files::dataDir(), "1")) == 1;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: tvwOpenPrj_NodeClick");
        return true;
    }
}

void frmOpenProject::tvwOpenPrj_NodeClick()
{
    if (displayPreview()) tvwOpenPrj_Click();
}

void frmOpenProject::vaTabPro1_Change(int tab)
{
    if (tab == TabNew) {
        txtNewFileName->setFocus();
        return;
    }
    if (tab != TabExisting) return;
    if (tvwOpenPrj->topLevelItemCount() == 0) {
        cmdRename->setText("Rename");
        cmdDelete->setText("Delete");
        for (QPushButton* b : {cmdRename, cmdCopyPrj, cmdDelete, cmdOK, cmdPreviewFrame}) b->setEnabled(false);
        return;
    }
    QTreeWidgetItem* node = selectedNode();
    if (!node) return;
    const std::string key = nodeKey(node);
    setNodeButtons(key);
    cmdRename->setEnabled(true);
    cmdCopyPrj->setEnabled(true);
    cmdDelete->setEnabled(true);
    if (key.rfind("FS", 0) == 0) cmdOK->setEnabled(true);
    if (key.rfind("A", 0) == 0) cmdPreviewFrame->setEnabled(false);
}

void frmOpenProject::LoadRecentFiles()
{
    m_recent = pe::LoadRecentFiles();
    lvwRecent->clear();
    for (const auto& item : m_recent) {
        auto* row = new QTreeWidgetItem(lvwRecent);
        row->setText(0, vb::toQString(item.name));
        row->setText(1, vb::toQString(item.folder));
    }
}

void frmOpenProject::InitFsLibList()
{
    lstFsLib->clear();
    for (const std::string& name : pe::LibraryFrameSetNames()) lstFsLib->addItem(vb::toQString(name));
    lstFsLib->setCurrentRow(0);
}

void frmOpenProject::lstFsLib_Delete()
{
    const QListWidgetItem* item = lstFsLib->currentItem();
    const std::string name = item ? vb::fromQString(item->text()) : std::string();
    if (name.empty() || name == pe::kNoLibraryFrameSet) return;
    if (ui::MsgBox("Are you sure you want to delete Frame Set Library: " + name,
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, "Confirm Delete") != ui::vbYes)
        return;
    try {
        pe::DeleteLibraryFrameSet(name);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: lstFsLib_KeyDown");
    }
    InitFsLibList();
}

// ---- the preview -----------------------------------------------------------------------------

void frmOpenProject::clearPreview()
{
    picFramePreview->clear();
    picFramePreview->setToolTip({});
}

bool frmOpenProject::previewShown() const
{
    return picFramePreview->isVisible();
}

void frmOpenProject::cmdPreviewFrame_Click()
{
    PreviewData.clear();
    const std::string key = SelectedNodeKey;
    if (key.rfind("FR", 0) != 0 || selectedFile().empty()) return;
    try {
        PreviewData = pe::FramePrinterData(m_dirExisting, selectedFile(), pe::keyId(key, 3), pe::keyId(key, 5));
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: cmdPreviewFrame_Click");
        return;
    }
    if (PreviewData.empty()) return;
    vaTabPro1->hide();
    picFramePreview->setGeometry(0, 0, width() - ui::twipsToPixels(80), height() - ui::twipsToPixels(390));
    picFramePreview->setToolTip("Click To Hide Image");
    lblPicFrmSetName->setText(vb::toQString("Frame Set Name:  " + pe::keyField(key, 2)));
    lblPicFrmSetName->move(ui::twipsToPixels(50), ui::twipsToPixels(50));
    lblPicFrmSetName->adjustSize();
    lblPicFrmSetName->show();
    lblPicFrmName->setText(vb::toQString("Frame Name:        " + pe::keyField(key, 4)));
    lblPicFrmName->move(ui::twipsToPixels(50), lblPicFrmSetName->y() + lblPicFrmSetName->height() + 2);
    lblPicFrmName->adjustSize();
    lblPicFrmName->show();
    QImage image(picFramePreview->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    try {
        modDbsUtils::ImagePicture picture(image);
        float scale = 0;
        const auto& draw = pe::services().drawPrinterData;
        if (draw)
            draw(PreviewData, picture, scale);
        else
            modDbsUtils::DrawPrinterData(PreviewData, picture, scale);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: cmdPreviewFrame_Click");
    }
    picFramePreview->setPixmap(QPixmap::fromImage(image));
    picFramePreview->show();
    picFramePreview->raise();
}

void frmOpenProject::picFramePreview_Click()
{
    lblPicFrmSetName->hide();
    lblPicFrmName->hide();
    clearPreview();
    picFramePreview->hide();
    vaTabPro1->show();
}
