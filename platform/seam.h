// The one way a lower module reaches a higher one.  The lower module declares
// a Services struct (or an abstract interface) and one accessor in its own
// header, <module>_services.h:
//
//     namespace FLDATUTILS { struct Services { std::function<...> X; }; Services& services(); }
//
// The higher folder fills it in its one registration function
// (<folder>::registerServices()); app::wireServices() calls every folder's
// registration, for the program and for tests.  A lower module calls a lower
// one directly, never through a service.
//
// seam::Guard replaces a service (or any program-wide value) for a scope and
// restores the previous value when the scope ends, also when it ends with an
// exception: tests use it, and so does code that swaps a service for a while.
#pragma once

#include <utility>

namespace seam {

template <class T>
class Guard {
public:
    // Saves the current value; the scope may change it freely.
    explicit Guard(T& slot) : m_slot(slot), m_saved(slot) {}
    // Saves the current value and puts the replacement in its place.
    Guard(T& slot, T replacement) : m_slot(slot), m_saved(std::exchange(slot, std::move(replacement))) {}
    ~Guard() { m_slot = std::move(m_saved); }

    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    T& m_slot;
    T m_saved;
};

}   // namespace seam
