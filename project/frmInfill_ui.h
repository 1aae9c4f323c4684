// The graphics editor's infill picker.
#pragma once

#include "platform/ui/window.h"
#include "project/frmInfill.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

// "Infill": a tree of the infill kinds; a double-click on a kind chooses it
// and hides the window.  The choice stays in m_Infill.
class frmInfill : public ui::Window<frmInfill, QDialog> {
    Q_OBJECT
    friend class ui::Window<frmInfill, QDialog>;

public:
    project::frmInfill logic;
    QTreeWidget* tvwInfill = nullptr;
    const std::string& m_Infill() const { return logic.m_Infill; }
    void tvwInfill_DblClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmInfill();
};
