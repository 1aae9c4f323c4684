#include "app/frmStartUp_ui.h"

#include "app/frmMain.h"
#include "app/frmMain_ui.h"
#include "app/frmStartUp.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

frmStartUp::frmStartUp() : Form("frmStartUp")
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->move(0, 0);
    VersionNumber = new QLabel(this);
    VersionNumber->setObjectName("VersionNumber");
    VersionNumber->hide();
}

void frmStartUp::closeEvent(QCloseEvent* e)
{
    // Unloaded: it no longer counts among the loaded windows.
    unload();
    e->accept();
}

void frmStartUp::Load()
{
    VersionNumber->hide();
    const std::string folder = files::dataDir();
    // A missing or unreadable splash picture leaves the window without one.
    const QPixmap splash(vb::toQString(files::resolve("dezavirozi2.bmp", folder)));
    if (!splash.isNull()) {
        Image1->setPixmap(splash);
        Image1->resize(splash.size());
        resize(splash.size());
    } else {
        resize(ui::twipsToPixels(6000), ui::twipsToPixels(3000));
    }
    ui::pumpEvents();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move((r.width() - width()) / 2, (r.height() - height()) / 2);
    }
    ui::pumpEvents();
    frmStartUpLogic::SetUpOptimiserBuffer();
    frmStartUpLogic::PrepareDataFolder(folder);
    frmStartUpLogic::ReadEdition();
}

frmMain* frmStartUp::FirstActivation(int waitMs)
{
    VersionNumber->hide();
    VersionNumber->setText(QString::fromStdString("Version:  " + frmMainLogic::VersionText()));
    frmStartUpLogic::ResetUnitState();
    frmStartUpLogic::CreateProjectsFolder(files::dataDir());
    if (NotFirstTime) return nullptr;
    NotFirstTime = true;
    setCursor(Qt::WaitCursor);
    ui::pumpEvents();
    if (waitMs > 0) {
        // The splash shows for the wait while events run; the thread sleeps
        // in the event loop instead of spinning.
        QEventLoop wait;
        QTimer::singleShot(waitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    auto* main = new frmMain();
    const bool loaded = main->Load();
    if (loaded) main->showMaximized();
    ui::pumpEvents();
    close();
    if (!loaded || gbl::RestartRequired) {
        main->Unload();
        main->deleteLater();
        return nullptr;
    }
    return main;
}
