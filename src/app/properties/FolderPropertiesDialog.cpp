/*
 * Builds the folder properties dialog and keeps its labels in step with a count that runs in the
 * background. The constructor lays out a drive area (figures, pie, legend) and a statistic area.
 * Each value label is registered in valueLabels_ together with the FolderPropertiesTexts member it
 * shows. showCounters rebuilds shown_ from the drive figures, the folder and the worker's
 * counters, then writes every registered label from it; it runs once before the worker starts, on
 * each progressed signal, and again in endWalk. A timer steps the busy indicator until endWalk or
 * done stops it. done stops the worker and waits for it before the dialog closes.
 */
#include "FolderPropertiesDialog.h"

#include "DrivePie.h"
#include "app/shared/ActivityIndicator.h"

#include "core/PromptService.h"
#include "core/StringTable.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int pictureStatisticText = 33150;  // "Picture statistic"
constexpr int copyText = 40357;              // "Copy"
constexpr int copiedText = 33263;            // "The properties are copied as text to the clipboard. ..."

constexpr int headingPixelSize = 18;
constexpr int busyIndicatorWidth = 160;
constexpr int busyIndicatorHeight = 10;
constexpr std::chrono::milliseconds busyTick(150);
// The sample whose width every value label reserves; it is only measured, never shown.
constexpr QStringView widestUsualValue = u"8,888.88 GB";

// Labels made here show their text as plain text, so a folder name holding markup characters
// appears as it is.
QLabel* plainLabel(const QString& content)
{
    auto* label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* heading(const QString& content)
{
    QLabel* label = plainLabel(content);
    QFont font = label->font();
    font.setPixelSize(headingPixelSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLayout* legendEntry(const SectorStyle& style, const QString& label)
{
    auto* entry = new QHBoxLayout;
    entry->addWidget(new LegendSquare(style));
    entry->addWidget(plainLabel(label));
    return entry;
}

} // namespace

// drive_ is read once, here. The worker is made in the initialiser list but started last, after
// showCounters has filled the labels once and its signals are connected.
FolderPropertiesDialog::FolderPropertiesDialog(const QString& folder, const PictureExtensions& extensions,
                                               PromptService& prompts, QWidget* parent)
    : QDialog(parent), drive_(driveFigures(folder)), folder_(folder), prompts_(prompts),
      worker_(std::make_unique<FolderStatisticsWorker>(folder, extensions))
{
    setWindowTitle(QStringLiteral("Properties"));

    busyIndicator_ = new ActivityIndicator;
    busyIndicator_->setFixedSize(busyIndicatorWidth, busyIndicatorHeight);
    // Gone when the count ends, without the dialog changing its size.
    QSizePolicy keepsItsPlace = busyIndicator_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    busyIndicator_->setSizePolicy(keepsItsPlace);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton* copy = buttons->addButton(text(copyText), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(copy, &QPushButton::clicked, this, &FolderPropertiesDialog::copyToClipboard);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createDriveArea());
    // A gap one text line high between the drive area and the statistic area.
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(createStatisticArea());
    layout->addWidget(busyIndicator_);
    layout->addStretch();
    layout->addWidget(buttons);
    // SetFixedSize gives the dialog its layout's size hint and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Fills the labels with the counters as they stand before any progress, so no label is empty
    // when the dialog opens.
    showCounters();
    // Each tick advances the indicator by one step.
    connect(&busyTimer_, &QTimer::timeout, this, [this] { busyIndicator_->setStep(busyIndicator_->step() + 1); });
    connect(worker_.get(), &FolderStatisticsWorker::progressed, this, &FolderPropertiesDialog::showCounters);
    connect(worker_.get(), &FolderStatisticsWorker::walkEnded, this, &FolderPropertiesDialog::endWalk);
    busyTimer_.start(busyTick);
    worker_->start();
}

// Puts the caption in the given column and an empty value label in the next one. The member
// pointer is kept so that showCounters can fill the label later.
void FolderPropertiesDialog::addValueRow(QGridLayout& grid, int row, int column, QStringView label,
                                            QString FolderPropertiesTexts::*value)
{
    QLabel* valueLabel = plainLabel({});
    // Room for the widest usual value, so that the dialog keeps its size while the numbers grow.
    valueLabel->setMinimumWidth(fontMetrics().horizontalAdvance(widestUsualValue.toString()));
    grid.addWidget(plainLabel(label.toString()), row, column);
    grid.addWidget(valueLabel, row, column + 1);
    // showCounters writes every registered label on each call, so the order of registration does
    // not matter.
    valueLabels_.emplace_back(valueLabel, value);
}

QLayout* FolderPropertiesDialog::createDriveArea()
{
    auto* figures = new QGridLayout;
    // The drive heading is filled from shown_.driveHeading, like the value rows below.
    QLabel* driveHeading = heading({});
    valueLabels_.emplace_back(driveHeading, &FolderPropertiesTexts::driveHeading);
    figures->addWidget(driveHeading, 0, 0, 1, 2);
    addValueRow(*figures, 1, 0, PropertyLabels::size, &FolderPropertiesTexts::driveSize);
    addValueRow(*figures, 2, 0, PropertyLabels::free, &FolderPropertiesTexts::driveFree);
    // The empty row 3 takes the extra height, so the figures stay at the top when the pie column
    // is taller.
    figures->setRowStretch(3, 1);
    figures->setColumnStretch(1, 1);

    auto* legend = new QHBoxLayout;
    legend->addLayout(legendEntry(usedSectorStyle(), QStringLiteral("Used")));
    legend->addSpacing(fontMetrics().averageCharWidth() * 2);
    legend->addLayout(legendEntry(freeSectorStyle(), QStringLiteral("Free")));

    auto* pie = new QVBoxLayout;
    pie->addWidget(new DrivePie(drive_), 0, Qt::AlignHCenter);
    pie->addLayout(legend);

    auto* area = new QHBoxLayout;
    // The figures take any extra width (stretch 1); the pie keeps its own width.
    area->addLayout(figures, 1);
    area->addSpacing(fontMetrics().averageCharWidth() * 4);
    area->addLayout(pie);
    return area;
}

QLayout* FolderPropertiesDialog::createStatisticArea()
{
    QLabel* folderLine = plainLabel({});
    // The folder path can be selected with the mouse, for copying.
    folderLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    valueLabels_.emplace_back(folderLine, &FolderPropertiesTexts::folder);

    auto* counters = new QGridLayout;
    counters->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    addValueRow(*counters, 0, 0, PropertyLabels::pictures, &FolderPropertiesTexts::pictures);
    // The average picture size sits beside the picture count, in columns 2 and 3.
    addValueRow(*counters, 0, 2, PropertyLabels::averagePictureSize, &FolderPropertiesTexts::averagePictureSize);
    addValueRow(*counters, 1, 0, PropertyLabels::size, &FolderPropertiesTexts::pictureSize);
    addValueRow(*counters, 2, 0, PropertyLabels::otherObjects, &FolderPropertiesTexts::otherObjects);
    addValueRow(*counters, 3, 0, PropertyLabels::size, &FolderPropertiesTexts::otherSize);
    addValueRow(*counters, 4, 0, PropertyLabels::folders, &FolderPropertiesTexts::folders);
    // Column 3 takes the extra width, so columns 0 to 2 stay as narrow as their contents.
    counters->setColumnStretch(3, 1);

    auto* area = new QVBoxLayout;
    area->addWidget(heading(text(pictureStatisticText)));
    area->addWidget(folderLine);
    area->addLayout(counters);
    return area;
}

bool FolderPropertiesDialog::isWalking() const { return walking_; }

void FolderPropertiesDialog::copyToClipboard()
{
    // The text comes from shown_, so it matches what the labels show at that moment, even while
    // the count is still running.
    QGuiApplication::clipboard()->setText(folderPropertiesCopyText(shown_));
    prompts_.inform(text(copiedText));
}

// accept and reject both end here. stopAndWait blocks until the worker has stopped. walking_ is
// cleared even when the walk never reported its end, so isWalking is false after closing.
void FolderPropertiesDialog::done(int result)
{
    // The count reports to this dialog only while it is open.
    worker_->stopAndWait();
    walking_ = false;
    stopBusyIndicator();
    QDialog::done(result);
}

void FolderPropertiesDialog::showCounters()
{
    // shown_ is rebuilt whole from the three sources on each call; it is never patched field by
    // field.
    shown_ = folderPropertiesTexts(drive_, folder_, worker_->counters());
    for (const auto& [label, value] : valueLabels_)
        label->setText(shown_.*value);
}

// The last showCounters picks up the final counters, so walkEnded is emitted only once the labels
// show them.
void FolderPropertiesDialog::endWalk()
{
    walking_ = false;
    showCounters();
    stopBusyIndicator();
    emit walkEnded();
}

void FolderPropertiesDialog::stopBusyIndicator()
{
    busyTimer_.stop();
    // Because of retainSizeWhenHidden, the hidden indicator keeps its space and the dialog keeps
    // its size.
    busyIndicator_->hide();
}

} // namespace glimmora
