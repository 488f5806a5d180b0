/*
 * Edits two JPEG qualities, luminance and chrominance, each as a linked slider and spin box over 0
 * to 100. The constructor lays out one grid row per quality and keeps only the spin boxes.
 * qualities() reads those boxes as they stand, so the caller checks whether the dialog was
 * accepted.
 */
#include "JpegPropertyDialog.h"

#include "app/shared/LinkedQualityControls.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int lowestQuality = 0;
constexpr int highestQuality = 100;

} // namespace

JpegPropertyDialog::JpegPropertyDialog(const JpegQualities& qualities, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Property for Jpeg picture format"));

    auto* grid = new QGridLayout;
    // Only column 2, the sliders, widens when the dialog grows; labels and boxes keep their
    // natural width.
    grid->setColumnStretch(2, 1);
    luminanceBox_ =
        addQualityRow(grid, 0, QStringLiteral("Luminance:"), QStringLiteral("luminance"), qualities.luminance);
    chrominanceBox_ =
        addQualityRow(grid, 1, QStringLiteral("Chrominance:"), QStringLiteral("chrominance"), qualities.chrominance);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Default for Jpeg quality:")));
    layout->addLayout(grid);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QSpinBox* JpegPropertyDialog::addQualityRow(QGridLayout* grid, int row, const QString& label,
                                             const QString& objectStem, int quality)
{
    const auto [slider, box] = makeLinkedQualityControls(lowestQuality, highestQuality, quality);
    // Object names such as luminanceSlider and chrominanceBox let each widget be found by name.
    slider->setObjectName(objectStem + QStringLiteral("Slider"));
    box->setObjectName(objectStem + QStringLiteral("Box"));

    auto* caption = new QLabel(label);
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    // The range ends show as fixed labels on either side of the slider: 0 on the left, 100 on the
    // right.
    grid->addWidget(new QLabel(QString::number(lowestQuality)), row, 1);
    grid->addWidget(slider, row, 2);
    grid->addWidget(new QLabel(QString::number(highestQuality)), row, 3);
    grid->addWidget(box, row, 4);
    return box;
}

JpegQualities JpegPropertyDialog::qualities() const { return {luminanceBox_->value(), chrominanceBox_->value()}; }

} // namespace glimmora
