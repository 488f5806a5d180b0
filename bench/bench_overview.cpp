// The overview page filling a large folder, driven offscreen as the window drives it.
//
// - OverviewFill/N: a folder of N camera-like pictures (640 × 480 with a 160 × 120 EXIF thumbnail,
//   made once and kept under the build folder) becomes the page's list. Measured:
//   firstScreenMs, the time from the fill until every tile of the first screenful has arrived;
//   allTilesMs, until every tile has; longestStallMs, the longest gap between two turns of the
//   event loop while the list fills (a 1 ms timer notes each turn); residentMiB, the resident size
//   once every tile has arrived, residentGrowthMiB, how far it grew during the fill, and
//   thumbnailPixelMiB, what the thumbnails the page holds take of it (it keeps them within a
//   budget); then middleScreenMs, the time until the screenful in the middle of the folder is
//   shown again after scrolling there, with middleLongestStallMs meanwhile; scrollThroughMs and
//   scrollLongestStallMs, a page down every 16 ms from the top to the end.
//
// N is 10,000 unless GLIMMORA_OVERVIEW_PICTURES says otherwise. With GLIMMORA_OVERVIEW_GRAB set to
// a file name, the page is saved there as it looks with every tile loaded.

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureList.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "views/OverviewGrid.h"
#include "views/OverviewModel.h"
#include "views/OverviewPage.h"

#include "ProcessStatus.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <optional>

namespace {

using namespace glimmora;

constexpr int defaultPictureCount = 10000;
constexpr int differentPictures = 16;
const QSize pageSize(1200, 800);
// A page that has not loaded its tiles by then has hung.
constexpr int patienceMilliseconds = 600000;

int pictureCount()
{
    bool valid = false;
    const int count = qEnvironmentVariableIntValue("GLIMMORA_OVERVIEW_PICTURES", &valid);
    return valid && count > 0 ? count : defaultPictureCount;
}

QByteArray jpegOf(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(picture) ? bytes : QByteArray();
}

// A camera's view of something: a gradient with a few shapes, different for each variant.
QImage scene(int variant, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(variant * 360 / differentPictures, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((variant * 360 / differentPictures + 90) % 360, 200, 90));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int shape = 0; shape < 6; ++shape) {
        painter.setBrush(QColor::fromHsv((variant * 40 + shape * 55) % 360, 180, 200));
        painter.drawEllipse(QPoint((shape * 131 + variant * 37) % size.width(), (shape * 89 + variant * 53) % size.height()),
                            size.width() / 8, size.height() / 6);
    }
    return picture;
}

// An APP1 segment with a little-endian TIFF block: IFD0 with the orientation, IFD1 naming the
// JPEG thumbnail that follows the directories.
QByteArray exifWithThumbnail(const QByteArray& thumbnail)
{
    QByteArray tiff("II\x2A\x00\x08\x00\x00\x00", 8);
    const auto appendLittleEndian = [&](auto value) {
        const auto stored = qToLittleEndian(value);
        tiff.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    };
    // One value of a SHORT or LONG entry; a SHORT sits in the first two bytes of the field.
    const auto appendEntry = [&](quint16 tag, quint16 type, quint32 value) {
        appendLittleEndian(tag);
        appendLittleEndian(type);
        appendLittleEndian(quint32(1));
        appendLittleEndian(value);
    };
    constexpr quint32 ifd0Size = 2 + 12 + 4;
    constexpr quint32 ifd1Offset = 8 + ifd0Size;
    constexpr quint32 ifd1Size = 2 + 3 * 12 + 4;
    constexpr quint32 thumbnailOffset = ifd1Offset + ifd1Size;
    appendLittleEndian(quint16(1));
    appendEntry(0x0112, 3, 1);
    appendLittleEndian(ifd1Offset);
    appendLittleEndian(quint16(3));
    appendEntry(0x0103, 3, 6);
    appendEntry(0x0201, 4, thumbnailOffset);
    appendEntry(0x0202, 4, quint32(thumbnail.size()));
    appendLittleEndian(quint32(0));
    tiff += thumbnail;
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const quint16 length = quint16(payload.size() + 2);
    return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
}

QByteArray cameraPicture(int variant)
{
    const QImage picture = scene(variant, {640, 480});
    const QByteArray jpeg = jpegOf(picture, 85);
    const QByteArray thumbnail = jpegOf(picture.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 80);
    if (jpeg.isEmpty() || thumbnail.isEmpty())
        return {};
    return jpeg.left(2) + exifWithThumbnail(thumbnail) + jpeg.mid(2);
}

// The folder of count pictures, made on the first run and kept beside the benchmark program.
std::optional<QStringList> pictureFolder(int count)
{
    const QString folder = QApplication::applicationDirPath() + QStringLiteral("/../bench-data/overview-%1/").arg(count);
    if (!QDir().mkpath(folder))
        return std::nullopt;
    QList<QByteArray> variants;
    QStringList paths;
    for (int index = 0; index < count; ++index) {
        const QString path = folder + QStringLiteral("IMG_%1.JPG").arg(index, 5, 10, QLatin1Char('0'));
        paths.append(path);
        if (QFile::exists(path))
            continue;
        if (variants.isEmpty()) {
            for (int variant = 0; variant < differentPictures; ++variant)
                variants.append(cameraPicture(variant));
        }
        QFile file(path);
        const QByteArray& bytes = variants[index % differentPictures];
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return std::nullopt;
    }
    return paths;
}

// The rows of the tiles the viewport shows.
std::vector<int> shownRows(OverviewPage& page)
{
    std::vector<int> rows;
    const QRect viewport = page.grid().viewport()->rect();
    for (int row = 0; row < page.model().rowCount(); ++row) {
        if (page.grid().visualRect(page.model().index(row)).intersects(viewport))
            rows.push_back(row);
        else if (!rows.empty())
            break;
    }
    return rows;
}

bool allArrived(OverviewPage& page, const std::vector<int>& rows)
{
    return std::all_of(rows.begin(), rows.end(), [&](int row) {
        return page.model().tileState(row) != OverviewModel::TileState::Waiting;
    });
}

void OverviewFill(benchmark::State& state)
{
    const int count = pictureCount();
    const std::optional<QStringList> paths = pictureFolder(count);
    if (!paths) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    registerBuiltInFormats(formats, settings, false);
    PictureList list(ListKind::Folder);
    PictureList marked(ListKind::Marked);
    PictureObserverTable observers;

    for (auto _ : state) {
        list.clear();
        malloc_trim(0);
        const std::optional<qint64> before = statusKiB("VmRSS:");
        OverviewPage page([&]() -> PictureList& { return list; }, [] { return QStringLiteral("Benchmark"); }, marked,
                          settings, formats, observers);
        page.resize(pageSize);
        page.show();
        page.activate(2);
        for (const QString& path : *paths)
            list.entries().add(path);

        int arrived = 0;
        QObject::connect(&page.model(), &QAbstractItemModel::dataChanged, [&] { ++arrived; });
        qint64 longestStall = 0;
        QElapsedTimer sinceTurn;
        QTimer turns;
        turns.setInterval(1);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, sinceTurn.restart());
        });
        QElapsedTimer fill;
        fill.start();
        sinceTurn.start();
        turns.start();
        page.reloadAll();
        const std::vector<int> screenful = shownRows(page);
        std::optional<qint64> firstScreen;
        while (arrived < count && fill.elapsed() < patienceMilliseconds) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!firstScreen && allArrived(page, screenful))
                firstScreen = fill.elapsed();
        }
        const qint64 allTiles = fill.elapsed();
        turns.stop();
        state.SetIterationTime(double(allTiles) / 1000);
        if (arrived < count || !firstScreen) {
            state.SkipWithError("the page did not load its tiles");
            return;
        }
        const std::optional<qint64> after = statusKiB("VmRSS:");
        state.counters["firstScreenMs"] = double(*firstScreen);
        state.counters["screenfulTiles"] = double(screenful.size());
        state.counters["allTilesMs"] = double(allTiles);
        state.counters["longestStallMs"] = double(longestStall);
        state.counters["thumbnailPixelMiB"] = double(page.model().heldThumbnailBytes()) / (1024 * 1024);
        if (before && after) {
            state.counters["residentMiB"] = double(*after) / 1024;
            state.counters["residentGrowthMiB"] = double(*after - *before) / 1024;
        }
        // Back to the middle of the folder, whose thumbnails the page may have dropped meanwhile.
        page.grid().scrollTo(page.model().index(count / 2), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        const std::vector<int> middle = shownRows(page);
        QElapsedTimer back;
        back.start();
        longestStall = 0;
        sinceTurn.restart();
        turns.start();
        while (!allArrived(page, middle) && back.elapsed() < patienceMilliseconds)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        turns.stop();
        state.counters["middleScreenMs"] = double(back.elapsed());
        state.counters["middleLongestStallMs"] = double(longestStall);

        // A page down every frame (16 ms) from the top to the end, as a held key or a flung
        // wheel does; the thumbnails of passed pages that were dropped are made again meanwhile.
        QScrollBar& bar = *page.grid().verticalScrollBar();
        bar.setValue(0);
        QTimer frames;
        frames.setInterval(16);
        QObject::connect(&frames, &QTimer::timeout, [&] { bar.setValue(bar.value() + bar.pageStep()); });
        QElapsedTimer through;
        through.start();
        longestStall = 0;
        sinceTurn.restart();
        turns.start();
        frames.start();
        while (bar.value() < bar.maximum() && through.elapsed() < patienceMilliseconds)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        frames.stop();
        turns.stop();
        state.counters["scrollThroughMs"] = double(through.elapsed());
        state.counters["scrollLongestStallMs"] = double(longestStall);
        const QString grab = qEnvironmentVariable("GLIMMORA_OVERVIEW_GRAB");
        if (!grab.isEmpty() && !page.grab().save(grab))
            state.SkipWithError("the page could not be saved");
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("OverviewFill", OverviewFill)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
