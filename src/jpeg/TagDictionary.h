#pragma once

#include "ExifEntry.h"

#include <QString>

#include <optional>

#include <span>

namespace glimmora {

// The names of EXIF tags and of the values they take, one table per directory family (standard,
// Interoperability, and each maker's maker note), kept as data so that a camera maker is added
// by adding tables.

// One value of an enumeration and its English text.
struct ValueName {
    qint64 value;
    const char* text;
};

// One tag of a dictionary: its English name and, when its values are an enumeration, their
// texts.
struct TagDescription {
    quint16 tag;
    const char* name;
    std::span<const ValueName> values = {};
};

// The dictionary of a directory kind; empty for kinds without one.
std::span<const TagDescription> tagDictionary(DirectoryKind kind);

// The tag's description in the dictionary of the kind, or nothing.
const TagDescription* describeTag(DirectoryKind kind, quint16 tag);

// What is put in front of a name of the kind: nothing for the standard directories, two blanks
// for a maker note, four for the arrays inside Canon's and the directories inside Olympus's.
QString nameIndentation(DirectoryKind kind);

// The English text of an inline value, by the enumerations and the few value patterns of the
// tag (Canon image numbers, Nikon ISO settings ...). Nothing when there is none, and the number
// is then shown; an empty text when the value is not to be shown at all (a lens that did not
// tell its focal length).
std::optional<QString> enumerationText(DirectoryKind kind, quint16 tag, qint64 value);

// The translation of an English name or value text when translations are loaded and hold one;
// otherwise the text itself.
QString translated(const QString& english);

} // namespace glimmora
