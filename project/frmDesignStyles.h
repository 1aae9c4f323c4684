// The design-style list's logic: the design styles of frames in list order.
#pragma once

#include <vector>

namespace project {

// The design styles of frames, as the design-style list shows them.
class frmDesignStyles {
public:
    struct Style {
        const char* code;          // row key ("FLD1" ...)
        const char* description;   // row text
    };
    static const std::vector<Style>& Styles();
};

}   // namespace project
