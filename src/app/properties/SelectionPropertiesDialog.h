#pragma once

#include "catalogue/SelectionStatistics.h"

#include <QDialog>

namespace glimmora {

// The properties of several pictures: how many of each format there are, and their number, size
// and average size.
class SelectionPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit SelectionPropertiesDialog(const SelectionStatistics& statistics, QWidget* parent = nullptr);
};

} // namespace glimmora
