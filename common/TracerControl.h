// The invisible tracer control that windows tell of their activation and
// closing.  It keeps what it was told; nothing reads it beyond diagnostics.
#pragma once

#include <QString>

#include <cstdint>

class TracerControl {
public:
    // Every activation: the window's tag.
    void setTag(const QString& tag) { m_tag = tag; }
    // The first activation of the window.
    void firstActivation() { ++m_firstActivations; }
    // What a window's activation tells: its tag every time, and its first
    // activation while its "not first time" flag is still false (the flag
    // then becomes true: True of the window's own type, -1 for a number).
    template <class Flag>
    void activated(const QString& tag, Flag& notFirstTime)
    {
        setTag(tag);
        if (notFirstTime) return;
        notFirstTime = static_cast<Flag>(-1);
        firstActivation();
    }
    // The window unloads: its handle.
    void closing(std::uintptr_t handle)
    {
        m_closedHandle = handle;
        ++m_closings;
    }

    const QString& tag() const { return m_tag; }
    int firstActivations() const { return m_firstActivations; }
    int closings() const { return m_closings; }
    std::uintptr_t closedHandle() const { return m_closedHandle; }

private:
    QString m_tag;
    int m_firstActivations = 0;
    int m_closings = 0;
    std::uintptr_t m_closedHandle = 0;
};
