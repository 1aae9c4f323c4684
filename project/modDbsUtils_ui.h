// The widget side of the frame records (the colour combo and the
// printer-data preview on an image) and the project selection dialog.
#pragma once

#include "project/modDbsUtils_frames.h"

#include <QImage>

class QComboBox;

namespace modDbsUtils {

// Fills a colour combo with the colour table's headings and colours (item
// data: the key; a heading cannot be chosen; swatches of the colours).
void BuildColorCombo(QComboBox* combo);

// Selects the first entry whose text equals `text` without regard to case
// and returns true; otherwise selects the first entry unless keepSelection
// is set (when the combo has entries) and returns false.
bool SelectComboItem(QComboBox* combo, const std::string& text, std::int16_t& keepSelection);

// Shows the project selection dialog (not modal) in a mode ("Open" or
// "SAVE") over the project files of the projects folder; with none there, the
// file-open dialog comes at once.  Returns true at once: the dialog's OK
// handles the choice.  Failures are reported ("SelectProjectDbs").
bool SelectProjectDbs(const std::string& mode);

// A printer-data preview on an image (a picture box's surface).
class ImagePicture : public PictureSurface {
public:
    explicit ImagePicture(QImage& image) : m_image(image) {}
    int heightTwips() const override;
    void line(int x1, int y1, int x2, int y2, std::int32_t color) override;
    void text(double x, double y, const std::string& font, double size, const std::string& text) override;

private:
    QImage& m_image;
};

}   // namespace modDbsUtils
