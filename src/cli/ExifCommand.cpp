/*
 * Prints the EXIF entry tree of JPEG files. runExif separates --json from the files, reports
 * unreadable files and reads each remaining file's EXIF data once. fileObject flattens the entry
 * tree with listEntries and turns each value into JSON under one shared EntryDataBudget, then adds
 * orientation, date and thumbnail location. The table form is printFile reading that same JSON
 * object back, so both outputs carry identical values.
 */
#include "ExifCommand.h"

#include "jpeg/EntryElements.h"
#include "jpeg/ExifReader.h"
#include "jpeg/Orientation.h"
#include "jpeg/PictureDate.h"
#include "jpeg/TiffReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli exif [--json] FILE...\n\n"
    "Prints every EXIF entry of each JPEG file as it is stored: the directory it stands in\n"
    "(IFD0, Exif, GPS, Interop, IFD1, MakerNote), tag, type, count and value, then the\n"
    "orientation flag, the picture date and where the thumbnail lies in the EXIF block.\n"
    "With --json one JSON object a file:\n"
    "  {\"file\", \"byteOrder\": \"II\"|\"MM\", \"entries\": [{\"dir\", \"tag\", \"type\", \"count\",\n"
    "   \"value\": [numbers] or \"text\", \"rational\": [[numerator, denominator]...]}],\n"
    "   \"orientation\", \"date\": \"YYYY:MM:DD HH:MM:SS\", \"thumbnail\": {\"offset\", \"length\"}}\n"
    "Values end where the EXIF block ends. In files that point many entries at the same\n"
    "data, values become null once a few times the block has been printed.\n"
    "A file that cannot be read gives exit status 1.\n";

// Values longer than this are cut; no camera stores more in one entry.
constexpr quint32 mostElements = 65536;

// Pairs an entry with the directory name it is printed under. The pointer refers into the
// ExifData's entry lists, which must outlive the listing.
struct ListedEntry {
    QString directory;
    const ExifEntry* entry;
};

// Known kinds get fixed names, WindowsText and None inherit the name of the directory they stand
// in, and every other kind is printed as a maker note directory.
QString directoryName(DirectoryKind kind, const QString& standingIn)
{
    switch (kind) {
    case DirectoryKind::Ifd0: return QStringLiteral("IFD0");
    case DirectoryKind::Exif: return QStringLiteral("Exif");
    case DirectoryKind::Gps: return QStringLiteral("GPS");
    case DirectoryKind::Ifd1: return QStringLiteral("IFD1");
    case DirectoryKind::Interoperability: return QStringLiteral("Interop");
    case DirectoryKind::WindowsText:
    case DirectoryKind::None: return standingIn;
    default: return QStringLiteral("MakerNote");
    }
}

// Every entry in file order, each followed by the entries of the directory it points to.
void listEntries(const QList<ExifEntry>& entries, const QString& standingIn, QList<ListedEntry>& listed)
{
    for (const ExifEntry& entry : entries) {
        const QString directory = directoryName(entry.kind, standingIn);
        listed.append({directory, &entry});
        if (!entry.children.isEmpty())
            listEntries(entry.children, directoryName(entry.children.first().kind, directory), listed);
    }
}

QString dateText(const QDateTime& date)
{
    // An invalid or missing date gives an empty string.
    return date.isValid() ? date.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")) : QString();
}

QJsonObject fileObject(const QString& path, const ExifData& data)
{
    // Value offsets are resolved relative to exifTiffStart inside the EXIF block.
    const TiffReader reader(data.exif, data.exifTiffStart);
    QList<ListedEntry> listed;
    listEntries(data.entries, QStringLiteral("IFD0"), listed);

    QJsonArray entries;
    // One budget serves every entry of the file. An entry it refuses is not read and gets a null
    // value.
    EntryDataBudget budget(reader);
    for (const ListedEntry& item : std::as_const(listed)) {
        const ExifEntry& entry = *item.entry;
        QJsonObject object{{QStringLiteral("dir"), item.directory},
                           {QStringLiteral("tag"), entry.tag},
                           {QStringLiteral("type"), entry.type},
                           {QStringLiteral("count"), qint64(entry.count)}};
        if (!budget.take(entry)) {
            object.insert(QStringLiteral("value"), QJsonValue());
        } else if (entry.type == tiff::Float || entry.type == tiff::Double) {
            QJsonArray numbers;
            for (const double number : entryRealNumbers(reader, entry, mostElements))
                numbers.append(number);
            object.insert(QStringLiteral("value"), numbers);
        } else if (entry.type == tiff::Ascii) {
            object.insert(QStringLiteral("value"), QString::fromLatin1(entryText(reader, entry, mostElements)));
        } else {
            QJsonArray numbers, fractions;
            for (const EntryElement& element : entryElements(reader, entry, mostElements)) {
                if (!element.fraction) {
                    numbers.append(element.numerator);
                    continue;
                }
                // A fraction appears twice: its quotient in value (null for a zero denominator)
                // and its raw pair in rational. For example, 1/250 gives 0.004 and [1, 250].
                numbers.append(element.denominator ? QJsonValue(double(element.numerator) / double(element.denominator))
                                                   : QJsonValue());
                fractions.append(QJsonArray{element.numerator, element.denominator});
            }
            object.insert(QStringLiteral("value"), numbers);
            // The rational key is present only when the entry held at least one fraction.
            if (!fractions.isEmpty())
                object.insert(QStringLiteral("rational"), fractions);
        }
        entries.append(object);
    }

    QJsonObject file{{QStringLiteral("file"), path},
                     {QStringLiteral("byteOrder"), data.exif.isEmpty() ? QJsonValue() : QJsonValue(reader.littleEndian() ? QStringLiteral("II") : QStringLiteral("MM"))},
                     {QStringLiteral("entries"), entries},
                     {QStringLiteral("orientation"), readOrientation(path)},
                     {QStringLiteral("date"), dateText(readPictureDate(path))}};
    if (data.thumbnail.found()) {
        file.insert(QStringLiteral("thumbnail"), QJsonObject{{QStringLiteral("offset"), data.thumbnail.offset},
                                                             {QStringLiteral("length"), data.thumbnail.length}});
    }
    return file;
}

// The same as a table for people.
void printFile(const QJsonObject& file, QTextStream& out)
{
    out << file[QStringLiteral("file")].toString() << '\n';
    for (const QJsonValue& value : file[QStringLiteral("entries")].toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue shown = entry[QStringLiteral("value")];
        // A null value, like an array, goes through toArray and so prints as "[]".
        QString text = shown.isString() ? shown.toString() : QString::fromUtf8(QJsonDocument(shown.toArray()).toJson(QJsonDocument::Compact));
        // Long values are cut to 97 characters plus "...", 100 in all.
        if (text.size() > 100)
            text = text.left(97) + QStringLiteral("...");
        // The directory is left-aligned in 9 characters, the tag is shown as 4 zero-padded hex
        // digits, the type is right-aligned in 2 and the count is left-aligned in 6.
        out << QStringLiteral("  %1 0x%2 type %3 count %4  %5\n")
                   .arg(entry[QStringLiteral("dir")].toString(), -9)
                   .arg(entry[QStringLiteral("tag")].toInt(), 4, 16, QLatin1Char('0'))
                   .arg(entry[QStringLiteral("type")].toInt(), 2)
                   .arg(entry[QStringLiteral("count")].toInteger(), -6)
                   .arg(text);
    }
    out << QStringLiteral("  orientation %1, date %2").arg(file[QStringLiteral("orientation")].toInt()).arg(file[QStringLiteral("date")].toString());
    const QJsonObject thumbnail = file[QStringLiteral("thumbnail")].toObject();
    // A file without a thumbnail object yields an empty object here, so nothing is appended.
    if (!thumbnail.isEmpty())
        out << QStringLiteral(", thumbnail at %1, %2 bytes").arg(thumbnail[QStringLiteral("offset")].toInteger()).arg(thumbnail[QStringLiteral("length")].toInteger());
    out << '\n';
}

int runExif(const QStringList& arguments, CliStreams& streams)
{
    const auto [json, files] = fileArguments(arguments);
    // Without files the usage goes to err, with status 2.
    if (files.isEmpty()) {
        streams.err << usage;
        return 2;
    }
    int status = 0;
    for (const QString& path : std::as_const(files)) {
        // An unreadable file sets status 1, but the remaining files are still printed.
        if (!QFileInfo(path).isReadable()) {
            streams.err << QStringLiteral("glimmora-cli exif: cannot read \"%1\"\n").arg(path);
            status = 1;
            continue;
        }
        const QJsonObject file = fileObject(path, readExifData(path));
        // JSON output is one compact line per file.
        if (json)
            streams.out << QString::fromUtf8(QJsonDocument(file).toJson(QJsonDocument::Compact)) << '\n';
        else
            printFile(file, streams.out);
    }
    return status;
}

} // namespace

CliCommand exifCommand()
{
    return {QStringLiteral("exif"), QStringLiteral("print the EXIF entries of JPEG files"), QString::fromLatin1(usage),
            runExif};
}

} // namespace glimmora::cli
