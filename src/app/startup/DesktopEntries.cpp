/*
 * Builds the text of a freedesktop ".desktop" entry for the program and writes it into the
 * applications menu folder or the desktop folder. programDesktopEntry gathers the title,
 * description, program, icon name and the MIME types found for the readable extensions.
 * desktopEntryText turns that into key file lines, quoting the program through execArgument before
 * " %F" is added and escaping string values through escapedValue. writeDesktopEntry resolves the
 * folder with entryFolder, creates it when needed and hands the UTF-8 text to writeFileWhole with
 * execute bits set.
 */
#include "DesktopEntries.h"

#include "core/MessageFormat.h"
#include "core/ProgramInfo.h"
#include "core/StringTable.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

namespace glimmora {
namespace {

// "The compact Software for digital camera pictures."
constexpr int descriptionText = 33020;
// "The file \"%s\" could not be created."
constexpr int fileNotCreatedText = 32833;

// An argument holding any of these characters, or an empty argument, is wrapped in double quotes
// by execArgument.
constexpr QStringView execReservedCharacters = u" \t\n\"'\\><~|&;$*?#()`";
// The backslash first, so that the escapes added for the others stay single.
constexpr QStringView escapedInsideQuotes = u"\\\"`$";

// Values of type string escape the characters a key file line cannot hold as they are.
QString escapedValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    // Each character is mapped once, so the backslash of an added escape is never escaped again: a
    // tab between "a" and "b" becomes the four characters a, \, t, b.
    for (const QChar character : value) {
        switch (character.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        case u'\t': escaped += QStringLiteral("\\t"); break;
        case u'\r': escaped += QStringLiteral("\\r"); break;
        default: escaped += character;
        }
    }
    // Leading blanks would be taken for the blank after "=".
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    // Only the first leading blank becomes "\s", so "  x" is written as "\s x".
    return escaped;
}

// Every item is followed by ";", the last one too: {"image/jpeg", "image/png"} gives
// "image/jpeg;image/png;". An empty list gives an empty string, and items are not escaped.
QString listValue(const QStringList& items)
{
    QString value;
    for (const QString& item : items)
        value += item + u';';
    return value;
}

} // namespace

DesktopEntry programDesktopEntry(const QString& program, const QStringList& readableExtensions)
{
    return {applicationTitle(), text(descriptionText), program, QStringLiteral("glimmora"),
            mimeTypesOfExtensions(readableExtensions)};
}

QStringList mimeTypesOfExtensions(const QStringList& extensions)
{
    const QMimeDatabase database;
    QStringList mimeTypes;
    for (const QString& extension : extensions) {
        // The "x" turns an extension such as ".jpg" into the file name "x.jpg", which the database
        // matches by its file name patterns; extensions are therefore expected with their dot.
        for (const QMimeType& type : database.mimeTypesForFileName(u'x' + extension)) {
            // A type that several extensions share stays at the place of the first one.
            if (!mimeTypes.contains(type.name()))
                mimeTypes.append(type.name());
        }
    }
    return mimeTypes;
}

QString execArgument(const QString& argument)
{
    QString quoted = argument;
    // Doubling happens whether or not quotes follow: "100%" becomes "100%%" and, holding no
    // reserved character, stays unquoted.
    quoted.replace(u'%', QStringLiteral("%%"));
    const bool needsQuotes = argument.isEmpty()
        || std::any_of(argument.begin(), argument.end(),
                       [](QChar character) { return execReservedCharacters.contains(character); });
    if (!needsQuotes)
        return quoted;
    // Traced: `my "x"` needs quotes for its blank, its quotes become \" and the result is "my
    // \"x\"".
    for (const QChar special : escapedInsideQuotes)
        quoted.replace(special, u'\\' + QString(special));
    return u'"' + quoted + u'"';
}

QString desktopEntryText(const DesktopEntry& entry)
{
    QString lines = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    lines += QStringLiteral("Name=") + escapedValue(entry.name) + u'\n';
    lines += QStringLiteral("Comment=") + escapedValue(entry.comment) + u'\n';
    // The whole Exec value then passes through escapedValue, so a backslash escaped inside the
    // quotes is doubled once more: `a\b c` becomes "a\\b c" and is written as "a\\\\b c".
    lines += QStringLiteral("Exec=") + escapedValue(execArgument(entry.program) + QStringLiteral(" %F")) + u'\n';
    lines += QStringLiteral("Icon=") + escapedValue(entry.icon) + u'\n';
    lines += QStringLiteral("Terminal=false\n");
    // The MimeType line is left out when no extension gave a type.
    if (!entry.mimeTypes.isEmpty())
        lines += QStringLiteral("MimeType=") + listValue(entry.mimeTypes) + u'\n';
    lines += QStringLiteral("Categories=Graphics;Viewer;Photography;\n");
    return lines;
}

std::optional<QString> entryFolder(EntryPlace place)
{
    switch (place) {
    case EntryPlace::Applications:
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case EntryPlace::Desktop: {
        // Without a configured desktop folder the standard place is named, whether or not it exists.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // An empty location or one that is not an existing folder gives no place, so nothing is
        // written there.
        if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
            return std::nullopt;
        return desktop;
    }
    }
    return std::nullopt;
}

QString desktopEntryFileName() { return QStringLiteral("glimmora.desktop"); }

Outcome writeDesktopEntry(EntryPlace place, const DesktopEntry& entry)
{
    const std::optional<QString> folder = entryFolder(place);
    if (!folder)
        return Outcome::success();
    const QString path = QDir(*folder).filePath(desktopEntryFileName());
    // mkpath also succeeds when the folder already exists; a failure names the entry file, not the
    // folder.
    if (!QDir().mkpath(*folder))
        return Outcome::failure(formatMessage(text(fileNotCreatedText), {path}));
    // Desktops run only entries marked executable.
    const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther;
    // The permissions amount to rwxr-xr-x: only the owner may write.
    return writeFileWhole(path, desktopEntryText(entry).toUtf8(), executable);
}

} // namespace glimmora
