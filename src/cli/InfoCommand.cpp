/*
 * Prints the listed picture data of JPEG files. runInfo reads the user's saved display options
 * once, then for each readable file reads the picture data under those options and groups it into
 * titled sections. fileObject flattens the sections into JSON rows, each tagged with its section
 * title, while printFile prints a title line followed by name-tab-text lines. Unreadable files are
 * reported and set status 1 without stopping the others.
 */
#include "InfoCommand.h"

#include "core/SettingsStore.h"
#include "jpeg/PictureDataRows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli info [--json] FILE...\n\n"
    "Prints the picture data of each JPEG file as the information pane lists it: the named EXIF\n"
    "entries (maker notes included) with their values as text, then the IPTC, XMP and APP12\n"
    "data and the comment, each section under its title (\"EXIF\", \"IPTC\", \"XMP\",\n"
    "\"APP12 info\", \"Comment\"), one \"name<TAB>value\" line an entry. The settings DisplayExifTranslation,\n"
    "DisplayExifID and DisplayUnknownExifMarker of the personal folder apply.\n"
    "With --json one JSON object a file:\n"
    "  {\"file\", \"rows\": [{\"section\", \"kind\", \"tag\", \"name\", \"text\", \"value\": [numbers]}]}\n"
    "where a fraction is given as its quotient (null for a zero denominator).\n"
    "A file that cannot be read gives exit status 1.\n";

// The user's own choices, read but never written back.
PictureDataOptions savedOptions()
{
    // The settings store is located from the executable's path, as for the program itself.
    SettingsStore settings(ProgramFolders::detect(QCoreApplication::applicationFilePath()));
    settings.read();
    // The read settings are only converted into options; nothing is stored back.
    return pictureDataOptions(settings);
}

QJsonValue elementNumber(const EntryElement& element)
{
    // A whole number is returned as it is, and a fraction as its quotient: 1/4 gives 0.25.
    if (!element.fraction)
        return element.numerator;
    if (element.denominator == 0)
        return QJsonValue();
    return double(element.numerator) / double(element.denominator);
}

QJsonObject rowObject(const QString& section, const PictureDataRow& row)
{
    // A row without elements gets an empty value array.
    QJsonArray values;
    for (const EntryElement& element : row.values)
        values.append(elementNumber(element));
    return {{QStringLiteral("section"), section},
            {QStringLiteral("kind"), row.kind},
            {QStringLiteral("tag"), row.tag},
            {QStringLiteral("name"), row.name},
            {QStringLiteral("text"), row.text},
            {QStringLiteral("value"), values}};
}

QJsonObject fileObject(const QString& path, const QList<PictureDataSection>& sections)
{
    QJsonArray rows;
    // Rows of all sections go into one flat array in section order, each naming its section. A
    // section without rows therefore leaves no trace in JSON, though the table still prints its
    // title.
    for (const PictureDataSection& section : sections) {
        for (const PictureDataRow& row : section.rows)
            rows.append(rowObject(section.title, row));
    }
    return {{QStringLiteral("file"), path}, {QStringLiteral("rows"), rows}};
}

void printFile(const QString& path, const QList<PictureDataSection>& sections, QTextStream& out)
{
    out << path << '\n';
    for (const PictureDataSection& section : sections) {
        out << section.title << '\n';
        for (const PictureDataRow& row : section.rows)
            out << row.name << '\t' << row.text << '\n';
    }
}

int runInfo(const QStringList& arguments, CliStreams& streams)
{
    const auto [json, files] = fileArguments(arguments);
    if (files.isEmpty()) {
        streams.err << usage;
        return 2;
    }
    // The options are read once for all files and passed both to reading and to sectioning, so the
    // two steps agree.
    const PictureDataOptions options = savedOptions();
    int status = 0;
    for (const QString& path : std::as_const(files)) {
        // An unreadable file is reported on err and sets status 1, and the loop moves on to the
        // next file.
        if (!QFileInfo(path).isReadable()) {
            streams.err << QStringLiteral("glimmora-cli info: cannot read \"%1\"\n").arg(path);
            status = 1;
            continue;
        }
        const QList<PictureDataSection> sections = pictureDataSections(readListedPictureData(path, options), options);
        if (json)
            streams.out << QString::fromUtf8(QJsonDocument(fileObject(path, sections)).toJson(QJsonDocument::Compact)) << '\n';
        else
            printFile(path, sections, streams.out);
    }
    return status;
}

} // namespace

CliCommand infoCommand()
{
    return {QStringLiteral("info"), QStringLiteral("print the picture data of JPEG files as names and texts"),
            QString::fromLatin1(usage), runInfo};
}

} // namespace glimmora::cli
