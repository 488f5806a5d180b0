/*
 * Builds one gamma group: three spin boxes, one per channel, beside a link check box and a reset
 * button. The boxes show percent divided by 100 while Gamma holds whole percents, so showGamma
 * divides and gamma() rounds each box back. A user change to one box first copies its value
 * silently to the other two when linking is on, then emits a single gammaChosen with all three
 * values.
 */
#include "GammaGroup.h"

#include "core/StringTable.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace glimmora {
namespace {

constexpr std::array channelLabels{33009, 33010, 33011};
constexpr int linkText = 33012;
constexpr int resetText = 33013;
constexpr double percent = 100.0;

QDoubleSpinBox* channelBox()
{
    auto* box = new QDoubleSpinBox;
    box->setDecimals(2);
    // The limits are percents, so each is divided by 100 for the box; a limit of 250 would show as
    // 2.50.
    box->setRange(lowestGamma / percent, highestGamma / percent);
    box->setSingleStep(0.05);
    box->setValue(1.0);
    // Each value typed is a new gamma for the views: only whole values count.
    box->setKeyboardTracking(false);
    return box;
}

// Rounds rather than truncates, because a value such as 0.29 times 100 comes out just under 29 in
// floating point.
int percentOf(const QDoubleSpinBox* box) { return int(std::lround(box->value() * percent)); }

} // namespace

GammaGroup::GammaGroup(int titleText, QWidget* parent)
    : QGroupBox(text(titleText), parent), linkBox_(new QCheckBox(text(linkText))),
      resetButton_(new QPushButton(text(resetText)))
{
    auto* grid = new QGridLayout(this);
    for (int index = 0; index < int(channels_.size()); ++index) {
        QDoubleSpinBox* box = channels_[size_t(index)] = channelBox();
        auto* label = new QLabel(text(channelLabels[size_t(index)]));
        label->setBuddy(box);
        grid->addWidget(label, index, 0);
        grid->addWidget(box, index, 1);
        // index is captured by value, so each box reports its own channel.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, index](double value) { channelChanged(index, value); });
    }
    grid->addWidget(linkBox_, 0, 2);
    grid->addWidget(resetButton_, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    connect(resetButton_, &QPushButton::clicked, this, &GammaGroup::reset);
}

Gamma GammaGroup::gamma() const
{
    return {percentOf(channels_[0]), percentOf(channels_[1]), percentOf(channels_[2])};
}

void GammaGroup::showGamma(Gamma gamma)
{
    const std::array values{gamma.red, gamma.green, gamma.blue};
    for (size_t index = 0; index < channels_.size(); ++index) {
        const QSignalBlocker quiet(channels_[index]);
        channels_[index]->setValue(values[index] / percent);
    }
}

void GammaGroup::channelChanged(int index, double value)
{
    // The other boxes are set with their signals blocked, so linking neither recurses nor emits
    // once per box; the box that changed already holds the value.
    if (linkBox_->isChecked()) {
        for (size_t other = 0; other < channels_.size(); ++other) {
            if (int(other) == index)
                continue;
            const QSignalBlocker quiet(channels_[other]);
            channels_[other]->setValue(value);
        }
    }
    emit gammaChosen(gamma());
}

void GammaGroup::reset()
{
    // showGamma sends nothing, so the single gammaChosen of a reset comes from the next line.
    showGamma(Gamma{});
    emit gammaChosen(gamma());
}

} // namespace glimmora
