#include "platform/ui/qt_backend.h"

#include "platform/vb/vb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include <utility>
#include <vector>

namespace ui {

namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of a message box style, left to right, with their answers.
std::vector<ButtonAnswer> buttonsOf(int style)
{
    switch (style & 7) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Widgets need a QApplication; without one (a headless run) the boxes decline.
bool haveWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}   // namespace

int QtBackend::msgBox(const std::string& prompt, int buttons, const std::string& title)
{
    if (!haveWidgets()) return declineAnswer(buttons);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(vb::toQString(title));
    box.setTextFormat(Qt::PlainText);   // a prompt is text, never markup
    box.setText(vb::toQString(prompt));
    box.setIcon(iconOf(buttons));

    const std::vector<ButtonAnswer> set = buttonsOf(buttons);
    QMessageBox::StandardButtons standard;
    for (const ButtonAnswer& b : set) standard |= b.button;
    box.setStandardButtons(standard);
    for (const ButtonAnswer& b : set) {
        if (b.answer == defaultAnswer(buttons)) box.setDefaultButton(b.button);
        if (b.answer == vbCancel) box.setEscapeButton(b.button);
    }
    if (set.size() == 1) box.setEscapeButton(set.front().button);

    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonAnswer& b : set)
        if (b.button == clicked) return b.answer;
    // Closed without a button.
    return declineAnswer(buttons);
}

std::string QtBackend::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    if (!haveWidgets()) return {};
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(vb::toQString(title));
    dialog.setLabelText(vb::toQString(prompt));
    dialog.setTextValue(vb::toQString(defaultText));
    if (dialog.exec() != QDialog::Accepted) return {};
    return vb::fromQString(dialog.textValue());
}

void QtBackend::pumpEvents()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
QSize screenPixels()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    return {1024, 768};
}
}   // namespace

int QtBackend::screenWidthTwips()
{
    return pixelsToTwips(screenPixels().width());
}
int QtBackend::screenHeightTwips()
{
    return pixelsToTwips(screenPixels().height());
}

void installQtBackend()
{
    setBackend(std::make_shared<QtBackend>());
}

}   // namespace ui
