#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace glimmora {

// One name and value of the XMP section.
struct XmpItem {
    QString name;
    QString value;

    bool operator==(const XmpItem&) const = default;
};

// The items of an XMP segment (the whole APP1 segment or its payload), in two parts:
// - the elements of the well-known prefixes ("exif:", "dc:", "xap:"...) wherever they stand, each
//   named by the text after its prefix and valued by its text without tags, nested lists as one
//   value;
// - then, when the packet is well-formed XML, the properties written as attributes of
//   rdf:Description, each item of an rdf:Bag, rdf:Seq or rdf:Alt, and the properties of text
//   alone whose prefix the scan does not know, named as the packet names them ("xmp:Rating",
//   "dc:subject"); an item of another language than the default one has it in brackets after
//   the name ("dc:title [de]").
// Malformed data give fewer items, never an error.
QList<XmpItem> readXmp(QByteArrayView block);

// The two parts of readXmp on their own.
QList<XmpItem> scannedXmpItems(QByteArrayView block);
QList<XmpItem> packetXmpItems(QByteArrayView block);

} // namespace glimmora
