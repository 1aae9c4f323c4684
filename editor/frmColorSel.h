// The colour selection window for the face and back members of a frame (or a
// door and its frame).
#pragma once

#include "platform/ui/window.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QListWidget;
class QPushButton;
class QRadioButton;

class frmColorSel : public ui::Form<QDialog> {
    Q_OBJECT
public:
    explicit frmColorSel(QWidget* parent = nullptr);

    // Given before showing; -1 hides that member's choice.
    std::int32_t DefaultFaceColor = -1;
    std::int32_t DefaultBackColor = -1;
    // The result.
    std::int32_t FaceColorSelected = -1;
    std::int32_t BackColorSelected = -1;

    std::array<QRadioButton*, 2> OptColorSel{};
    QListWidget* lstColors = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Adds a colour to the list (its identifier and its description).
    void AddColor(std::int32_t id, const QString& description);
    // Shows the choices by the defaults; call before showing.
    void Prepare();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void listChanged();
};
