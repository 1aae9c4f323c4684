// The question box with five answers (window frmSpecMsgBox): Yes, Yes to All, No, No to All, Cancel.
#pragma once

#include "platform/ui/window.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

class frmSpecMsgBox : public ui::Form<QDialog> {
    Q_OBJECT
public:
    explicit frmSpecMsgBox(QWidget* parent = nullptr);

    QLabel* lblCaption = nullptr;
    std::array<QPushButton*, 5> SScmd{};   // by index: Yes, No, Yes to All, Cancel, No to All
    // The answer: the index of the button pressed (3 when closed).
    std::int16_t Response = 0;

    void SScmd_Click(int index);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};
