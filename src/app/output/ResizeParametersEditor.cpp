/*
 * Lays out the resize controls on a grid from one ResizeParameters record and reads them back as a
 * repaired record. Rows 0 to 2 hold the size switch with the fixed-size and percentage choices,
 * rows 3 to 5 the quality switch with the linked slider and box pairs, row 6 the file size and row
 * 7 the interpolator. showRecord puts a record on the controls. Clicks on the three switches go
 * through switchChanged, which uses tickOrder_ to keep the two-of-three rule. Every change ends in
 * updateEnabled, which greys controls according to their switch and the internet mode.
 */
#include "ResizeParametersEditor.h"

#include "app/shared/LinkedQualityControls.h"

#include "core/StringTable.h"
#include "imaging/resampling/ScalePercentage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace glimmora {
namespace {

constexpr int interpolatorNamesText = 33629;
constexpr int interpolatorLabelText = 33630;

// The range of each luminance and chrominance slider and box pair.
constexpr int lowestQuality = 1;
constexpr int highestQuality = 100;
// The longest side a resized picture may have.
constexpr int largestSide = 65500;
// Kilobytes as large as a picture file gets.
constexpr int largestFileSizeKb = 1024 * 1024;
// A percentage keeps thousandths; its numerator must fit the record.
constexpr double largestPercentage = 100000;

// The range is set before the value so that a stored value above QSpinBox's default range is
// clamped to this range instead of to that default.
QSpinBox* numberBox(const QString& name, int lowest, int highest, int value)
{
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(lowest, highest);
    box->setValue(value);
    return box;
}

QCheckBox* switchBox(const QString& name, const QString& label, bool checked)
{
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Controls side by side, kept to the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return layout;
}

} // namespace

ResizeParametersEditor::ResizeParametersEditor(const ResizeParameters& parameters, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(2, 1);
    addSizeRows(grid, parameters);

    // The switch boxes start unticked. showRecord ticks them afterwards through setSwitches, which
    // also builds tickOrder_.
    qualityBox_ = switchBox(QStringLiteral("quality"), QStringLiteral("Quality level:"), false);
    grid->addWidget(qualityBox_, 3, 0, 1, 3);
    luminance_ = addQualityRow(grid, 4, QStringLiteral("Luminance:"), QStringLiteral("luminance"),
                               parameters.luminanceQuality);
    chrominance_ = addQualityRow(grid, 5, QStringLiteral("Chrominance:"), QStringLiteral("chrominance"),
                                 parameters.chrominanceQuality);

    fileSizeBox_ = switchBox(QStringLiteral("fileSize"), QStringLiteral("File size:"), false);
    fileSizeKb_ = numberBox(QStringLiteral("fileSizeKb"), 1, largestFileSizeKb, parameters.fileSizeKb);
    grid->addWidget(fileSizeBox_, 6, 0);
    grid->addLayout(row({fileSizeKb_, new QLabel(QStringLiteral("KB"))}), 6, 1, 1, 2);

    interpolator_ = new QComboBox;
    interpolator_->setObjectName(QStringLiteral("interpolator"));
    // The interpolator names come from one string table entry with the items separated by '|'. The
    // combo index is stored as the interpolator number, so the order of the entry is the
    // numbering.
    interpolator_->addItems(text(interpolatorNamesText).split(QLatin1Char('|')));
    interpolator_->setCurrentIndex(parameters.interpolator);
    grid->addWidget(new QLabel(text(interpolatorLabelText)), 7, 0);
    grid->addWidget(interpolator_, 7, 1, 1, 2);

    // clicked fires only on user action, so the setChecked calls in switchChanged and setSwitches
    // do not call switchChanged again.
    for (QCheckBox* box : {sizeBox_, qualityBox_, fileSizeBox_})
        connect(box, &QCheckBox::clicked, this, [this, box] { switchChanged(box); });
    // Toggling either radio button switches which of the width and height boxes or the percentage
    // field is enabled.
    for (QRadioButton* choice : {fixedSize_, byPercentage_})
        connect(choice, &QRadioButton::toggled, this, &ResizeParametersEditor::updateEnabled);
    // This comes last because setSwitches calls updateEnabled, which touches every control built
    // above.
    showRecord(parameters);
}

void ResizeParametersEditor::addSizeRows(QGridLayout* grid, const ResizeParameters& parameters)
{
    sizeBox_ = switchBox(QStringLiteral("newSize"), QStringLiteral("New size:"), false);
    grid->addWidget(sizeBox_, 0, 0, 1, 3);

    fixedSize_ = new QRadioButton;
    fixedSize_->setObjectName(QStringLiteral("fixedSize"));
    maximalWidth_ = numberBox(QStringLiteral("maximalWidth"), 1, largestSide, parameters.maximalWidth);
    maximalHeight_ = numberBox(QStringLiteral("maximalHeight"), 1, largestSide, parameters.maximalHeight);
    grid->addWidget(fixedSize_, 1, 0, Qt::AlignRight);
    grid->addLayout(row({maximalWidth_, new QLabel(QStringLiteral("x")), maximalHeight_,
                         new QLabel(QStringLiteral("Pixel"))}),
                    1, 1, 1, 2);

    byPercentage_ = new QRadioButton;
    byPercentage_->setObjectName(QStringLiteral("scaleByPercentage"));
    percentage_ = new QLineEdit;
    percentage_->setObjectName(QStringLiteral("percentage"));
    percentage_->setValidator(new QDoubleValidator(0, largestPercentage, 3, percentage_));
    // The percentage field is capped at the width of a size box.
    percentage_->setMaximumWidth(maximalWidth_->sizeHint().width());
    grid->addWidget(byPercentage_, 2, 0, Qt::AlignRight);
    grid->addLayout(row({percentage_, new QLabel(QStringLiteral("%"))}), 2, 1, 1, 2);
}

QSpinBox* ResizeParametersEditor::addQualityRow(QGridLayout* grid, int row, const QString& label, const QString& name,
                                                int quality)
{
    // The slider and the box come already linked. The box is returned as the control to read, and
    // all three widgets go into qualityControls_ so that updateEnabled can grey the row as one.
    const auto [slider, box] = makeLinkedQualityControls(lowestQuality, highestQuality, quality);
    slider->setObjectName(name + QStringLiteral("Slider"));
    box->setObjectName(name);

    auto* caption = new QLabel(label);
    grid->addWidget(caption, row, 0, Qt::AlignRight);
    grid->addWidget(box, row, 1);
    grid->addWidget(slider, row, 2);
    qualityControls_ << caption << box << slider;
    return box;
}

void ResizeParametersEditor::showRecord(const ResizeParameters& parameters)
{
    // Repairs are made on a copy, so the caller's record is untouched and the controls show only
    // the record in its repaired, two-switch form.
    ResizeParameters record = parameters;
    record.repair();
    record.keepTwoSwitches();
    fixedSize_->setChecked(record.fixedSize);
    byPercentage_->setChecked(!record.fixedSize);
    // The exact ratio is kept beside the text that shows it, because the text may be a rounded
    // form of the ratio. parameters() reuses ratio_ as long as the text is unchanged, so an
    // untouched field does not turn the ratio into whatever the rounded text reads back as.
    ratio_ = {record.scaleNumerator, record.scaleDenominator};
    shownPercentage_ = percentageText(ratio_, locale());
    percentage_->setText(shownPercentage_);
    setSwitches(record.sizeOn, record.qualityOn, record.fileSizeOn);
}

ResizeParameters ResizeParametersEditor::parameters() const
{
    ResizeParameters record;
    record.sizeOn = sizeBox_->isChecked();
    record.fixedSize = fixedSize_->isChecked();
    record.maximalWidth = maximalWidth_->value();
    record.maximalHeight = maximalHeight_->value();
    ScaleRatio ratio = ratio_;
    bool read = false;
    // The text is parsed with the widget's own locale, the one percentageText used to write it, so
    // a decimal comma reads back correctly.
    const double entered = locale().toDouble(percentage_->text(), &read);
    // Unreadable text and the unchanged shown text both keep ratio_. Only an edited text that
    // parses becomes a new ratio.
    if (read && percentage_->text() != shownPercentage_)
        ratio = ratioOfPercentage(entered);
    record.scaleNumerator = ratio.numerator;
    record.scaleDenominator = ratio.denominator;
    record.qualityOn = qualityBox_->isChecked();
    record.luminanceQuality = luminance_->value();
    record.chrominanceQuality = chrominance_->value();
    record.fileSizeOn = fileSizeBox_->isChecked();
    record.fileSizeKb = fileSizeKb_->value();
    record.interpolator = interpolator_->currentIndex();
    // repair and keepTwoSwitches also run on the output, so callers get the record in the same
    // form that showRecord displays.
    record.repair();
    record.keepTwoSwitches();
    return record;
}

void ResizeParametersEditor::setForInternet(bool on)
{
    // Returning on a repeated call keeps beforeInternet_ from being overwritten by the forced
    // internet switches, which would lose the user's own switches when the mode is turned off.
    if (on == forInternet_)
        return;
    forInternet_ = on;
    if (on) {
        beforeInternet_ = {sizeBox_->isChecked(), qualityBox_->isChecked(), fileSizeBox_->isChecked()};
        setSwitches(false, true, true);
    } else {
        // Restoring goes through setSwitches, so tickOrder_ is rebuilt in panel order rather than
        // in the order the user ticked the boxes.
        setSwitches(beforeInternet_[0], beforeInternet_[1], beforeInternet_[2]);
    }
}

void ResizeParametersEditor::switchChanged(QCheckBox* changed)
{
    const QList<QCheckBox*> switches{sizeBox_, qualityBox_, fileSizeBox_};
    if (changed->isChecked()) {
        // The third box ticked: the one ticked longest ago goes off.
        tickOrder_.removeAll(changed);
        // Example: with size and then quality ticked, tickOrder_ is [size, quality]. Ticking file
        // size takes size off and leaves [quality, file size].
        QCheckBox* oldest = tickOrder_.isEmpty() ? nullptr : tickOrder_.takeFirst();
        if (oldest)
            oldest->setChecked(false);
        tickOrder_.append(changed);
    } else {
        // One of the two unticked: the third comes on in its place.
        tickOrder_.removeAll(changed);
        // Every unticked box other than the one just changed is ticked. Example: with tickOrder_
        // [quality, file size], unticking quality ticks size, giving [file size, size].
        for (QCheckBox* box : switches) {
            if (box != changed && !box->isChecked()) {
                box->setChecked(true);
                tickOrder_.append(box);
            }
        }
    }
    updateEnabled();
}

void ResizeParametersEditor::setSwitches(bool size, bool quality, bool fileSize)
{
    const std::array<std::pair<QCheckBox*, bool>, 3> switches{
        {{sizeBox_, size}, {qualityBox_, quality}, {fileSizeBox_, fileSize}}};
    // Set together, the switches count as ticked in their order on the panel.
    tickOrder_.clear();
    // setChecked does not emit clicked, so switchChanged takes no part here.
    for (const auto& [box, on] : switches) {
        box->setChecked(on);
        if (on)
            tickOrder_.append(box);
    }
    updateEnabled();
}

void ResizeParametersEditor::updateEnabled()
{
    // In internet mode the size and quality rows are greyed whatever their switches say, and the
    // three switch boxes are locked.
    const bool sizeOn = sizeBox_->isChecked() && !forInternet_;
    for (QWidget* control : std::initializer_list<QWidget*>{fixedSize_, byPercentage_})
        control->setEnabled(sizeOn);
    maximalWidth_->setEnabled(sizeOn && fixedSize_->isChecked());
    maximalHeight_->setEnabled(sizeOn && fixedSize_->isChecked());
    percentage_->setEnabled(sizeOn && byPercentage_->isChecked());
    const bool qualityOn = qualityBox_->isChecked() && !forInternet_;
    for (QWidget* control : qualityControls_)
        control->setEnabled(qualityOn);
    for (QCheckBox* box : {sizeBox_, qualityBox_, fileSizeBox_})
        box->setEnabled(!forInternet_);
    // The file size field follows only its own switch, so it stays editable in internet mode,
    // where that switch is forced on.
    fileSizeKb_->setEnabled(fileSizeBox_->isChecked());
}

} // namespace glimmora
