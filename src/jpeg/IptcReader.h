#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace glimmora {

// The datasets of the application record an editor stores in the APP13 segment ("Photoshop 3.0",
// resource 0x0404), as texts. A dataset met twice keeps its later text; the two lists gather all.
struct IptcRecord {
    QString objectName;
    QString urgency;
    QString category;
    QStringList supplementalCategories;
    QStringList keywords;
    QString specialInstructions;
    QDate dateCreated;  // invalid when the dataset is missing, short or not a date
    QString byline;
    QString bylineTitle;
    QString city;
    QString provinceState;
    QString country;  // datasets 100 (code) and 101 (name): the later one
    QString originalTransmissionReference;
    QString headline;
    QString credit;
    QString source;
    QString copyrightNotice;
    QString caption;
    QString captionWriter;

    bool operator==(const IptcRecord&) const = default;
};

// One name and value of the IPTC section; groups open with a header row ("Credits:") whose
// value is empty, list items have no name.
struct IptcRow {
    QString name;
    QString value;

    bool operator==(const IptcRow&) const = default;
};

// Reads the application record from an APP13 payload. The datasets are looked for in the IPTC
// resource when the payload holds Photoshop resources ("Photoshop 3.0"), else anywhere in it. Malformed
// data give fewer texts, never an error.
IptcRecord readIptc(QByteArrayView payload);

// The rows of the record in the order of the list, each group only when one of its texts is
// there; the date created in the user's long date form.
QList<IptcRow> iptcRows(const IptcRecord& record);

} // namespace glimmora
