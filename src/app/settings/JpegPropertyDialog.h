#pragma once

#include "imaging/formats/JpegFormat.h"

#include <QDialog>

class QGridLayout;
class QSpinBox;

namespace glimmora {

// Edits the default JPEG qualities for luminance and chrominance, each with a slider and a number
// box that follow each other.
class JpegPropertyDialog : public QDialog {
    Q_OBJECT
public:
    explicit JpegPropertyDialog(const JpegQualities& qualities, QWidget* parent = nullptr);

    // The qualities as the dialog shows them.
    JpegQualities qualities() const;

private:
    // One row "Label: 0 [slider] 100 [box]"; returns the box, which holds the value.
    QSpinBox* addQualityRow(QGridLayout* grid, int row, const QString& label, const QString& objectStem, int quality);

    QSpinBox* luminanceBox_;
    QSpinBox* chrominanceBox_;
};

} // namespace glimmora
