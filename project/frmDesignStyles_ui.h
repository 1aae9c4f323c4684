// The graphics editor's list of design styles.
#pragma once

#include "platform/ui/window.h"

#include <QWidget>

class QTreeWidget;

// "Design Styles": the design styles with their pictures; a double-click hides it.
class frmDesignStyles : public ui::Window<frmDesignStyles, QWidget> {
    Q_OBJECT
    friend class ui::Window<frmDesignStyles, QWidget>;

public:
    QTreeWidget* lvwStyles = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmDesignStyles();
};
