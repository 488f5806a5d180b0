#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace glimmora {

// A list of texts stored as one text, each item followed by the separator. Inside an item the
// separator is written as "\" before it and a backslash as two, so that an item holding the
// separator cannot shift the items after it. A list whose items hold neither reads exactly as
// the plain form always has. Empty items are kept; what follows the last separator counts as
// an item only when it is not empty.
QString joinEscaped(const QStringList& items, QChar separator);
QStringList splitEscaped(QStringView text, QChar separator);

} // namespace glimmora
