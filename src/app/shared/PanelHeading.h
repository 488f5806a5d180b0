#pragma once

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace glimmora {

// The top of a task panel: its title in bold and, under it, the label that says what is
// selected. Returns the panel's layout, which the panel fills on below them.
QVBoxLayout* addPanelHeading(QWidget& panel, const QString& title, QLabel& selection);

} // namespace glimmora
