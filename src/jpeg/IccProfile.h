#pragma once

#include "SavedMarker.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace glimmora {

// The colour profile split over the "ICC_PROFILE" APP2 segments, put together in the order of
// the chunks' sequence numbers. Nothing when there is none, or when the chunks do not add up:
// counts that differ, a sequence number that is 0, above the count or repeated, a chunk missing,
// or no profile bytes at all.
std::optional<QByteArray> readIccProfile(const QList<SavedMarker>& markers);

// The same from a file, through libjpeg's header reader.
std::optional<QByteArray> readIccProfile(const QString& path);

} // namespace glimmora
