#include "project/selectDialog_ui.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace selectDialog {

namespace {

QRect twips(int left, int top, int width, int height)
{
    return QRect(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(height));
}

// Enter in the combo's text: OK when it names something, and nothing else.
class EnterRunsOk : public QObject {
public:
    EnterRunsOk(QComboBox* combo, std::function<void()> onOk) : QObject(combo), m_combo(combo), m_onOk(std::move(onOk))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (!m_combo->currentText().isEmpty()) m_onOk();
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QComboBox* m_combo;
    std::function<void()> m_onOk;
};

}   // namespace

void build(QDialog* dialog, const Controls& c, const Names& names, const QString& prompt, std::function<void()> onOk,
           std::function<void()> onBrowse)
{
    c.combo = new QComboBox(dialog);
    c.combo->setObjectName(names.combo);
    c.combo->setEditable(true);
    c.combo->setInsertPolicy(QComboBox::NoInsert);
    c.combo->setGeometry(twips(120, 120, 3600, 360));
    // Choosing an entry of the list is the double click of the list.
    QComboBox* combo = c.combo;
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), dialog, [combo, onOk](int) {
        if (!combo->currentText().isEmpty()) onOk();
    });
    combo->lineEdit()->installEventFilter(new EnterRunsOk(combo, onOk));

    c.files = new QListWidget(dialog);
    c.files->setObjectName(names.files);
    c.files->hide();

    c.ok = new QPushButton("&OK", dialog);
    c.ok->setObjectName(names.ok);
    c.ok->setGeometry(twips(3900, 120, 1335, 420));
    QObject::connect(c.ok, &QPushButton::clicked, dialog, [onOk] { onOk(); });

    c.browse = new QPushButton("&Browse", dialog);
    c.browse->setObjectName("SScmdBrowse");
    c.browse->setGeometry(twips(3900, 660, 1335, 420));
    QObject::connect(c.browse, &QPushButton::clicked, dialog, [onBrowse] { onBrowse(); });

    c.prompt = new QLabel(prompt, dialog);
    c.prompt->setObjectName("lblPrompt");
    c.prompt->setWordWrap(true);
    c.prompt->setGeometry(twips(120, 1800, 5115, 600));
}

std::string openDatabaseFile(QWidget* parent, const std::string& folder)
{
    return vb::fromQString(
        QFileDialog::getOpenFileName(parent, QString(), vb::toQString(folder), "Catalog Files (*.mdb)"));
}

}   // namespace selectDialog
