// The program-wide state a test may leave behind, reset in one place: the
// public variables (gbl::resetState), the open work files, the error report,
// and the ui seams back to their defaults.  ProgramStateTest resets before and
// after each case (in TearDown, so a failing case cannot leak its state).
#pragma once

#include "common/NEW_UTILS.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

namespace testsupport {

inline void resetProgramState()
{
    NEW_UTILS::closeAllFiles();
    gbl::resetState();
    modGblProcs::SetErrorReportText({});
    ui::setBackend(nullptr);
    ui::setProgress(nullptr);
}

class ProgramStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }
};

}   // namespace testsupport
