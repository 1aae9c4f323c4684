#include "project/frmInfill.h"

namespace project {

const std::vector<frmInfill::Node>& frmInfill::Nodes()
{
    static const std::vector<Node> nodes = {
        {"Infill", "", "INFILL"},           {"Tempered", "Infill", "TEMPERED"}, {"Annealed", "Infill", "ANEALED"},
        {"Spandrel", "Infill", "SPANDREL"}, {"Panel", "Infill", "PANEL"},       {"Other", "Infill", "OTHER"},
    };
    return nodes;
}

bool frmInfill::tvwInfill_DblClick(const std::string& selectedKey)
{
    if (selectedKey == "Infill" || selectedKey.empty()) {
        m_Infill = "Cancel";
        return false;
    }
    m_Infill = selectedKey;
    return true;
}

}   // namespace project
