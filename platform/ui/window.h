// The bases of the program's windows.
//
// ui::Form<Base>: a window that counts among the loaded windows
// (ui::isFormLoaded) under its name, which is also its object name, from its
// construction until it unloads or is destroyed.  Modal dialogs that their
// caller creates and owns derive from it directly:
//
//     class frmColorSel : public ui::Form<QDialog> {
//         explicit frmColorSel(QWidget* parent) : Form("frmColorSel", parent) {}
//     };
//
// ui::Window<Derived, Base>: a single-instance window on top of that:
// instance(), Show() as a child window of the main window (or on its own
// without one), deletion when it closes, and unloading when it closes or is
// destroyed.
//
//     class frmSubmittal : public ui::Window<frmSubmittal> {
//         Q_OBJECT
//         friend class ui::Window<frmSubmittal>;   // Show() creates it
//         frmSubmittal();                          // : Window("frmSubmittal")
//     };
//
// ui::Window<Derived, Base, ui::Instances::Several>: a window of which
// several can be loaded at once; loaded() lists them in load order and
// instance() is the latest.
//
// A window with a close handler of its own calls Window::closeEvent from it,
// or unload() where it keeps the close to itself.
//
// A form that loads later than it is made (one that a property set loads,
// such as a help window's caption) passes ui::Loading::Later and calls load()
// when it loads.
#pragma once

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {

// When a form counts among the loaded windows: from its construction, or from
// its load().
enum class Loading { AtOnce, Later };

template <class Base = QWidget>
class Form : public Base {
public:
    ~Form() override { unload(); }

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

protected:
    // name: the window's name among the loaded windows and its object name.
    explicit Form(const char* name, QWidget* parent = nullptr, Loading loading = Loading::AtOnce)
        : Base(parent), m_name(name), m_loaded(loading == Loading::AtOnce)
    {
        this->setObjectName(name);
        if (m_loaded) registerWindow(m_name, this);
    }

    // A form made with Loading::Later joins the loaded windows; once loaded
    // (or unloaded) later calls do nothing.
    void load()
    {
        if (m_loaded || m_unloaded) return;
        m_loaded = true;
        registerWindow(m_name, this);
    }

    // Leaves the loaded windows at once (the object itself may go later);
    // later calls do nothing.
    void unload()
    {
        m_unloaded = true;
        if (!m_loaded) return;
        m_loaded = false;
        unregisterWindow(m_name, this);
    }

    // A dialog's row of OK and Cancel buttons on the right (object names
    // cmdOK and cmdCancel), for its layout.
    QHBoxLayout* okCancelRow(QPushButton*& ok, QPushButton*& cancel, const QString& okText = "OK",
                             const QString& cancelText = "Cancel")
    {
        auto* row = new QHBoxLayout;
        ok = new QPushButton(okText, this);
        ok->setObjectName("cmdOK");
        cancel = new QPushButton(cancelText, this);
        cancel->setObjectName("cmdCancel");
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
        return row;
    }

private:
    const char* m_name;
    bool m_loaded;
    bool m_unloaded = false;
};

enum class Instances { One, Several };

template <class Derived, class Base = QWidget, Instances N = Instances::One>
class Window : public Form<Base> {
public:
    // The loaded instance (the latest loaded one), or nullptr.
    static Derived* instance() { return s_loaded.empty() ? nullptr : static_cast<Derived*>(s_loaded.back()); }

    // The loaded instances in load order.
    static std::vector<Derived*> loaded()
    {
        std::vector<Derived*> out;
        for (Window* w : s_loaded) out.push_back(static_cast<Derived*>(w));
        return out;
    }

    // The loaded instance, created first when there is none.
    static Derived* Load()
    {
        if (s_loaded.empty()) new Derived();
        return instance();
    }

    // Loads the window (as a child window of the main window when there is
    // one) and shows it; a window of several instances loads a new one.
    static Derived* Show()
    {
        if (s_loaded.empty() || N == Instances::Several) {
            auto* w = new Derived();
            if (!mainWindowLink::addChild(w)) w->show();
        }
        Derived* w = instance();
        if (QWidget* frame = w->parentWidget()) frame->show();
        w->show();
        return w;
    }

    ~Window() override { unload(); }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

protected:
    // name: the window's name among the loaded windows and its object name.
    // The window is deleted when it closes.
    explicit Window(const char* name, QWidget* parent = nullptr) : Form<Base>(name, parent)
    {
        this->setAttribute(Qt::WA_DeleteOnClose);
        // Kept as the base: the derived part is not built yet here.
        if (N == Instances::One) s_loaded.clear();
        s_loaded.push_back(this);
    }

    void closeEvent(QCloseEvent* e) override
    {
        unload();
        e->accept();
    }

    // Leaves the loaded windows (at once, not in the deferred deletion) so
    // that a wait on the window ends while the close handler still runs.
    void unload()
    {
        s_loaded.erase(std::remove(s_loaded.begin(), s_loaded.end(), this), s_loaded.end());
        Form<Base>::unload();
    }

private:
    inline static std::vector<Window*> s_loaded;
};

}   // namespace ui
