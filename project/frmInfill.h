// The infill picker's logic: which kind of infill the user chose for the
// selected openings ("Cancel" when none).
#pragma once

#include <string>
#include <vector>

namespace project {

class frmInfill {
public:
    struct Node {
        const char* key;      // key and text
        const char* parent;   // "" for the root
        const char* image;
    };
    // The tree: the root "Infill" and its five kinds, in order.
    static const std::vector<Node>& Nodes();

    // Loading: nothing chosen yet.
    void Form_Load() { m_Infill = "Cancel"; }
    // A double-click on a node: a kind is chosen (true: the window hides);
    // the root chooses nothing and the window stays.
    bool tvwInfill_DblClick(const std::string& selectedKey);

    std::string m_Infill = "Cancel";
};

}   // namespace project
