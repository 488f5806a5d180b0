#pragma once

#include "SegmentSource.h"

#include "core/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace glimmora {

// The payload of a COM segment for a comment: the comment in UTF-8 (one byte per character for
// ASCII) and a zero byte. Empty for an empty comment; nothing when the comment has more than
// 65520 characters or does not fit into a segment.
std::optional<QByteArray> commentPayload(const QString& text);

// The JPEG data with a new first comment: the COM segment right after the APP segments is
// replaced (or a new one put there), later COM segments stay; an empty payload removes the
// first comment. Everything after the first comment is kept as it was, the bytes after the
// picture's end (trailerStart) included. Nothing when the data do not start with FF D8, when the
// APP segments do not end at a COM segment or a marker of the picture itself, or when the
// picture does not end (findPictureEnd).
std::optional<QByteArray> withCommentSegment(SegmentSource& source, const QByteArray& payload);

// Replaces the file by the same picture with the comment. Its last-write time becomes the given
// one (the picture date), else stays what it was. On failure the file is left as it was.
Outcome writeCommentSegment(const QString& path, const QString& text,
                            const std::optional<QDateTime>& lastWrite = std::nullopt);

} // namespace glimmora
