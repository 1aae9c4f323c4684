#include "catalog/generator/PRINTFILE_ui.h"

#include "common/modGblProcs.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

QFont arial(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

}   // namespace

std::string PRINTFILE::pickNames(QWidget* owner, const std::string& list, const std::string& caption)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("frmKeyWrdSel"));
    dialog.setWindowTitle(vb::toQString(caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* names = new QListWidget(&dialog);
    names->setObjectName(QStringLiteral("TVKeyWrd"));
    layout->addWidget(new QLabel(vb::toQString(caption), &dialog));
    layout->addWidget(names);
    std::size_t start = 0;
    for (std::size_t slash = list.find('/'); slash != std::string::npos; slash = list.find('/', start)) {
        auto* item = new QListWidgetItem(vb::toQString(vb::Trim(list.substr(start, slash - start))), names);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        start = slash + 1;
    }
    std::vector<QListWidgetItem*> order;
    QObject::connect(names, &QListWidget::itemChanged, &dialog, [&order](QListWidgetItem* item) {
        std::erase(order, item);
        if (item->checkState() == Qt::Checked) order.push_back(item);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return {};
    std::string ticked;
    for (QListWidgetItem* item : order) ticked += vb::fromQString(item->text()) + "\\";
    return ticked;
}

PRINTFILE::PRINTFILE(const std::string& appFolder, QWidget* parent)
    : Window("PRINTFILE", parent),
      m_logic(
          appFolder.empty() ? files::dataDir() : appFolder,
          [this](const std::string& list, const std::string& caption) { return pickNames(this, list, caption); },
          [](const std::string& m) {
              std::string prompt = m;
              if (const std::size_t b = prompt.find('\\'); b != std::string::npos) prompt.replace(b, 1, "\r\n");
              ui::MsgBox(prompt);
          })
{
    setObjectName(QStringLiteral("PRINTFILE"));
    setWindowTitle(QStringLiteral("PRINT FILE"));
    setFixedSize(px(8520), px(5490));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    pal.setColor(QPalette::WindowText, Qt::yellow);
    setPalette(pal);
    setAutoFillBackground(true);

    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setGeometry(px(120), px(120), px(1575), px(285));
    lstFile = new QListWidget(this);
    lstFile->setObjectName(QStringLiteral("lstFile"));
    lstFile->setGeometry(px(120), px(480), px(1575), px(1455));
    lstDrv = new QComboBox(this);
    lstDrv->setObjectName(QStringLiteral("lstDrv"));
    lstDrv->setGeometry(px(1800), px(120), px(2535), px(315));
    lstDrv->addItem(QDir::rootPath());
    lstDir = new QListWidget(this);
    lstDir->setObjectName(QStringLiteral("lstDir"));
    lstDir->setGeometry(px(1800), px(480), px(2535), px(1890));
    auto* types = new QLabel(QStringLiteral("Show Files of type:"), this);
    types->setObjectName(QStringLiteral("labFileTypes"));
    types->setGeometry(px(120), px(2640), px(1695), px(255));
    types->setFont(arial(8.25));
    types->setStyleSheet(QStringLiteral("color: yellow; background: darkblue;"));
    cboFileType = new QComboBox(this);
    cboFileType->setObjectName(QStringLiteral("cboFileType"));
    cboFileType->setGeometry(px(1800), px(2640), px(2535), px(315));
    cboFileType->setEditable(true);
    cboFileType->addItem(QStringLiteral("*.*"));
    cboFileType->setEditText(QStringLiteral("*.prn"));
    MERGE_DATA = new QPushButton(QStringLiteral("MERGE DATA"), this);
    MERGE_DATA->setObjectName(QStringLiteral("MERGE_DATA"));
    MERGE_DATA->setGeometry(px(4800), px(360), px(2295), px(1215));
    MERGE_DATA->setFont(arial(18));
    MERGE_DATA->setToolTip(QStringLiteral("MERGE DATA FOR OPTIMIZATION"));
    EXIT_MERGE = new QPushButton(QStringLiteral("EXIT MERGE"), this);
    EXIT_MERGE->setObjectName(QStringLiteral("EXIT_MERGE"));
    EXIT_MERGE->setGeometry(px(4800), px(2160), px(2295), px(1215));
    EXIT_MERGE->setFont(arial(18));
    EXIT_MERGE->setToolTip(QStringLiteral("Returns You Back To Windows"));
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(px(240), px(3720), px(8055), px(1335));
    Text2->setReadOnly(true);
    Text2->setFont(arial(12));
    Text2->setStyleSheet(QStringLiteral("color: yellow; background: darkblue;"));
    Text2->setPlainText(QStringLiteral(
        "Use the Mouse to select the Drive and Directory where your MERGE IS LOCATED. Once that Directory has been has "
        "been selected, a File should apear in the upper left box."));

    connect(lstDir, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showFolder(QDir(m_folder).absoluteFilePath(item->text())); });
    connect(cboFileType, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (cboFileType->findText(text) < 0) cboFileType->addItem(text);
        m_pattern = text;
        showFolder(m_folder);
    });
    connect(lstFile, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtFileName->setText(QDir(m_folder).absoluteFilePath(item->text())); });
    connect(MERGE_DATA, &QPushButton::clicked, this, [this] { MERGE_DATA_Click(); });
    connect(EXIT_MERGE, &QPushButton::clicked, this, [this] {
        hide();
        ui::MsgBox("THE PROGRAM MUST BE RESTARTED NOW");
        close();
    });

    m_pattern = QStringLiteral("*.DOC");
    showFolder(vb::toQString(appFolder.empty() ? files::dataDir() : appFolder));
    txtFileName->setText(m_folder);
}

void PRINTFILE::showFolder(const QString& folder)
{
    m_folder = QDir(folder).absolutePath();
    const QDir dir(m_folder);
    lstDir->clear();
    lstDir->addItem(QStringLiteral(".."));
    for (const QString& d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        lstDir->addItem(d);
    lstFile->clear();
    for (const QString& f : dir.entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase)) lstFile->addItem(f);
}

void PRINTFILE::MERGE_DATA_Click()
{
    try {
        m_logic.MERGE_DATA_Click(vb::fromQString(txtFileName->text()));
    } catch (const vb::Error& e) {
        // The merge stops with nothing written; the window stays for another try.
        modGblProcs::ReportError(e, "PRINTFILE: MERGE_DATA_Click");
    }
}
