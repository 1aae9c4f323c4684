// The Qt implementation of the ui seams (lives in the _ui library).
#pragma once

#include "platform/ui/ui.h"

namespace ui {

class QtBackend : public Backend {
public:
    int msgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    void pumpEvents() override;
    int screenWidthTwips() override;
    int screenHeightTwips() override;
};

// Installs QtBackend as the ui backend.
void installQtBackend();

}   // namespace ui
