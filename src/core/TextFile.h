#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace glimmora {

// Every text file of the program is written as UTF-8 with a byte-order mark and read with
// byte-order-mark detection: FF FE little-endian UTF-16, FE FF big-endian UTF-16, EF BB BF
// UTF-8, and without a mark one character per byte (ISO 8859-1).

// Decodes the bytes of a text file. Malformed UTF-8 sequences are dropped.
QString decodeText(const QByteArray& bytes);

// The whole file as text; an empty or unreadable file gives an empty text.
QString readText(const QString& path);

// The bytes writeText puts into a file: the UTF-8 byte-order mark, then the text in UTF-8.
QByteArray encodeText(const QString& text);

// Writes the file anew through a temporary file, so that a failed write leaves the old one whole.
Outcome writeText(const QString& path, const QString& text);

// The same for any bytes; the file gets the permissions when they are given. The failure names
// the file (32833) and the reason.
Outcome writeFileWhole(const QString& path, const QByteArray& bytes,
                       std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace glimmora
