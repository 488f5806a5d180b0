#pragma once

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace glimmora {

// What a freedesktop desktop entry for the program says.
struct DesktopEntry {
    QString name;
    QString comment;
    QString program;  // the program file, or a program name found on the PATH
    QString icon;     // a name from the icon theme
    QStringList mimeTypes;
};

// The program's own entry: named with the application title, described by text 33020, with the
// icon "glimmora" and the MIME types of the readable extensions.
DesktopEntry programDesktopEntry(const QString& program, const QStringList& readableExtensions);

// The MIME types of the extensions (".jpg"), in their order and each once. Extensions the MIME
// database does not know are passed over.
QStringList mimeTypesOfExtensions(const QStringList& extensions);

// One argument of an Exec line: quoted, with the characters special inside quotes escaped, when
// it holds a character the Exec rules reserve; "%" doubled so that it is not a field code.
QString execArgument(const QString& argument);

// The contents of the entry's ".desktop" file. The program is started with the files it is given
// as arguments.
QString desktopEntryText(const DesktopEntry& entry);

// Where entries go: the user's applications menu, or the desktop.
enum class EntryPlace { Applications, Desktop };

// The folder of the place: $XDG_DATA_HOME/applications (normally ~/.local/share/applications), or
// the desktop folder. There is no desktop folder when the user has none.
std::optional<QString> entryFolder(EntryPlace place);

// The name of the entry files in both places.
QString desktopEntryFileName();

// Writes the entry into the place's folder, executable (desktops launch only such entries from
// the desktop folder), through a temporary file so that an older entry stays whole when the
// write fails. The applications folder is created when missing; without a desktop folder nothing
// is written and nothing fails.
Outcome writeDesktopEntry(EntryPlace place, const DesktopEntry& entry);

} // namespace glimmora
