#pragma once

class QBoxLayout;

namespace glimmora {

// The top of a settings page: its title, larger and bold, and the text that introduces it,
// followed by half a line of space.
void addPageHeading(QBoxLayout& layout, int titleText, int introductionText);

} // namespace glimmora
