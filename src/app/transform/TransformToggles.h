#pragma once

#include "TransformSettings.h"

#include <QString>
#include <QWidget>

class QCheckBox;

namespace glimmora {

// Which of the toggles a transformation offers.
struct TransformToggleOffer {
    // Not for the removal of picture data, which turns nothing.
    bool modifyThumbnails = true;
    // Only where the flag alone can do what the kind asks.
    bool orientationFlag = false;
    // Named in the tip of "Make copy"; empty when copies go beside the picture.
    QString workingFolder;
};

// The three toggles of the confirmation popup and the task panel: modify thumbnail, make copy
// and set orientation flag. While the last is on, the other two do not apply and are disabled.
// A toggle that is not offered is hidden and keeps the state it was given. The boxes are named
// "modifyThumbnails", "makeCopy" and "orientationFlag".
class TransformToggles : public QWidget {
    Q_OBJECT

public:
    TransformToggles(const TransformToggleOffer& offer, const TransformToggleState& state, QWidget* parent = nullptr);

    TransformToggleState state() const;

private:
    void updateEnabled();

    QCheckBox* modifyThumbnails_;
    QCheckBox* makeCopy_;
    QCheckBox* orientationFlag_;
};

} // namespace glimmora
