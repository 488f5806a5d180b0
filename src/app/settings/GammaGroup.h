#pragma once

#include "imaging/colour/GammaTables.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QPushButton;

namespace glimmora {

// The gamma of one device: a value per channel, shown as percent / 100, the choice to move the
// three channels together, and a button that sets all three back to 1.00.
class GammaGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit GammaGroup(int titleText, QWidget* parent = nullptr);

    Gamma gamma() const;
    // Shows the values without telling anyone.
    void showGamma(Gamma gamma);

    QDoubleSpinBox& channel(int index) { return *channels_[size_t(index)]; }
    QCheckBox& linkBox() { return *linkBox_; }
    QPushButton& resetButton() { return *resetButton_; }

signals:
    // The user changed one or more of the values.
    void gammaChosen(Gamma gamma);

private:
    void channelChanged(int index, double value);
    void reset();

    std::array<QDoubleSpinBox*, 3> channels_{};
    QCheckBox* linkBox_;
    QPushButton* resetButton_;
};

} // namespace glimmora
