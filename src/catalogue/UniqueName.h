#pragma once

#include <QString>
#include <QStringList>

namespace glimmora {

// The base itself when no existing name equals it, else the base followed by " (2)", " (3)", ...
// up to the first one that is free: "New Folder", "New Folder (2)".
QString uniqueName(const QString& base, const QStringList& existingNames);

} // namespace glimmora
