// The graphics editor's list of design styles.
#pragma once

#include <QWidget>

class QTreeWidget;

// "Design Styles": the design styles with their pictures; a double-click hides it.
class frmDesignStyles : public QWidget {
    Q_OBJECT
public:
    explicit frmDesignStyles(QWidget* parent = nullptr);
    ~frmDesignStyles() override;

    QTreeWidget* lvwStyles = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

