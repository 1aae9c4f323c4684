// Running an outside program and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace modProcesses {

// Starts program with its arguments (no shell: nothing in them is
// interpreted), waits until it ends or timeoutMs passes (0 or less: the
// longest wait allowed, kLongestWaitMs) and returns True when it ended within
// that time, whatever its exit code.  waitForIdle is accepted for the callers; a
// process here is only waited for until it ends.  hidden has no effect here
// (no console windows).  A process that is still running at the end of the
// wait is killed.
bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments, int timeoutMs, bool waitForIdle,
                bool hidden, const std::string& workingFolder = {});

constexpr int kLongestWaitMs = 120000;

}   // namespace modProcesses
