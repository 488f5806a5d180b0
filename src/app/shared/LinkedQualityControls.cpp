#include "LinkedQualityControls.h"

#include <QSlider>
#include <QSpinBox>

namespace glimmora {

LinkedQualityControls makeLinkedQualityControls(int lowest, int highest, int quality)
{
    constexpr int pageStep = 10;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(lowest, highest);
    slider->setPageStep(pageStep);
    slider->setTickInterval(pageStep);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(quality);

    auto* box = new QSpinBox;
    box->setRange(lowest, highest);
    box->setValue(quality);

    // Setting the value one already holds emits nothing, so the two settle after one round.
    QObject::connect(slider, &QSlider::valueChanged, box, &QSpinBox::setValue);
    QObject::connect(box, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    return {slider, box};
}

} // namespace glimmora
