#include "common/frmQuickScreen.h"

#include "common/gbl.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <cmath>

namespace {

int px(double twips)
{
    return static_cast<int>(std::lround(twips / ui::TwipsPerPixel));
}
double tw(int pixels)
{
    return static_cast<double>(pixels) * ui::TwipsPerPixel;
}

constexpr double kTextHeight = 285;   // the template text box
constexpr double kStatusHeight = 380;

QFont sansSerif(bool bold)
{
    QFont f("MS Sans Serif");
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

template <class T>
T* at(const std::vector<T*>& set, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < set.size() ? set[static_cast<std::size_t>(i)] : nullptr;
}

}   // namespace

frmQuickScreen::frmQuickScreen(const std::string& caption, const std::string& spec, std::int16_t left, std::int16_t top,
                               std::int16_t showErase, QWidget* parent)
    : Form("frmQuickScreen", parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(sansSerif(true));
    setWindowTitle(vb::toQString(caption));

    const std::vector<modDbsUtils::PromptItem> items = modDbsUtils::parsePromptSpec(spec);
    m_stickMode = modDbsUtils::isStickLocationPrompt(spec);
    // Label widths are measured bold at the template label's size rounded to whole points.
    QFont measureFont("MS Sans Serif");
    measureFont.setPointSize(8);
    measureFont.setBold(true);
    const QFontMetrics metrics(measureFont);
    m_layout = modDbsUtils::layoutPrompt(
        spec, left, top, showErase,
        [&](const std::string& text) { return tw(metrics.horizontalAdvance(vb::toQString(text))); },
        ui::screenWidthTwips(), ui::screenHeightTwips());

    const std::size_t n = items.size();
    lblPrompt.assign(n + 1, nullptr);
    lblCrtlType.assign(n + 1, nullptr);
    lblMinMax.assign(n + 1, nullptr);
    lblStatus.assign(n + 1, nullptr);
    Text.assign(n + 1, nullptr);
    lst.assign(n + 1, nullptr);
    TextMin.assign(n + 1, nullptr);
    TextMax.assign(n + 1, nullptr);
    Check1.assign(1, nullptr);

    auto makeLabel = [this](const char* set, std::size_t i, const QString& text, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString("%1_%2").arg(set).arg(i));
        l->setFont(sansSerif(bold));
        l->hide();
        return l;
    };
    auto makeText = [this](std::size_t i) {
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QString("Text_%1").arg(i));
        t->setFont(sansSerif(false));
        t->setTabChangesFocus(true);
        t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        t->hide();
        t->installEventFilter(this);
        return t;
    };
    auto makeHidden = [this](const char* set, std::size_t i, const std::string& text) {
        auto* e = new QLineEdit(vb::toQString(text), this);
        e->setObjectName(QString("%1_%2").arg(set).arg(i));
        e->hide();
        return e;
    };

    // The templates (element 0 of every set), hidden.
    lblPrompt[0] = makeLabel("lblPrompt", 0, "lblPrompt", true);
    lblCrtlType[0] = makeLabel("lblCrtlType", 0, "lblCrtlType", false);
    lblMinMax[0] = makeLabel("lblMinMax", 0, "lblMinMax", false);
    lblStatus[0] = makeLabel("lblStatus", 0, "lblStatus", false);
    Text[0] = makeText(0);
    place(Text[0], 0, 0, 1215, kTextHeight);
    lst[0] = new QListWidget(this);
    lst[0]->setObjectName("lst_0");
    lst[0]->hide();
    TextMin[0] = makeHidden("TextMin", 0, "");
    TextMax[0] = makeHidden("TextMax", 0, "");
    Check1[0] = new QCheckBox("Check1", this);
    Check1[0]->setObjectName("Check1_0");
    Check1[0]->hide();
    Check1[0]->installEventFilter(this);

    for (std::size_t i = 1; i <= n; ++i) {
        const modDbsUtils::PromptItem& it = items[i - 1];
        const modDbsUtils::PromptItemLayout& r = m_layout.items[i - 1];
        lblCrtlType[i] = makeLabel("lblCrtlType", i, vb::toQString(it.kind), false);
        TextMin[i] = makeHidden("TextMin", i, it.minimum);
        TextMax[i] = makeHidden("TextMax", i, it.maximum);
        lblStatus[i] = makeLabel("lblStatus", i, vb::toQString(it.help), false);
        if (r.hasLabel) {
            lblPrompt[i] = makeLabel("lblPrompt", i, vb::toQString(it.label), true);
            lblPrompt[i]->setAlignment((r.labelRightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            lblPrompt[i]->setWordWrap(true);
            place(lblPrompt[i], r.label.left, r.label.top, r.label.width, r.label.height);
        }
        if (r.hasText) {
            Text[i] = makeText(i);
            place(Text[i], r.input.left, r.input.top, r.input.width, r.input.height > 0 ? r.input.height : kTextHeight);
            setTextOf(static_cast<int>(i), it.initial);
        }
        if (r.hasList) {
            lst[i] = new QListWidget(this);
            lst[i]->setObjectName(QString("lst_%1").arg(i));
            lst[i]->setSelectionMode(QAbstractItemView::ExtendedSelection);
            for (const std::string& e : it.entries) lst[i]->addItem(vb::toQString(e));
            place(lst[i], r.input.left, r.input.top, r.input.width, r.input.height);
            lst[i]->hide();
            lst[i]->installEventFilter(this);
        }
        if (r.hasMinMax) {
            lblMinMax[i] = makeLabel("lblMinMax", i, vb::toQString(r.minMaxCaption), true);
            place(lblMinMax[i], r.minMax.left, r.minMax.top, r.minMax.width, kTextHeight);
        }
    }

    if (m_layout.eraseBox) {
        Check1[0]->setText("Check Box to Erase Note");
        Check1[0]->setChecked(false);
        place(Check1[0], 300, m_layout.eraseBoxTop, 3375, 285);
        Check1[0]->show();
    }
    connect(Check1[0], &QCheckBox::clicked, this, [this] { Check1_Click(0); });
    if (m_layout.positionBoxes) {
        static const char* captions[] = {"BOH", "C/L", "TOH"};
        static const char* tips[] = {"BOTTOM OF HORIZONTAL", "CENTER LINE OF HORIZONTAL", "TOP OF HORIZONTAL"};
        for (int k = 1; k <= 3; ++k) {
            auto* box = new QCheckBox(captions[k - 1], this);
            box->setObjectName(QString("Check1_%1").arg(k));
            box->setToolTip(tips[k - 1]);
            static const double lefts[] = {25, 1000, 2000};
            place(box, lefts[k - 1], m_layout.positionBoxTop, 900, 285);
            box->setChecked(k == 1);
            box->installEventFilter(this);
            connect(box, &QCheckBox::clicked, this, [this, k] { Check1_Click(k); });
            box->show();
            Check1.push_back(box);
        }
    }

    cmdOK = new QPushButton("Ok", this);
    cmdOK->setObjectName("cmdOK_0");
    cmdOK->setAutoDefault(false);
    place(cmdOK, m_layout.ok.left, m_layout.ok.top, m_layout.ok.width, m_layout.ok.height);
    cmdOK->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel_0");
    cmdCancel->setAutoDefault(false);
    place(cmdCancel, m_layout.cancel.left, m_layout.cancel.top, m_layout.cancel.width, m_layout.cancel.height);
    cmdCancel->installEventFilter(this);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    txtMultiLineBar = new QPlainTextEdit(this);
    txtMultiLineBar->setObjectName("txtMultiLineBar_0");
    txtMultiLineBar->setReadOnly(true);
    txtMultiLineBar->setFocusPolicy(Qt::NoFocus);
    txtMultiLineBar->setStyleSheet("background: palette(window);");
    txtMultiLineBar->hide();
    stbMsg = new QStatusBar(this);
    stbMsg->setObjectName("stbMsg");
    stbMsg->setSizeGripEnabled(false);
    stbMsgPanel1 = new QLabel(stbMsg);
    stbMsgPanel1->setObjectName("stbMsg_Panel1");
    stbMsg->addWidget(stbMsgPanel1);

    setFixedSize(px(m_layout.width), px(m_layout.height));
    placeStatusBar();
    move(px(m_layout.left), px(m_layout.top));
}

frmQuickScreen::~frmQuickScreen() = default;

std::string frmQuickScreen::textOf(int i) const
{
    QPlainTextEdit* t = at(Text, i);
    if (!t) return {};
    // The program keeps line breaks as chr(13) chr(10).
    return vb::fromQString(t->toPlainText().replace("\n", "\r\n"));
}

void frmQuickScreen::setTextOf(int i, const std::string& text)
{
    if (QPlainTextEdit* t = at(Text, i)) t->setPlainText(vb::toQString(text).replace("\r\n", "\n"));
}

std::string frmQuickScreen::kindOf(int k) const
{
    QLabel* l = at(lblCrtlType, k);
    return l ? vb::fromQString(l->text()) : std::string();
}

int frmQuickScreen::indexOf(QObject* control) const
{
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Text[i] == control || lst[i] == control) return static_cast<int>(i);
    for (std::size_t k = 0; k < Check1.size(); ++k)
        if (Check1[k] == control) return k == 0 ? 0 : 1;   // the position boxes belong to item 1
    if (control == cmdOK || control == cmdCancel) return 0;
    return -1;
}

void frmQuickScreen::placeStatusBar()
{
    const double h = tw(height());
    place(stbMsg, 0, h - kStatusHeight, tw(width()), kStatusHeight);
}

bool frmQuickScreen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && (!NotFirstTime || m_iCalcIndex >= 1)) Form_Activate();
    return QDialog::event(e);
}

void frmQuickScreen::Form_Activate()
{
    if (!NotFirstTime) m_dBaseHeight = tw(height());   // the builder's height, once
    m_iItemCount = 0;
    for (std::size_t i = 1; i < lblPrompt.size(); ++i)
        if (lblPrompt[i]) ++m_iItemCount;
    for (std::size_t i = 1; i < Text.size(); ++i) {
        if (Text[i]) Text[i]->show();
        if (lblMinMax[i]) lblMinMax[i]->show();
        if (lblPrompt[i]) lblPrompt[i]->show();
        if (lst[i]) {
            lst[i]->show();
            if (lst[i]->count() > 0) lst[i]->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        }
    }
    cmdOK->show();
    cmdCancel->show();
    showHelpLine(1);
    setWindowIcon(QApplication::windowIcon());   // the main window's icon
    Tracer1.activated("QuickScreen", NotFirstTime);
    QApplication::restoreOverrideCursor();
    if (m_iCalcIndex >= 1 && QApplication::focusWidget()) {
        if (QPlainTextEdit* t = at(Text, m_iCalcIndex)) t->setFocus(Qt::OtherFocusReason);
    } else if (QPlainTextEdit* t = at(Text, 1)) {
        t->setFocus(Qt::OtherFocusReason);
    }
}

void frmQuickScreen::showHelpLine(int k)
{
    QLabel* status = at(lblStatus, k);
    const std::string help = status ? vb::fromQString(status->text()) : std::string();
    const std::size_t n = help.size();
    if (n <= 50) {
        txtMultiLineBar->hide();
        setFixedHeight(px(m_dBaseHeight > 0 ? m_dBaseHeight : tw(height())));
        placeStatusBar();
        stbMsg->show();
        stbMsgPanel1->setText(vb::toQString(help));
        return;
    }
    const double g = n > 150 ? 500 : (n > 100 ? 250 : 150);
    const double barTop = tw(stbMsg->y());
    stbMsg->hide();
    setFixedHeight(px(m_dBaseHeight + g));
    placeStatusBar();
    place(txtMultiLineBar, 0, barTop, tw(width()) - 110, kStatusHeight + g);
    txtMultiLineBar->setPlainText(vb::toQString(help));
    txtMultiLineBar->show();
}

bool frmQuickScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Focus coming back with the window (after a message box) is not a move of the user's.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (std::size_t k = 1; k < Text.size(); ++k)
                if (Text[k] == watched) Text_GotFocus(static_cast<int>(k));
            if (watched == cmdOK) Button_GotFocus(true);
            if (watched == cmdCancel) Button_GotFocus(false);
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (Form_KeyDown(key->key(), indexOf(watched))) return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmQuickScreen::keyPressEvent(QKeyEvent* e)
{
    // Enter and Escape never close the window by themselves.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

bool frmQuickScreen::Form_KeyDown(int key, int k)
{
    if (k < 0) return false;
    const std::string kind = kindOf(k);
    if (kind == "NOTE") return false;   // every key reaches the note's box
    const bool arrowsCount = kindOf(1) != "LISTBOX";
    switch (key) {
    case Qt::Key_Right:
        if (arrowsCount) gbl::InputStatus = 11;
        return false;
    case Qt::Key_Left:
        if (arrowsCount) gbl::InputStatus = 10;
        return false;
    case Qt::Key_Down:
        if (arrowsCount) gbl::InputStatus = 9;
        return false;
    case Qt::Key_Up:
        if (arrowsCount) gbl::InputStatus = 6;
        return false;
    case Qt::Key_End:
        gbl::InputStatus = 3;
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (k == m_iItemCount) {
            cmdOK_Click();
        } else {
            focusItem(k + 1);
        }
        return true;   // the character itself is dropped outside notes
    case Qt::Key_Escape:
        if (k > 1) {
            focusItem(k - 1);
        } else {
            cmdCancel_Click();
        }
        return true;
    case Qt::Key_C:
        m_iCalcIndex = static_cast<std::int16_t>(k);
        if (kind == "NUMBER") {
            const modDbsUtils::Services svc = modDbsUtils::effectivePromptServices();
            const double v = svc.calculator();
            if (v > 0) setTextOf(k, svc.formatLength(v, 0));
            if (cmdOK->isVisible()) cmdOK->setFocus(Qt::OtherFocusReason);
            if (QPlainTextEdit* t = at(Text, k)) t->setFocus(Qt::OtherFocusReason);
            m_iCalcIndex = 0;
            return true;
        }
        m_iCalcIndex = 0;
        return false;
    default:
        return false;
    }
}

void frmQuickScreen::focusItem(int k)
{
    if (QListWidget* l = at(lst, k)) {
        l->setFocus(Qt::OtherFocusReason);
        if (l->count() > 0) l->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    } else if (QPlainTextEdit* t = at(Text, k)) {
        t->setFocus(Qt::OtherFocusReason);
    }
}

void frmQuickScreen::Text_GotFocus(int k)
{
    showHelpLine(k);
    QLabel* status = at(lblStatus, k);
    const std::string help = status ? vb::fromQString(status->text()) : std::string();
    if (vb::UCase(help).find("MINIMUM PRICE PER UNIT") != std::string::npos) {
        ui::MsgBox("This is asking for a MINIMUM PRICE PER UNIT.  Please enter the total price for this product.",
                   ui::vbExclamation | ui::vbOKOnly, "WARNING - MINIMUM PRICE PER UNIT");
        ui::pumpEvents();
    }
    if (QPlainTextEdit* t = at(Text, k)) t->selectAll();
}

void frmQuickScreen::Button_GotFocus(bool ok)
{
    txtMultiLineBar->hide();
    stbMsg->show();
    stbMsgPanel1->setText(ok ? "Accept entries" : "Cancel operation");
}

void frmQuickScreen::cmdOK_Click()
{
    if (m_inOk) return;
    m_inOk = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_inOk};

    m_sReturnString.clear();
    std::vector<modDbsUtils::PromptEntry> entries;
    for (int i = 1; i <= m_iItemCount; ++i) {
        modDbsUtils::PromptEntry e;
        e.kind = kindOf(i);
        e.text = textOf(i);
        if (QLineEdit* m = at(TextMin, i)) e.minimum = vb::fromQString(m->text());
        if (QLineEdit* m = at(TextMax, i)) e.maximum = vb::fromQString(m->text());
        if (QListWidget* l = at(lst, i)) {
            for (int r = 0; r < l->count(); ++r) {
                e.entries.push_back(vb::fromQString(l->item(r)->text()));
                e.selected.push_back(l->item(r)->isSelected());
            }
        }
        entries.push_back(std::move(e));
    }
    const modDbsUtils::PromptOkResult r = modDbsUtils::promptOkPass(entries);
    for (int i = 1; i <= m_iItemCount; ++i) {
        const auto& e = entries[static_cast<std::size_t>(i - 1)];
        if (e.kind == "NUMBER" && at(Text, i) && e.text != textOf(i)) setTextOf(i, e.text);
    }
    if (r.failedItem == 0) {
        m_sReturnString = r.answer;
        hide();
        return;
    }
    const int f = r.failedItem;
    if (QPlainTextEdit* t = at(Text, f)) t->setFocus(Qt::OtherFocusReason);
    ui::pumpEvents();
    txtMultiLineBar->hide();
    stbMsg->show();
    stbMsgPanel1->setText(vb::toQString(modDbsUtils::rangeMessage(entries[static_cast<std::size_t>(f - 1)].minimum,
                                                                  entries[static_cast<std::size_t>(f - 1)].maximum)));
}

void frmQuickScreen::cmdCancel_Click()
{
    m_sReturnString.clear();
    hide();
}

void frmQuickScreen::Check1_Click(int k)
{
    QCheckBox* clicked = at(Check1, k);
    if (!clicked || !clicked->isEnabled() || Check1.size() <= 1 || k == 0) return;
    for (int b = 1; b <= 3; ++b) Check1[static_cast<std::size_t>(b)]->setEnabled(false);
    for (int b = 1; b <= 3; ++b)
        if (b != k) Check1[static_cast<std::size_t>(b)]->setChecked(false);
    for (int b = 1; b <= 3; ++b) Check1[static_cast<std::size_t>(b)]->setEnabled(true);
}

void frmQuickScreen::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmQuickScreen::Form_Resize()
{
    placeStatusBar();
    const double p = ui::TwipsPerPixel;
    for (std::size_t i = 0; i < lblPrompt.size(); ++i) {
        QLabel* l = lblPrompt[i];
        QPlainTextEdit* t = at(Text, static_cast<int>(i));
        const std::string kind = kindOf(static_cast<int>(i));
        if (!l || !t || (kind != "NUMBER" && kind != "DOLLAR")) continue;
        const double topTw = tw(t->y()) + (10 / p) * 20;
        const double leftTw = tw(t->x()) - tw(l->width()) - (10 / p) * 80;
        l->move(px(leftTw), px(topTw));
    }
}

void frmQuickScreen::closeEvent(QCloseEvent* e)
{
    e->ignore();
    m_closedByUser = true;
    Unload();
}

void frmQuickScreen::Unload()
{
    if (m_unloaded) return;
    Form_Unload();
    hide();
}

void frmQuickScreen::Form_Unload()
{
    m_unloaded = true;
    Tracer1.closing(static_cast<std::uintptr_t>(winId()));
    unload();
}

std::string frmQuickScreen::QuickScreenPrompt(const std::string& caption, const std::string& spec, std::int16_t left,
                                              std::int16_t top, std::int16_t showErase)
{
    auto* w = new frmQuickScreen(caption, spec, left, top, showErase, QApplication::activeWindow());
    w->setModal(true);
    w->exec();
    std::string answer;
    if (!w->closedByUser()) {
        answer = w->m_sReturnString;
        auto checked = [w](int k) {
            QCheckBox* b = at(w->Check1, k);
            return b && b->isChecked();
        };
        answer += modDbsUtils::promptMarks(w->stickMode(), checked(1), checked(2), checked(3), checked(0));
        w->Unload();
        ui::pumpEvents();
    }
    // The window's own event loop has ended, so it is not inside one of its handlers.
    delete w;
    return answer;
}

void frmQuickScreen::install()
{
    modDbsUtils::services().quickScreenPrompt = &frmQuickScreen::QuickScreenPrompt;
}
