#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace glimmora::test {

// Our reading of a JPEG file's IPTC and XMP data (readExifData) against exiftool's. Checked:
// - every text of the IPTC record equals exiftool's tag of the same dataset, each keyword and
//   supplemental category in its place, the date created as a date;
// - every XMP item equals exiftool's tag: the items named as the packet names them
//   ("dc:subject") by their group and tag name, list items in their place in exiftool's list;
//   the items found by their element's text by their tag name in any XMP group, a list as its
//   items joined by blanks.
// The rules that undo exiftool's own forms, each with its reason, are in
// ExiftoolIptcXmpComparison.cpp.

// The differences, one line for people each ("IPTC City: ours \"x\", exiftool \"y\""); empty when
// the readings agree. When exiftool cannot be run, the one line says so.
QStringList iptcXmpDifferences(const QString& path);

} // namespace glimmora::test
