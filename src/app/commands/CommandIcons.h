#pragma once

#include <QIcon>

namespace glimmora {

// The glyph of a command for its toolbar button: dark grey on transparent, painted at 16 and 32
// pixels; Qt derives the disabled look. A number without a glyph of its own gets the glyph of
// the buttons that carry a command chosen by the user.
QIcon commandIcon(int commandNumber);
// Whether the command has a glyph of its own.
bool hasCommandGlyph(int commandNumber);
// The glyph of the button that opens the program's menu.
QIcon menuIcon();

} // namespace glimmora
