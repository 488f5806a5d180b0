#pragma once

#include "OutputPanel.h"

class QComboBox;

namespace glimmora {

class FormatRegistry;

// Task panel 12, "Convert picture format": the formats that can be written and have a
// description, one entry each (named "targetFormat"), "Properties" for the chosen format
// (named "properties"), and the start button "Convert".
class ConvertPanel : public OutputPanel {
    Q_OBJECT

public:
    // The format that has the extension is chosen at first.
    ConvertPanel(const FormatRegistry& formats, const QString& extension, QWidget* parent = nullptr);

    // The first extension of the chosen format, with its dot; empty when no format can be written.
    QString chosenExtension() const;

signals:
    // "Properties" for the chosen format.
    void propertiesRequested(const QString& extension);

private:
    QComboBox* targets_;
};

} // namespace glimmora
