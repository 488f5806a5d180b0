/*
 * Tests the view command, which decodes a picture and scales it to fit a --box, applies its
 * orientation flag unless told not to, and writes the result to the -o file. Three cases are
 * covered: the size and orientation of the output, the refusal of unreadable files and bad
 * arguments, and a fit check on every sample JPEG that is present.
 */
#include "CliRun.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace glimmora::cli {
namespace {

using test::TempFolder;

TEST(CliView, WritesTheFittedUprightPicture)
{
    // A 300 × 200 scene, red on the left and blue on the right, stored turned a quarter the
    // other way with orientation flag 6.
    QImage scene(300, 200, QImage::Format_RGB32);
    QPainter painter(&scene);
    painter.fillRect(0, 0, 150, 200, Qt::red);
    painter.fillRect(150, 0, 150, 200, Qt::blue);
    painter.end();
    const TempFolder folder;
    const QString stored = folder.write(QStringLiteral("turned.jpg"),
                                        test::withOrientation(test::encodeJpeg(scene.transformed(QTransform().rotate(270))), 6));
    const QString output = folder.file(QStringLiteral("out.png"));

    // The decoder reduces by 5/8 to 188 × 125 (upright), which the box then takes to 150 × 99.
    struct Case {
        // When the result is not upright, the colour check is skipped, because the halves then lie
        // top and bottom.
        QStringList options;
        QSize size;
        bool upright;
    };
    const Case cases[] = {
        {{}, {150, 99}, true},
        {{QStringLiteral("--no-orientation")}, {99, 150}, false},
        {{QStringLiteral("--interpolator"), QStringLiteral("4")}, {150, 99}, true},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.options.join(u' ').toStdString());
        const CliRun run = runWith(QStringList{QStringLiteral("view"), stored, QStringLiteral("--box"),
                                               QStringLiteral("150x150"), QStringLiteral("-o"), output} +
                                   example.options);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QImage written(output);
        ASSERT_EQ(written.size(), example.size);
        if (example.upright) {
            // A threshold of 200 allows for JPEG and scaling loss while still telling red from
            // blue at the left and right edges.
            EXPECT_GT(qRed(written.pixel(5, 50)), 200);
            EXPECT_GT(qBlue(written.pixel(145, 50)), 200);
        }
    }
}

TEST(CliView, RefusesWhatItCannotShow)
{
    const TempFolder folder;
    // The bytes begin like a JPEG but hold no picture, so decoding fails with status 1, and no
    // output file may be created.
    const QString broken = folder.write(QStringLiteral("broken.jpg"), QByteArrayLiteral("\xFF\xD8\xFF\xE0 not a picture"));
    const QString output = folder.file(QStringLiteral("out.png"));
    const CliRun unreadable = runWith({QStringLiteral("view"), broken, QStringLiteral("--box"), QStringLiteral("100x100"),
                                       QStringLiteral("-o"), output});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_TRUE(unreadable.err.contains(QStringLiteral("Error reading picture")));
    EXPECT_FALSE(QFile::exists(output));

    const QString good = folder.write(QStringLiteral("good.jpg"), test::plainJpeg());
    // A missing --box, a zero-width box and a missing -o are all usage errors and give status 2.
    for (const QStringList& arguments : {QStringList{QStringLiteral("view"), good, QStringLiteral("-o"), output},
                                         QStringList{QStringLiteral("view"), good, QStringLiteral("--box"),
                                                     QStringLiteral("0x100"), QStringLiteral("-o"), output},
                                         QStringList{QStringLiteral("view"), good, QStringLiteral("--box"),
                                                     QStringLiteral("100x100")}}) {
        EXPECT_EQ(runWith(arguments).status, 2) << arguments.join(u' ').toStdString();
    }
}

TEST(CliView, EverySampleFits)
{
    // The folder comes from a build-time definition, and the test is skipped when it holds no
    // JPEGs.
    const QDir samples(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    const QStringList names = samples.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        GTEST_SKIP() << "no sample pictures in " << samples.path().toStdString();
    const TempFolder folder;
    const QString output = folder.file(QStringLiteral("out.png"));
    for (const QString& name : names) {
        const CliRun run = runWith({QStringLiteral("view"), samples.filePath(name), QStringLiteral("--box"),
                                    QStringLiteral("320x240"), QStringLiteral("-o"), output});
        ASSERT_EQ(run.status, 0) << name.toStdString() << ": " << run.err.toStdString();
        const QImage written(output);
        // Fitting means neither side exceeds the box and at least one side meets it, so the aspect
        // ratio is kept.
        EXPECT_TRUE(written.width() <= 320 && written.height() <= 240 && (written.width() == 320 || written.height() == 240))
            << name.toStdString() << " " << written.width() << "x" << written.height();
    }
}

} // namespace
} // namespace glimmora::cli
