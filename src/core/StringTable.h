#pragma once

#include <QString>

namespace glimmora {

// The program's user-visible texts, looked up by their numbers. An unknown number gives an
// empty text.
QString text(int number);

} // namespace glimmora
