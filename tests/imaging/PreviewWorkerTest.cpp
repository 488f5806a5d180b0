/*
 * Checks a worker that turns picture files into previews fitted into a 40 × 30 box and reports
 * each one through its ready signal with the file's path. The fixture records every ready signal
 * in `delivered`. `delivers` waits until the newest entry is for a given path. The tests check the
 * fitted size, a null picture for a file that does not decode, and that rapid requests may drop
 * some files but keep their order and always deliver the last one.
 */
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/thumbnails/PreviewWorker.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QImage>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// The two arguments of one ready signal, kept so the test can check them afterwards.
struct DecodedPreview {
    QString path;
    QImage picture;
};

// The previews a worker delivered to the test's thread, in their order.
class PreviewWorkerTest : public ::testing::Test {
protected:
    PreviewWorkerTest()
    {
        registerBuiltInFormats(formats, settings, false);
        // The worker is the context object, so the lambda runs in the thread the worker object
        // belongs to and the connection ends when the worker does.
        QObject::connect(&worker, &PreviewWorker::ready, &worker, [this](const QString& path, const QImage& picture) {
            delivered.append({path, picture});
        });
    }

    bool delivers(const QString& path)
    {
        // Only the newest entry counts, so an earlier delivery of the same path does not satisfy a
        // later wait once something else has arrived.
        return test::waitUntil([&] { return !delivered.isEmpty() && delivered.last().path == path; });
    }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    PreviewWorker worker{formats, QSize(40, 30)};
    QList<DecodedPreview> delivered;
};

TEST_F(PreviewWorkerTest, DeliversThePictureFittedIntoTheBoxAndNothingForAFileThatIsNoPicture)
{
    const QString picture = folder.write(QStringLiteral("wide.jpg"), test::plainJpeg(160, 60));
    const QString broken = folder.write(QStringLiteral("broken.jpg"), "no picture");

    worker.request(picture);
    ASSERT_TRUE(delivers(picture));
    // 160 × 60 is limited by width: a quarter of it is 40 wide, and 60 / 4 gives 15.
    EXPECT_EQ(delivered.last().picture.size(), QSize(40, 15));

    worker.request(broken);
    ASSERT_TRUE(delivers(broken));
    // A file that does not decode still produces a ready signal, but with a null picture.
    EXPECT_TRUE(delivered.last().picture.isNull());
}

TEST_F(PreviewWorkerTest, RequestsFasterThanDecodingSkipPicturesButNeverTheLast)
{
    QStringList requested;
    for (int number = 0; number < 40; ++number)
        requested.append(folder.write(QStringLiteral("%1.jpg").arg(number), test::plainJpeg(320, 240)));

    for (const QString& path : requested)
        worker.request(path);

    ASSERT_TRUE(delivers(requested.last()));
    // Requests that arrive while another file is decoding may be dropped, so there can be fewer
    // deliveries than requests.
    EXPECT_LE(delivered.size(), requested.size());
    // Whatever was skipped, the pictures come in the order they were asked for.
    qsizetype searchFrom = 0;
    for (const DecodedPreview& preview : std::as_const(delivered)) {
        const qsizetype found = requested.indexOf(preview.path, searchFrom);
        // Searching only past the previous match fails with -1 on a repeated path or one delivered
        // out of order.
        ASSERT_GE(found, searchFrom) << preview.path.toStdString();
        // Skipped files are left out entirely rather than delivered as null pictures.
        EXPECT_FALSE(preview.picture.isNull());
        searchFrom = found + 1;
    }
}

} // namespace
} // namespace glimmora
