/*
 * Looks up EXIF tag names and value texts in tables grouped by family, choosing the family by
 * directory kind. familyOf maps each kind to its family, and tagDictionary and describeTag read
 * that family's tags. Tags are found by binary search, so each family's table must stay ordered by
 * tag. enumerationText asks the family's pattern function first and falls back to the tag's list
 * of values.
 */
#include "TagDictionary.h"

#include "TagTables.h"

#include <algorithm>

namespace glimmora {
namespace {

// Kinds not listed give null, which leaves them with an empty dictionary, no descriptions and no
// value texts.
const TagFamily* familyOf(DirectoryKind kind)
{
    switch (kind) {
    case DirectoryKind::Ifd0:
    case DirectoryKind::Exif:
    case DirectoryKind::Gps:
    case DirectoryKind::Ifd1:
    case DirectoryKind::WindowsText:
    case DirectoryKind::NikonPreview:
        return &standardTagFamily;
    case DirectoryKind::Interoperability:
        return &interoperabilityTagFamily;
    case DirectoryKind::CanonMakerNote:
        return &canonMainTagFamily;
    case DirectoryKind::CanonCameraSettings:
        return &canonCameraSettingsTagFamily;
    case DirectoryKind::CanonShotInfo:
        return &canonShotInfoTagFamily;
    case DirectoryKind::CanonCustomFunctions:
        return &canonCustomFunctionTagFamily;
    case DirectoryKind::NikonMakerNote:
        return &nikonFirstTagFamily;
    case DirectoryKind::NikonTiffMakerNote:
        return &nikonSecondTagFamily;
    case DirectoryKind::OlympusMakerNote:
        return &olympusTagFamily;
    case DirectoryKind::CasioMakerNote:
        return &casioTagFamily;
    case DirectoryKind::FujiMakerNote:
        return &fujiTagFamily;
    case DirectoryKind::OlympusEquipment:
        return &olympusEquipmentTagFamily;
    case DirectoryKind::OlympusCameraSettings:
        return &olympusCameraSettingsTagFamily;
    case DirectoryKind::OlympusRawDevelopment:
        return &olympusRawDevelopmentTagFamily;
    case DirectoryKind::OlympusRawDevelopment2:
        return &olympusRawDevelopment2TagFamily;
    case DirectoryKind::OlympusImageProcessing:
        return &olympusImageProcessingTagFamily;
    case DirectoryKind::OlympusFocusInfo:
        return &olympusFocusInfoTagFamily;
    case DirectoryKind::CasioSecondMakerNote:
        return &casioSecondTagFamily;
    default:
        return nullptr;
    }
}

} // namespace

QString listedValueText(std::span<const ValueName> values, qint64 value)
{
    // A linear search; when a value is listed twice, the first entry's text is used.
    const auto listed = std::ranges::find(values, value, &ValueName::value);
    return listed == values.end() ? QString() : QString::fromUtf8(listed->text);
}

std::span<const TagDescription> tagDictionary(DirectoryKind kind)
{
    const TagFamily* family = familyOf(kind);
    // A kind without a family gets an empty span, so callers can iterate without a check.
    return family ? family->tags : std::span<const TagDescription>();
}

const TagDescription* describeTag(DirectoryKind kind, quint16 tag)
{
    const std::span<const TagDescription> tags = tagDictionary(kind);
    // lower_bound finds the first entry not below the tag, and the equality test turns a near miss
    // into null. Entries out of order can hide a tag that is present.
    const auto found = std::ranges::lower_bound(tags, tag, {}, &TagDescription::tag);
    return found != tags.end() && found->tag == tag ? &*found : nullptr;
}

// Kinds not listed, the standard directories among them, get an empty prefix.
QString nameIndentation(DirectoryKind kind)
{
    switch (kind) {
    case DirectoryKind::CanonCameraSettings:
    case DirectoryKind::CanonShotInfo:
    case DirectoryKind::CanonCustomFunctions:
    case DirectoryKind::OlympusEquipment:
    case DirectoryKind::OlympusCameraSettings:
    case DirectoryKind::OlympusRawDevelopment:
    case DirectoryKind::OlympusRawDevelopment2:
    case DirectoryKind::OlympusImageProcessing:
    case DirectoryKind::OlympusFocusInfo:
    case DirectoryKind::NikonPreview:
        return QStringLiteral("    ");
    case DirectoryKind::CanonMakerNote:
    case DirectoryKind::NikonMakerNote:
    case DirectoryKind::NikonTiffMakerNote:
    case DirectoryKind::OlympusMakerNote:
    case DirectoryKind::CasioMakerNote:
    case DirectoryKind::CasioSecondMakerNote:
    case DirectoryKind::FujiMakerNote:
        return QStringLiteral("  ");
    default:
        return {};
    }
}

std::optional<QString> enumerationText(DirectoryKind kind, quint16 tag, qint64 value)
{
    const TagFamily* family = familyOf(kind);
    if (!family)
        return std::nullopt;
    // A pattern that returns a text, even an empty one, wins over the list; a nullopt from the
    // pattern passes the tag on to its list.
    if (family->patternText) {
        if (std::optional<QString> text = family->patternText(tag, value))
            return text;
    }
    const TagDescription* description = describeTag(kind, tag);
    // An unlisted value gives an empty text, which textOrNumber turns into nullopt so that the
    // number is shown. A tag without a description gives nullopt as well.
    return description ? textOrNumber(listedValueText(description->values, value)) : std::nullopt;
}

} // namespace glimmora
