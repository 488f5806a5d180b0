#pragma once

#include "OutputPanel.h"
#include "OutputSettings.h"

class QCheckBox;

namespace glimmora {

class ResizeParametersEditor;

// Task panel 1, "Resize picture(s)": the record of the resize, "For internet use" with "Use
// better quality", and "Make copy"; the start button is "Change". The boxes are named
// "forInternet", "betterQuality" and "makeCopy".
class ResizePanel : public OutputPanel {
    Q_OBJECT

public:
    explicit ResizePanel(const ResizePanelChoices& choices, QWidget* parent = nullptr);

    ResizePanelChoices choices() const;

private:
    void followInternetUse();

    ResizeParametersEditor* editor_;
    QCheckBox* forInternet_;
    QCheckBox* betterQuality_;
    QCheckBox* makeCopy_;
};

} // namespace glimmora
