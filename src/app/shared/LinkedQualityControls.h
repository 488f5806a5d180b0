#pragma once

class QSlider;
class QSpinBox;

namespace glimmora {

// A slider and a number box that show one JPEG quality and follow each other.
struct LinkedQualityControls {
    QSlider* slider;
    QSpinBox* box;
};

// The pair over lowest to highest, the slider moving by tens on a page step.
LinkedQualityControls makeLinkedQualityControls(int lowest, int highest, int quality);

} // namespace glimmora
