#include "project/frmOrderGenInfo_ui.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/projectDates.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <cmath>

namespace {

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

QDate dateOf(double day)
{
    if (!std::isfinite(day)) return QDate::currentDate();
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(day)));
}

double dayOf(const QDate& d)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

}   // namespace

frmOrderGenInfo::frmOrderGenInfo(QWidget* parent) : Window("frmOrderGenInfo", parent), m_logic(this)
{
    setWindowTitle("General Project Information");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(px(12375), px(7095));

    auto* general = new QGroupBox("General Information:", this);
    general->setObjectName("fGeneral");
    general->setGeometry(px(240), px(240), px(11900), px(2655));
    auto* soldTo = new QGroupBox("Sold To:", this);
    soldTo->setObjectName("fSoldTo");
    soldTo->setGeometry(px(240), px(3120), px(5780), px(2650));
    auto* shipTo = new QGroupBox("Ship To:", this);
    shipTo->setObjectName("fShipTo");
    shipTo->setGeometry(px(6360), px(3120), px(5780), px(2650));

    auto label = [](QWidget* box, const char* text, int right, int y) {
        auto* l = new QLabel(text, box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(px(right - 1900), px(y), px(1840), px(285));
    };
    auto text = [&](QWidget* box, int index, int x, int y, int width, int maxLength) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QString("text1_%1").arg(index));
        e->setGeometry(px(x), px(y), px(width), px(285));
        if (maxLength > 0) e->setMaxLength(maxLength);
        text1[static_cast<std::size_t>(index)] = e;
        return e;
    };
    auto combo = [&](QWidget* box, const QString& name, int x, int y, int width) {
        auto* c = new QComboBox(box);
        c->setObjectName(name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(px(x), px(y), px(width), px(315));
        c->lineEdit()->setMaxLength(255);
        return c;
    };
    auto date = [&](QWidget* box, const char* name, int x, int y) {
        auto* d = new QDateEdit(box);
        d->setObjectName(name);
        d->setCalendarPopup(true);
        d->setDisplayFormat("M/d/yyyy");
        d->setGeometry(px(x), px(y), px(1800), px(285));
        return d;
    };

    // General information: left and right columns.
    label(general, "Project Name:", 2160, 360);
    text(general, 0, 2160, 360, 3400, 50);
    label(general, "Project Description:", 2160, 720);
    text(general, 20, 2160, 720, 3400, 255);
    label(general, "Addendas:", 2160, 1080);
    text(general, 18, 2160, 1080, 3400, 50);
    label(general, "Date Of Plans:", 2160, 1800);
    DTPickQuote = date(general, "DTPickQuote", 2160, 1800);
    label(general, "Bid Date:", 2160, 2160);
    DTPickStart = date(general, "DTPickStart", 2160, 2160);
    label(general, "Project Location:", 7680, 360);
    text(general, 25, 7680, 360, 4000, 50);
    label(general, "City:", 7680, 720);
    text(general, 24, 7680, 720, 4000, 50);
    label(general, "State:", 7680, 1080);
    text(general, 19, 7680, 1080, 700, 50);
    auto* zipLabel = new QLabel("Zip:", general);
    zipLabel->setGeometry(px(8900), px(1080), px(540), px(285));
    text(general, 23, 9480, 1080, 1500, 50);
    label(general, "Architect:", 7680, 1800);
    cboArchitectName = combo(general, "cboArchitectName_0", 7680, 1800, 4000);
    label(general, "Remarks:", 7680, 2160);
    text(general, 17, 7680, 2160, 4000, 0);

    // Sold to and ship to.
    const char* rows[] = {"Name:", "Address 1:", "Address 2:", "City:", "State:"};
    const int ys[] = {360, 720, 1080, 1440, 1800};
    for (int i = 0; i < 5; ++i) {
        label(soldTo, rows[i], 1560, ys[i]);
        label(shipTo, rows[i], 1560, ys[i]);
    }
    cboCustomerName[0] = combo(soldTo, "cboCustomerName_0", 1560, 360, 4000);
    text(soldTo, 10, 1560, 720, 4000, 255);
    text(soldTo, 11, 1560, 1080, 4000, 255);
    text(soldTo, 12, 1560, 1440, 4000, 255);
    text(soldTo, 14, 1560, 1800, 700, 255);
    auto* soldZip = new QLabel("Zip:", soldTo);
    soldZip->setGeometry(px(2800), px(1800), px(540), px(285));
    text(soldTo, 13, 3360, 1800, 2200, 255);
    text(shipTo, 4, 1560, 360, 4000, 100);
    text(shipTo, 5, 1560, 720, 4000, 100);
    text(shipTo, 6, 1560, 1080, 4000, 100);
    text(shipTo, 7, 1560, 1440, 4000, 50);
    text(shipTo, 8, 1560, 1800, 700, 50);
    auto* shipZip = new QLabel("Zip:", shipTo);
    shipZip->setGeometry(px(2800), px(1800), px(540), px(285));
    text(shipTo, 9, 3360, 1800, 2200, 50);

    // Values carried without being shown.
    for (int i : {1, 2, 3, 15, 16}) text(this, i, 0, 0, 10, 255)->setVisible(false);
    cboCustomerName[1] = combo(shipTo, "cboCustomerName_1", 0, 0, 10);
    cboCustomerName[1]->setVisible(false);
    cboTerms = combo(this, "cboTerms", 0, 0, 10);
    cboTerms->setVisible(false);
    cboRoute = combo(this, "cboRoute", 0, 0, 10);
    cboRoute->setVisible(false);
    DTPickRequired = date(this, "DTPickRequired", 0, 0);
    DTPickRequired->setVisible(false);
    Option1[0] = new QRadioButton("Quote", this);
    Option1[0]->setObjectName("Option1_0");
    Option1[0]->setChecked(true);
    Option1[0]->setVisible(false);
    Option1[1] = new QRadioButton("Order", this);
    Option1[1]->setObjectName("Option1_1");
    Option1[1]->setVisible(false);

    auto button = [&](QPushButton*& b, const char* name, const char* caption, int x, int width) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(px(x), px(6240), px(width), px(370));
        b->setAutoDefault(false);
    };
    button(cmdQuickQuote, "cmdQuickQuote", "Quick Quote", 7920, 1570);
    button(cmdOK, "cmdOK", "OK", 9600, 1210);
    button(cmdCancel, "cmdCancel", "Cancel", 10920, 1210);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setGeometry(0, px(7095) - 22, px(12375), 22);
    StatusBar1->setSizeGripEnabled(false);

    tabOrder = {text1[0],  text1[20], text1[18], DTPickQuote,      DTPickStart, text1[25],
                text1[24], text1[19], text1[23], cboArchitectName, text1[17],   cboCustomerName[0],
                text1[10], text1[11], text1[12], text1[14],        text1[13],   text1[4],
                text1[5],  text1[6],  text1[7],  text1[8],         text1[9],    cmdOK};
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    for (QWidget* w : tabOrder) w->installEventFilter(this);
    for (QComboBox* c : {cboArchitectName, cboCustomerName[0]}) c->lineEdit()->installEventFilter(this);
    for (QLineEdit* e : text1)
        if (e) e->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        toLogic();
        m_logic.cmdOK_Click();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        toLogic();
        m_logic.cmdCancel_Click();
    });
    connect(cmdQuickQuote, &QPushButton::clicked, this, [this] {
        toLogic();
        m_logic.cmdQuickQuote_Click();
    });
    connect(cboCustomerName[0], QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (m_syncing) return;
        toLogic();
        m_logic.cboCustomerName_Click();
    });
    connect(cboArchitectName, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (m_syncing) return;
        toLogic();
        m_logic.cboArchitectName_Click();
    });
}

frmOrderGenInfo::~frmOrderGenInfo()
{
    m_logic.setView(nullptr);
}

void frmOrderGenInfo::Form_Load()
{
    m_logic.Form_Load();
}

void frmOrderGenInfo::ShowModal(QWidget* parent)
{
    auto* dlg = new frmOrderGenInfo(parent ? parent->window() : nullptr);
    dlg->setAttribute(Qt::WA_DeleteOnClose, false);
    dlg->Form_Load();
    if (dlg->m_logic.unloaded) {
        delete dlg;
        return;
    }
    QEventLoop loop;
    dlg->m_loop = &loop;
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
    // The window keeps this loop while it is hidden for a catalog screen; it
    // ends when the window is unloaded (by its OK, Cancel or close box).
    if (!dlg->m_done) loop.exec();
    dlg->m_loop = nullptr;
    dlg->hide();
    dlg->deleteLater();
}

void frmOrderGenInfo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (text1[0]->isVisible() && text1[0]->isEnabled()) text1[0]->setFocus();
}

void frmOrderGenInfo::toLogic()
{
    if (m_syncing) return;
    for (int i = 0; i < project::frmOrderGenInfo::TextCount; ++i)
        if (text1[static_cast<std::size_t>(i)])
            m_logic.text1[static_cast<std::size_t>(i)] = vb::fromQString(text1[static_cast<std::size_t>(i)]->text());
    m_logic.cboCustomerName[0] = vb::fromQString(cboCustomerName[0]->currentText());
    m_logic.cboCustomerName[1] = vb::fromQString(cboCustomerName[1]->currentText());
    m_logic.cboArchitectName = vb::fromQString(cboArchitectName->currentText());
    m_logic.cboTerms = vb::fromQString(cboTerms->currentText());
    m_logic.DTPickQuote = dayOf(DTPickQuote->date());
    m_logic.DTPickStart = dayOf(DTPickStart->date());
    // The hidden date keeps its time of day.
    if (std::floor(m_logic.DTPickRequired) != dayOf(DTPickRequired->date()))
        m_logic.DTPickRequired = dayOf(DTPickRequired->date());
    m_logic.orderChosen = Option1[1]->isChecked();
}

void frmOrderGenInfo::fieldsChanged()
{
    m_syncing = true;
    for (int i = 0; i < project::frmOrderGenInfo::TextCount; ++i)
        if (QLineEdit* e = text1[static_cast<std::size_t>(i)])
            e->setText(vb::toQString(m_logic.text1[static_cast<std::size_t>(i)]));
    for (int b = 0; b < 2; ++b) {
        QComboBox* c = cboCustomerName[static_cast<std::size_t>(b)];
        c->clear();
        for (const auto& n : m_logic.customerList) c->addItem(vb::toQString(n));
        c->setEditText(vb::toQString(m_logic.cboCustomerName[static_cast<std::size_t>(b)]));
    }
    cboArchitectName->clear();
    for (const auto& n : m_logic.architectList) cboArchitectName->addItem(vb::toQString(n));
    cboArchitectName->setEditText(vb::toQString(m_logic.cboArchitectName));
    cboTerms->setEditText(vb::toQString(m_logic.cboTerms));
    DTPickQuote->setDate(dateOf(m_logic.DTPickQuote));
    DTPickStart->setDate(dateOf(m_logic.DTPickStart));
    DTPickRequired->setDate(dateOf(m_logic.DTPickRequired));
    text1[0]->setEnabled(m_logic.nameEnabled);
    cmdQuickQuote->setVisible(m_logic.quickQuoteVisible);
    StatusBar1->showMessage(vb::toQString(m_logic.statusText));
    m_syncing = false;
}

void frmOrderGenInfo::focusControl(const std::string& name)
{
    if (auto* w = findChild<QWidget*>(QString::fromStdString(name))) w->setFocus();
}

void frmOrderGenInfo::hideWindow()
{
    hide();
}
void frmOrderGenInfo::showWindow()
{
    show();
}
void frmOrderGenInfo::setWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void frmOrderGenInfo::unloadWindow()
{
    m_done = true;
    unload();
    hide();
    if (m_loop) m_loop->quit();
}

void frmOrderGenInfo::closeEvent(QCloseEvent* e)
{
    if (!m_done) {
        m_logic.Form_Unload();
        unloadWindow();
    }
    e->accept();
}

void frmOrderGenInfo::keyPressEvent(QKeyEvent* e)
{
    // Escape is not Cancel here; the window ends by its buttons or close box.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void frmOrderGenInfo::moveFocusFrom(QWidget* w)
{
    if (w == DTPickQuote) return DTPickStart->setFocus();
    if (w == DTPickStart) return cboCustomerName[0]->setFocus();
    auto it = std::find(tabOrder.begin(), tabOrder.end(), w);
    if (it == tabOrder.end()) return;
    for (++it; it != tabOrder.end(); ++it) {
        QWidget* next = *it;
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool frmOrderGenInfo::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = qobject_cast<QWidget*>(watched);
    // A combo's line edit stands for its combo.
    if (auto* c = w ? qobject_cast<QComboBox*>(w->parentWidget()) : nullptr; c && w == c->lineEdit()) w = c;
    if (event->type() == QEvent::FocusIn) {
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::FocusOut && !m_syncing) {
        auto* fe = static_cast<QFocusEvent*>(event);
        if (fe->reason() == Qt::PopupFocusReason || m_done) return false;
        if (w == cboCustomerName[0] && watched == cboCustomerName[0]->lineEdit()) {
            toLogic();
            m_logic.cboCustomerName_LostFocus();
        } else if (w == cboArchitectName && watched == cboArchitectName->lineEdit()) {
            toLogic();
            m_logic.cboArchitectName_LostFocus();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        toLogic();
        if (cmdOK->isVisible() && cmdOK->isEnabled()) cmdOK->setFocus();
        m_logic.CtrlEnter();
        return true;
    }
    if (k->key() == Qt::Key_F2 && (w == cboCustomerName[0] || w == cboArchitectName)) {
        toLogic();
        if (w == cboCustomerName[0])
            m_logic.cboCustomerName_KeyDown(113);
        else
            m_logic.cboArchitectName_KeyDown(113);
        return true;
    }
    if (enter && w != cmdOK) {
        moveFocusFrom(w);
        return true;
    }
    return false;
}
