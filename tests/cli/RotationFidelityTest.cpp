// Rotating the real camera pictures in ../shared/samples right, as the program does it, against
// jpegtran doing the same turn on its own.

#include "CliRun.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace glimmora::cli {
namespace {

constexpr int orientationTag = 0x0112;

// What a turn may change: the orientation, the picture's size (EXIF and Interoperability), and
// the thumbnail's place and length.
const QSet<int> changedByTheTurn{orientationTag, 0xA002, 0xA003, 0x1001, 0x1002, 0x0201, 0x0202};

// The jpegtran turn that shows the picture as the program's "rotate right" does: the turn of the
// orientation flag first, then 90° clockwise.
const std::map<int, QString> turnForOrientation{{1, QStringLiteral("90")}, {6, QStringLiteral("180")}};

QJsonArray exifEntries(const QString& picture)
{
    const CliRun run = runWith({QStringLiteral("exif"), QStringLiteral("--json"), picture});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("entries")).toArray();
}

int orientationIn(const QJsonArray& entries)
{
    for (const QJsonValue& entry : entries) {
        const QJsonObject fields = entry.toObject();
        if (fields.value(QStringLiteral("tag")).toInt() == orientationTag &&
            fields.value(QStringLiteral("dir")).toString() == QStringLiteral("IFD0"))
            return fields.value(QStringLiteral("value")).toArray().at(0).toInt();
    }
    return 1;
}

bool inMakerNote(const QJsonObject& entry) { return entry.value(QStringLiteral("dir")).toString() == QStringLiteral("MakerNote"); }

// A maker note whose entries claim more bytes than a segment holds was not understood: what the
// reader shows of it are bytes from elsewhere in the block.
bool makerNoteMisread(const QJsonArray& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const QJsonValue& entry) {
        const QJsonObject fields = entry.toObject();
        return inMakerNote(fields) && fields.value(QStringLiteral("count")).toDouble() > 65535;
    });
}

// One line per entry, so that a difference names the entries concerned.
QStringList withoutTheTurnsEntries(const QJsonArray& entries, bool withMakerNote)
{
    QStringList kept;
    for (const QJsonValue& entry : entries) {
        const QJsonObject fields = entry.toObject();
        if (changedByTheTurn.contains(fields.value(QStringLiteral("tag")).toInt()) || (!withMakerNote && inMakerNote(fields)))
            continue;
        kept.append(QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)));
    }
    return kept;
}

// The stored pixels, not turned by any orientation flag.
QImage storedPixels(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST(RotationFidelity, EverySampleTurnsAsJpegtranTurnsItAndKeepsItsPictureData)
{
    const QDir samples(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    const QStringList pictures = samples.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files);
    if (pictures.isEmpty())
        GTEST_SKIP() << "no sample pictures in " << samples.path().toStdString();
    const QString jpegtran = QStandardPaths::findExecutable(QStringLiteral("jpegtran"));
    if (jpegtran.isEmpty())
        GTEST_SKIP() << "jpegtran is not installed";

    test::TempFolder folder;
    for (const QString& name : pictures) {
        SCOPED_TRACE(name.toStdString());
        const QString ours = folder.file(name);
        ASSERT_TRUE(QFile::copy(samples.filePath(name), ours));
        const QJsonArray before = exifEntries(ours);
        const int orientation = orientationIn(before);
        const auto turn = turnForOrientation.find(orientation);
        if (turn == turnForOrientation.end()) {
            ADD_FAILURE() << "no jpegtran turn written down for orientation " << orientation;
            continue;
        }
        const QString theirs = folder.file(QStringLiteral("jpegtran-") + name);
        ASSERT_EQ(QProcess::execute(jpegtran, {QStringLiteral("-trim"), QStringLiteral("-copy"), QStringLiteral("all"),
                                               QStringLiteral("-rotate"), turn->second, QStringLiteral("-outfile"),
                                               theirs, ours}),
                  0);

        ASSERT_EQ(runWith({QStringLiteral("rotate"), ours}).status, 0);

        const QImage turned = storedPixels(ours);
        ASSERT_FALSE(turned.isNull());
        EXPECT_TRUE(turned == storedPixels(theirs)) << "the pixels differ from jpegtran's";
        const QJsonArray after = exifEntries(ours);
        EXPECT_EQ(orientationIn(after), 1);
        const bool withMakerNote = !makerNoteMisread(before);
        if (!withMakerNote)
            std::cout << name.toStdString() << ": its maker note is not understood; the other entries are compared\n";
        EXPECT_EQ(withoutTheTurnsEntries(after, withMakerNote), withoutTheTurnsEntries(before, withMakerNote));
    }
}

} // namespace
} // namespace glimmora::cli
