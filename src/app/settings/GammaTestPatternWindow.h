#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

namespace glimmora {

// The gamma test pattern with its explanation and the button "Change", which opens the gamma
// settings. A window of its own beside the main window, so that the pattern stays in sight while
// the values change.
class GammaTestPatternWindow : public QDialog {
public:
    explicit GammaTestPatternWindow(std::function<void()> changeGamma, QWidget* parent = nullptr);

    QPushButton& changeButton() { return *changeButton_; }

private:
    QPushButton* changeButton_;
};

} // namespace glimmora
