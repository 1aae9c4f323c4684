#include "common/frmBrowser.h"

#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
int tw(int twips)
{
    return ui::twipsToPixels(twips);
}

void centre(QWidget* w)
{
    if (QScreen* s = QGuiApplication::primaryScreen()) w->move(s->availableGeometry().center() - w->rect().center());
}
}   // namespace

frmBrowser::frmBrowser() : Window("frmBrowser")
{
    setWindowTitle("FNLX+ Browser");
    resize(tw(11205), tw(8820));
    SSPanBrwsr = new QFrame(this);
    SSPanBrwsr->setObjectName("SSPanBrwsr");
    SSPanBrwsr->setFrameShape(QFrame::Panel);
    SSPanBrwsr->setGeometry(0, 0, tw(11175), tw(8775));
    WebBrs = new QTextBrowser(SSPanBrwsr);
    WebBrs->setObjectName("WebBrs");
    WebBrs->setOpenExternalLinks(true);
    WebBrs->setGeometry(tw(120), tw(120), tw(10935), tw(8535));
    timPageSwitch = new QTimer(this);
    timPageSwitch->setObjectName("timPageSwitch");
    timPageSwitch->setInterval(700);
    timPageSwitch->setSingleShot(true);
    connect(timPageSwitch, &QTimer::timeout, this, [this] { timPageSwitch_Timer(); });
    centre(this);
}

frmBrowser::~frmBrowser() = default;

std::string& frmBrowser::LastExternalDocument()
{
    static std::string last;
    return last;
}

bool frmBrowser::ShowsInWindow(const std::string& path)
{
    const QString suffix = QFileInfo(vb::toQString(path)).suffix().toLower();
    return suffix == "htm" || suffix == "html" || suffix == "txt";
}

void frmBrowser::OpenExternally(const std::string& path)
{
    LastExternalDocument() = path;
    QDesktopServices::openUrl(QUrl::fromLocalFile(vb::toQString(path)));
}

void frmBrowser::Navigate(const std::string& path)
{
    if (ShowsInWindow(path))
        WebBrs->setSource(QUrl::fromLocalFile(vb::toQString(path)));
    else
        OpenExternally(path);
    DocComplete = true;
}

frmBrowser::Sizes frmBrowser::SizesFor(int outerWidth, int outerHeight)
{
    return {outerWidth - 22, outerHeight - 43, outerWidth - 6, outerHeight - 27};
}

int frmBrowser::PageDownsFor(std::int32_t pageNum)
{
    return pageNum > 1 ? pageNum - 1 : 0;
}

void frmBrowser::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (isMinimized()) return;
    const QRect outer = frameGeometry();
    const Sizes s = SizesFor(outer.width(), outer.height());
    SSPanBrwsr->resize(std::max(0, s.panelW), std::max(0, s.panelH));
    WebBrs->resize(std::max(0, s.browserW), std::max(0, s.browserH));
}

void frmBrowser::timPageSwitch_Timer()
{
    timPageSwitch->stop();
    // Home, then one page down per page before the wanted one.
    QScrollBar* bar = WebBrs->verticalScrollBar();
    bar->setValue(bar->minimum());
    for (int i = 0; i < PageDownsFor(PageNum); ++i) bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QGuiApplication::restoreOverrideCursor();
}

HelpWindow::HelpWindow() : Window("HelpWindow")
{
    setWindowTitle("eQUARRO Help");
    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    browser->setObjectName("browser");
    layout->addWidget(browser);
    resize(640, 520);
}

void HelpWindow::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the help, as it closes the other small windows.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpWindow::ShowPage(const std::string& path)
{
    HelpWindow* w = Load();
    w->page = path;
    if (files::exists(path))
        w->browser->setSource(QUrl::fromLocalFile(vb::toQString(path)));
    else
        w->browser->setPlainText("No help page is available for this topic.");
    w->show();
    w->raise();
}

void HelpWindow::CloseAll()
{
    if (HelpWindow* w = instance()) {
        w->unload();
        w->hide();
        w->deleteLater();
    }
}

FrmContact::FrmContact() : Window("FrmContact")
{
    setWindowTitle("Contact Info");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(tw(4680), tw(6960));
    setStyleSheet("FrmContact { background: white; }");
    auto* banner = new QLabel(this);
    banner->setObjectName("Image1");
    banner->setScaledContents(true);
    banner->setGeometry(0, tw(120), tw(4680), tw(960));
    banner->setPixmap(QPixmap(vb::toQString(files::resolve("FNLXMENUBAR.jpg", files::dataDir()))));
    auto* second = new QLabel(this);
    second->setObjectName("Image2");
    second->setScaledContents(true);
    second->setGeometry(tw(120), tw(4560), tw(4560), tw(780));
    second->setPixmap(QPixmap(vb::toQString(files::resolve("EQuarrSplash.jpg", files::dataDir()))));
    QFont f("Arial");
    f.setPointSizeF(9.75);
    f.setBold(true);
    auto text = [&](const char* name, int top, int w, int h, const char* body) {
        auto* t = new QTextEdit(this);
        t->setObjectName(name);
        t->setFrameShape(QFrame::NoFrame);
        t->setReadOnly(true);
        t->setFont(f);
        t->setGeometry(tw(120), tw(top), tw(w), tw(h));
        t->setPlainText(body);
    };
    text("Text1", 1200, 4335, 3135,
         "Technical Support\n\nFenlorix+ Support Team\nMonday to Friday, 8:00 to 17:00 Eastern\n\n"
         "support@fenlorix.example\n");
    text("Text2", 5520, 4455, 1935, "Product Specialist\n\nsales@fenlorix.example\n");
    centre(this);
}
