#include "common/frmMultiAnswerBox.h"

#include "platform/ui/ui.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
int tw(int twips)
{
    return ui::twipsToPixels(twips);
}
}   // namespace

frmSpecMsgBox::frmSpecMsgBox(QWidget* parent) : Form("frmSpecMsgBox", parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(tw(6660), tw(1620));
    QFont f("Arial");
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName("lblCaption");
    lblCaption->setWordWrap(true);
    lblCaption->setGeometry(tw(203), tw(120), tw(6255), tw(735));
    struct B {
        int index;
        int left;
        const char* caption;
    };
    const B buttons[] = {
        {0, 143, "&Yes"}, {2, 1463, "Yes to &All"}, {1, 2783, "&No"}, {4, 4103, "No to A&ll"}, {3, 5423, "&Cancel"}};
    for (const B& b : buttons) {
        auto* p = new QPushButton(b.caption, this);
        p->setObjectName(QString("SScmd_%1").arg(b.index));
        p->setGeometry(tw(b.left), tw(1080), tw(1095), tw(375));
        p->setAutoDefault(false);
        const int i = b.index;
        connect(p, &QPushButton::clicked, this, [this, i] { SScmd_Click(i); });
        SScmd[static_cast<std::size_t>(b.index)] = p;
    }
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void frmSpecMsgBox::SScmd_Click(int index)
{
    Response = static_cast<std::int16_t>(index);
    hide();
}

void frmSpecMsgBox::closeEvent(QCloseEvent* e)
{
    // Closing while shown counts as Cancel; the caller unloads the window.
    if (isVisible()) {
        Response = 3;
        e->ignore();
        hide();
        return;
    }
    e->accept();
}

void frmSpecMsgBox::reject()
{
    Response = 3;
    hide();
}
