#include "ExifNames.h"

#include "ExifWording.h"
#include "TagDictionary.h"

namespace glimmora {
namespace {

// Maker notes and Canon's arrays share tag numbers with the standard directories, so their
// numbers carry the directory kind in front.
bool numberCarriesKind(const ExifEntry& entry) { return int(entry.kind) >= 9; }

QString tagNumberText(const ExifEntry& entry, const char* standardFormat, const char* makerFormat, bool translate)
{
    const ExifWording wording{translate};
    if (numberCarriesKind(entry))
        return wording.format(makerFormat, {int(entry.kind), entry.tag});
    return wording.format(standardFormat, {entry.tag});
}

} // namespace

bool hasTagName(const ExifEntry& entry) { return describeTag(entry.kind, entry.tag) != nullptr; }

QString entryName(const ExifEntry& entry, bool showUnknown, bool translate)
{
    if (const TagDescription* description = describeTag(entry.kind, entry.tag))
        return nameIndentation(entry.kind) + ExifWording{translate}.text(description->name);
    // Directories without a dictionary (none is read today) name nothing, known or not.
    if (!showUnknown || tagDictionary(entry.kind).empty())
        return {};
    return nameIndentation(entry.kind)
        + tagNumberText(entry, "(unknown [0x%04x])", "(unknown [0x%x%04x])", translate);
}

QString tagNumberSuffix(const ExifEntry& entry, bool translate)
{
    return tagNumberText(entry, " [0x%04x]", " [0x%x%04x]", translate);
}

} // namespace glimmora
