#pragma once

#include "OutputPanel.h"

namespace glimmora {

// Task panel 13, "Make picture copy": what the copies will be called, and the start button "Copy".
class CopyPanel : public OutputPanel {
    Q_OBJECT

public:
    explicit CopyPanel(QWidget* parent = nullptr);
};

} // namespace glimmora
