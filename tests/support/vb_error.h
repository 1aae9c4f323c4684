// The error number a call raises, for tests of routines that report faults
// the way the system's own code does (vb::Error).
#pragma once

#include "platform/vb/vb.h"

#include <functional>

namespace testsupport {

// The number of the vb::Error f raises; 0 when it returns normally.
inline int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}   // namespace testsupport
