// The shared progress window of long operations: a message line, a bar, an
// optional time estimate and Cancel.  The operation drives it and polls
// isShowing() between its steps; Cancel unloads the window.
#pragma once

#include "common/TracerControl.h"
#include "platform/ui/window.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmProgress : public ui::Window<frmProgress, QDialog> {
    Q_OBJECT
public:
    // The one progress window, created (loaded) on first use.
    static frmProgress* get(QWidget* parent = nullptr);
    // The loaded window, or nullptr; never creates one.
    static frmProgress* loaded();
    // True when the window is loaded and visible: the caller's cancel check.
    static bool isShowing();

    // Writes the time text for TimeLeft seconds into lblEstTime(1).
    void ShowTimeLeft(const std::int32_t& TimeLeft);
    // The time text: "59 seconds", "2 minutes ", "1hrs 2 mins".
    static std::string TimeLeftText(std::int32_t TimeLeft);

    // Unloads the window (closing is deferred; the object goes later).
    void Unload();

    // Lists the plain files of filFiles' folder that match its pattern.
    void refreshFileList(const std::string& folder, const std::string& pattern);

    std::int16_t NotFirstTime = 0;
    QFrame* panel = nullptr;
    QLabel* labSearching = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* lblEstTime_0 = nullptr;
    QLabel* lblEstTime_1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QListWidget* filFiles = nullptr;
    QListWidget* Dir1 = nullptr;
    TracerControl Tracer1;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit frmProgress(QWidget* parent);
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void cmdCancel_Click();
};
