#pragma once

#include "TagDictionary.h"

#include <optional>

namespace glimmora {

// The tables of one directory family, as the files of the families define them.

// The text of a value that follows a pattern rather than a list (numbers put into a text, bits,
// part of the value); nothing when the tag has no pattern, so that its list is asked.
using PatternText = std::optional<QString> (*)(quint16 tag, qint64 value);

struct TagFamily {
    std::span<const TagDescription> tags;  // ordered by tag
    PatternText patternText = nullptr;
};

// The English text of the value in the list; empty when it is not listed.
QString listedValueText(std::span<const ValueName> values, qint64 value);

// A pattern's text, where no text means the number is shown.
inline std::optional<QString> textOrNumber(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

extern constinit const TagFamily standardTagFamily;
extern constinit const TagFamily interoperabilityTagFamily;
extern constinit const TagFamily canonMainTagFamily;
extern constinit const TagFamily canonCameraSettingsTagFamily;
extern constinit const TagFamily canonShotInfoTagFamily;
extern constinit const TagFamily canonCustomFunctionTagFamily;
extern constinit const TagFamily nikonFirstTagFamily;
extern constinit const TagFamily nikonSecondTagFamily;
extern constinit const TagFamily olympusTagFamily;
extern constinit const TagFamily olympusEquipmentTagFamily;
extern constinit const TagFamily olympusCameraSettingsTagFamily;
extern constinit const TagFamily olympusRawDevelopmentTagFamily;
extern constinit const TagFamily olympusRawDevelopment2TagFamily;
extern constinit const TagFamily olympusImageProcessingTagFamily;
extern constinit const TagFamily olympusFocusInfoTagFamily;
extern constinit const TagFamily casioTagFamily;
extern constinit const TagFamily casioSecondTagFamily;
extern constinit const TagFamily fujiTagFamily;

} // namespace glimmora
