#include "project/frmDesignStyles.h"

namespace project {

const std::vector<frmDesignStyles::Style>& frmDesignStyles::Styles()
{
    static const std::vector<Style> styles = {
        {"FLD1", "Verticals penetrate top and bottom."},
        {"FLD2", "Verticals do not penetrate top and bottom"},
        {"FLD3", "Verticals penetrate bottom only."},
        {"FLD4", "Verticals penetrate top only"},
        {"FLD5", "Verticals penetrate at left and right jambs only."},
        {"FLD6", "Verticals penetrate at left and right jambs at bottom only."},
        {"FLD7", "Verticals penetrate at left and right jambs at top only."},
        {"FLD8", "Left and right jambs do not penetrate at top and bottom."},
        {"FLD9", "Left and right jambs do not penetrate at bottom."},
        {"FLD10", "Left and right jambs do not penetrate at top."},
        {"FLD11", "Interior verticals penetrate at bottom only."},
        {"FLD12", "Interior verticals penetrate at top only."},
        {"FLD13", "Interior horizontals do not penetrate at verticals."},
        {"FLD14", "Horizontals penetrate interior verticals only."},
        {"FLD15", "Only head penetrates at left and right jambs."},
        {"FLD16", "Only sill penetrates at left and right jambs."},
        {"FLD17", "Horizontals penetrate all verticals."},
        {"FLD18", "Only interior horizontals penetrate verticals."},
        {"FLD19", "Sill does not penetrate at left and right jambs."},
        {"FLD20", "Head does not penetrate at left and right jambs."},
        {"FLD21", "Horizontals penetrate interior verticals except expansion mullions."},
        {"FLD22", "Horizontals penetrate all verticals except expansion mullions."},
        {"FLD23", "Interior horizontals penetrate all verticals except expansion mullions."},
        {"FLD24", "Head penetrates all verticals except expansion mullions."},
        {"FLD25", "Sill penetrates all verticals except expansion mullion."},
        {"FLD26", "Sill penetrates interior verticals except expansion mullion."},
        {"FLD27", "Head penetrates interior verticals except expansion mullion."},
    };
    return styles;
}

}   // namespace project
