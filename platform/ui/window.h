// The base of the program's single-instance windows: one instance at a time,
// registered under its name among the loaded windows (ui::isFormLoaded) while
// it is loaded, instance(), Show() as a child window of the main window (or on
// its own without one), and unloading when it closes or is destroyed.
//
//     class frmSubmittal : public ui::Window<frmSubmittal> {
//         Q_OBJECT
//         friend class ui::Window<frmSubmittal>;   // Show() creates it
//         frmSubmittal();                          // : Window("frmSubmittal")
//     };
//
// A window with a close handler of its own calls Window::closeEvent from it.
#pragma once

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>
#include <QWidget>

namespace ui {

template <class Derived, class Base = QWidget>
class Window : public Base {
public:
    // The loaded instance, or nullptr.
    static Derived* instance() { return static_cast<Derived*>(s_instance); }

    // The loaded instance, created first when there is none.
    static Derived* Load()
    {
        if (!s_instance) new Derived();
        return instance();
    }

    // Loads the window (as a child window of the main window when there is
    // one) and shows it.
    static Derived* Show()
    {
        if (!s_instance) {
            auto* w = new Derived();
            if (!mainWindowLink::addChild(w)) w->show();
        }
        if (QWidget* frame = s_instance->parentWidget()) frame->show();
        s_instance->show();
        return instance();
    }

    ~Window() override { unload(); }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

protected:
    // name: the window's name in the loaded-window registry and its object
    // name.  The window is deleted when it closes.
    explicit Window(const char* name, QWidget* parent = nullptr) : Base(parent), m_name(name)
    {
        this->setObjectName(name);
        this->setAttribute(Qt::WA_DeleteOnClose);
        // Kept as the base: the derived part is not built yet here.
        s_instance = this;
        registerWindow(m_name, this);
    }

    void closeEvent(QCloseEvent* e) override
    {
        unload();
        e->accept();
    }

    // Leaves the registry (at once, not in the deferred deletion) so that a
    // wait on the window ends while the close handler still runs.
    void unload()
    {
        if (s_instance != this) return;
        unregisterWindow(m_name, this);
        s_instance = nullptr;
    }

private:
    inline static Window* s_instance = nullptr;
    const char* m_name;
};

}   // namespace ui
