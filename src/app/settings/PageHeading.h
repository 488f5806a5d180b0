#pragma once

#include <QString>

class QBoxLayout;

namespace glimmora {

// The top of a settings page: its title, larger and bold, and the text that introduces it,
// followed by half a line of space.
void addPageHeading(QBoxLayout& layout, const QString& title, const QString& introduction);
// The same with the texts of these numbers.
void addPageHeading(QBoxLayout& layout, int titleText, int introductionText);

} // namespace glimmora
