/*
 * Tests the `thumbs` command, which writes one PNG thumbnail per picture found in the given
 * folders into the --out folder. With --json it reports one line per picture with path, output,
 * size, source and time, or an error. The fixture points XDG_CONFIG_HOME and XDG_CACHE_HOME into a
 * temporary home through MovedVariable, so the settings file and the shared thumbnail cache are
 * the test's own. The picture folder holds a.jpg with an embedded green thumbnail, b.jpg without
 * one, and a text file. The tests check which source each thumbnail came from and what the cache
 * holds afterwards.
 */
#include "CliRun.h"

#include "support/JpegFixture.h"
#include "support/ScenePictures.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

using test::encodeJpeg;
using test::flatScene;
using test::TempFolder;

// Points an environment variable elsewhere for the life of the object.
class MovedVariable {
public:
    // The old value is read before the variable is overwritten. Only the name pointer is kept, so
    // it must outlive the object; string literals do.
    MovedVariable(const char* name, const QString& value) : name_(name), previous_(qgetenv(name))
    {
        // encodeName turns the path into the file system's 8-bit encoding.
        qputenv(name_, QFile::encodeName(value));
    }
    // Puts the saved value back when the object goes out of scope.
    ~MovedVariable() { qputenv(name_, previous_); }
    // Copying is deleted so that exactly one object restores the variable.
    MovedVariable(const MovedVariable&) = delete;
    MovedVariable& operator=(const MovedVariable&) = delete;

private:
    const char* name_;
    QByteArray previous_;
};

// An EXIF block whose IFD1 holds a green 64 × 48 thumbnail.
QByteArray exifWithThumbnail()
{
    // A green 64 × 48 JPEG. Its colour differs from the red main picture, so the output shows
    // which image was used.
    const QByteArray thumbnail = encodeJpeg(flatScene(64, 48, Qt::green), 80);
    test::TiffBuilder tiff = test::tiffWithThumbnail(thumbnail);
    return test::exifSegment(tiff.build());
}

// Parses each non-empty line of the output into one object; a line that isn't JSON gives an empty
// object.
QList<QJsonObject> jsonLines(const QString& out)
{
    QList<QJsonObject> lines;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
        lines.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return lines;
}

// The personal folder and the shared thumbnail cache lie in the test's own folder.
class ThumbsCommandTest : public ::testing::Test {
protected:
    ThumbsCommandTest()
    {
        // a.jpg is a red 320 × 240 picture with the EXIF block inserted after its start marker.
        // b.jpg is the same red picture without a thumbnail. notes.txt is not a picture.
        pictures.write(QStringLiteral("a.jpg"), test::withSegmentAfterStart(encodeJpeg(flatScene(320, 240, Qt::red)),
                                                                            exifWithThumbnail()));
        pictures.write(QStringLiteral("b.jpg"), encodeJpeg(flatScene(320, 240, Qt::red)));
        pictures.write(QStringLiteral("notes.txt"), "no picture");
    }

    CliRun thumbs(const QStringList& options = {})
    {
        // The extra options go before the folder and --out.
        return runWith(QStringList{QStringLiteral("thumbs"), QStringLiteral("--json")} + options
                       + QStringList{pictures.path(), QStringLiteral("--out"), output()});
    }

    QString output() const { return home.file(QStringLiteral("out")); }
    QString sharedCache() const { return home.file(QStringLiteral("cache/thumbnails/normal")); }

    // Member order matters. home is built before config and cache, which take paths inside it.
    // Members are destroyed in reverse order, so the variables are restored before the home folder
    // goes.
    TempFolder home;
    MovedVariable config{"XDG_CONFIG_HOME", home.file(QStringLiteral("config"))};
    MovedVariable cache{"XDG_CACHE_HOME", home.file(QStringLiteral("cache"))};
    TempFolder pictures;
};

TEST_F(ThumbsCommandTest, WritesEachThumbnailAndTellsWhereItCameFrom)
{
    const CliRun first = thumbs();
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QList<QJsonObject> lines = jsonLines(first.out);
    // Two lines only: the text file is neither reported nor counted as a failure.
    ASSERT_EQ(lines.size(), 2);

    struct Expected {
        const char* name;
        QSize size;
        const char* source;
        const char* colour;
    };
    // The embedded thumbnail keeps its own 64 × 48 size. b.jpg is decoded and scaled from 320 ×
    // 240 to 80 × 60, keeping 4:3.
    const Expected expected[] = {{"a.jpg", {64, 48}, "embedded", "green"}, {"b.jpg", {80, 60}, "decoded", "red"}};
    for (int index = 0; index < 2; ++index) {
        const Expected& picture = expected[index];
        SCOPED_TRACE(picture.name);
        const QJsonObject& line = lines[index];
        // The output file is the picture's full name with ".png" appended, so "b.jpg" gives
        // "b.jpg.png".
        const QString written = output() + u'/' + QString::fromLatin1(picture.name) + QStringLiteral(".png");
        EXPECT_EQ(line[QStringLiteral("path")].toString(), pictures.file(QString::fromLatin1(picture.name)));
        EXPECT_EQ(line[QStringLiteral("output")].toString(), written);
        EXPECT_EQ(line[QStringLiteral("width")].toInt(), picture.size.width());
        EXPECT_EQ(line[QStringLiteral("height")].toInt(), picture.size.height());
        EXPECT_EQ(line[QStringLiteral("source")].toString(), QString::fromLatin1(picture.source));
        // The default of -1 makes a missing "milliseconds" field fail this check.
        EXPECT_GE(line[QStringLiteral("milliseconds")].toDouble(-1), 0);
        const QImage image(written);
        EXPECT_EQ(image.size(), picture.size);
        // All four corners must show the expected colour, so the image is uniform and came from
        // the expected source.
        EXPECT_EQ(test::cornerColours(image), QStringList(4, QString::fromLatin1(picture.colour)).join(u' '));
    }
    // Only the decoded b.jpg went into the shared cache; the embedded thumbnail was not stored
    // there.
    EXPECT_EQ(QDir(sharedCache()).entryList(QDir::Files).size(), 1);

    // The decoded picture now comes from the shared cache, also into a smaller box.
    const QList<QJsonObject> again = jsonLines(thumbs({QStringLiteral("--size"), QStringLiteral("40")}).out);
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[1][QStringLiteral("source")].toString(), QStringLiteral("shared-cache"));
    // A 40 box fits the 4:3 picture as 40 × 30.
    EXPECT_EQ(again[1][QStringLiteral("width")].toInt(), 40);
    EXPECT_EQ(QImage(output() + QStringLiteral("/b.jpg.png")).size(), QSize(40, 30));
}

TEST_F(ThumbsCommandTest, TheSettingKeepsTheSharedCacheClosed)
{
    // A settings file that turns UseSharedThumbnailCache off.
    home.write(QStringLiteral("config/glimmora/glimmora.xml"),
               "<Settings>\n<c Attr=\"UseSharedThumbnailCache\" Type=\"bool\">false</c>\n");
    // Two runs are made, so the second would come from the cache if the setting were ignored.
    for (int run = 0; run < 2; ++run) {
        const CliRun made = thumbs();
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        EXPECT_EQ(jsonLines(made.out).value(1)[QStringLiteral("source")].toString(), QStringLiteral("decoded"));
    }
    // With the setting off, the cache folder is never even created.
    EXPECT_FALSE(QFileInfo::exists(sharedCache()));
}

TEST_F(ThumbsCommandTest, AFailedPictureIsReportedAndTheOthersAreWritten)
{
    // broken.jpg sorts after a.jpg and b.jpg, so its report is the third line.
    pictures.write(QStringLiteral("broken.jpg"), "not a picture");

    const CliRun run = thumbs();

    // One failed picture makes the whole run end with 1, but the others are still written.
    EXPECT_EQ(run.status, 1);
    const QList<QJsonObject> lines = jsonLines(run.out);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2][QStringLiteral("path")].toString(), pictures.file(QStringLiteral("broken.jpg")));
    EXPECT_TRUE(lines[2][QStringLiteral("error")].toString().contains(QStringLiteral("Error reading picture")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("broken.jpg")));
    EXPECT_FALSE(QFileInfo::exists(output() + QStringLiteral("/broken.jpg.png")));
    EXPECT_TRUE(QFileInfo::exists(output() + QStringLiteral("/a.jpg.png")));
    EXPECT_TRUE(QFileInfo::exists(output() + QStringLiteral("/b.jpg.png")));
}

TEST_F(ThumbsCommandTest, AFolderThatIsNotThereFailsTheRun)
{
    // The first folder doesn't exist, but the run still goes on to the second.
    const CliRun run = runWith({QStringLiteral("thumbs"), home.file(QStringLiteral("gone")), pictures.path(),
                                QStringLiteral("--out"), output()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("gone")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("a.jpg")));
    EXPECT_TRUE(QFileInfo::exists(output() + QStringLiteral("/a.jpg.png")));
}

TEST_F(ThumbsCommandTest, RefusesBadArguments)
{
    const QString folder = pictures.path();
    const QString out = output();
    // Each case must end with usage error 2 and the command's usage text. They are: no --out, no
    // folder, --out without its value, sizes of 0 and 1025, a size that isn't a number, and an
    // unknown option.
    const QStringList cases[] = {
        {folder},
        {QStringLiteral("--out"), out},
        {folder, QStringLiteral("--out")},
        {QStringLiteral("--size"), QStringLiteral("0"), folder, QStringLiteral("--out"), out},
        {QStringLiteral("--size"), QStringLiteral("1025"), folder, QStringLiteral("--out"), out},
        {QStringLiteral("--size"), QStringLiteral("big"), folder, QStringLiteral("--out"), out},
        {QStringLiteral("--tiles"), folder, QStringLiteral("--out"), out},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = runWith(QStringList{QStringLiteral("thumbs")} + arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: glimmora-cli thumbs")));
    }
    // No refused run creates the output folder.
    EXPECT_FALSE(QFileInfo::exists(out));
}

} // namespace
} // namespace glimmora::cli
