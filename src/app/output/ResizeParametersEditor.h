#pragma once

#include "imaging/output/ResizeParameters.h"
#include "imaging/resampling/ScaleRatio.h"

#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace glimmora {

// The size, quality, file size and interpolator controls of the resize and mail panels, editing
// one ResizeParameters record. Of the three switches "New size:", "Quality level:" and "File
// size:" exactly two are on: ticking the third turns off the one of the other two that was ticked
// longest ago, and unticking one turns the third on. The controls are named "newSize",
// "fixedSize", "maximalWidth", "maximalHeight", "scaleByPercentage", "percentage", "quality",
// "luminance", "chrominance" (boxes; their sliders add "Slider"), "fileSize", "fileSizeKb" and
// "interpolator".
class ResizeParametersEditor : public QWidget {
    Q_OBJECT

public:
    explicit ResizeParametersEditor(const ResizeParameters& parameters, QWidget* parent = nullptr);

    // The record as the controls show it, repaired.
    ResizeParameters parameters() const;

    // "For internet use" decides the size and the qualities itself: size off, quality and file size
    // on, and only the file size and the interpolator left to edit. Turning it off again puts the
    // switches back as they were.
    void setForInternet(bool on);

private:
    void addSizeRows(QGridLayout* grid, const ResizeParameters& parameters);
    QSpinBox* addQualityRow(QGridLayout* grid, int row, const QString& label, const QString& name, int quality);
    void showRecord(const ResizeParameters& parameters);
    // Keeps two of the three switches on after the user changed the one given.
    void switchChanged(QCheckBox* changed);
    void setSwitches(bool size, bool quality, bool fileSize);
    void updateEnabled();

    QCheckBox* sizeBox_;
    QRadioButton* fixedSize_;
    QRadioButton* byPercentage_;
    QSpinBox* maximalWidth_;
    QSpinBox* maximalHeight_;
    QLineEdit* percentage_;
    QCheckBox* qualityBox_;
    QSpinBox* luminance_;
    QSpinBox* chrominance_;
    QList<QWidget*> qualityControls_;
    QCheckBox* fileSizeBox_;
    QSpinBox* fileSizeKb_;
    QComboBox* interpolator_;

    // The ratio the record held and the text that showed it: an untouched text keeps the ratio.
    ScaleRatio ratio_;
    QString shownPercentage_;
    // The switches in the order they were last ticked, the latest last.
    QList<QCheckBox*> tickOrder_;
    bool forInternet_ = false;
    // The switches size, quality and file size as they were before "For internet use" took them.
    std::array<bool, 3> beforeInternet_{};
};

} // namespace glimmora
