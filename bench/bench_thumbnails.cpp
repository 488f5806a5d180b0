// Thumbnails as the thumbnail list makes them (a ThumbnailPicture loaded into an 80 × 80 box),
// against command-line tools doing the same to the same files, and what the list costs in memory
// and in the time until its first thumbnails show.
//
// - Thumbnails/embedded/100: 100 camera pictures that carry an EXIF thumbnail (copies of the sample
//   camera files beside the project). Pairs with Exiv2Thumbnails/embedded/100 (exiv2 -et, one
//   process extracting all thumbnails into files) and VipsthumbnailFolder/embedded/100
//   (vipsthumbnail -s 160, one process for all files, which decodes each picture shrunk on load:
//   it never uses the stored thumbnail).
// - Thumbnails/decoded/20: 20 camera-sized pictures (4000 × 3000, noisy, quality 90) without any
//   thumbnail, so the picture itself is decoded at the smallest DCT scale. ThumbnailsIntoSharedCache
//   does the same with the shared thumbnail cache on and emptied before each round: what adding
//   every thumbnail to it costs. Both pair with VipsthumbnailFolder/decoded/20.
// - TileMemory/10000: how much the resident size grows while 10,000 distinct 80 × 80 tiles are
//   held, as the list holds one per item (residentGrowthMiB; pixelMiB is what their pixels alone
//   take). ThumbnailMemory/10000 holds the fitted thumbnails instead, without the background
//   around them: what a list that paints the background itself would hold.
// - FirstTiles/30of10000: a folder of 10,000 small pictures with EXIF thumbnails given to a running
//   thumbnail worker with the list's tile maker; the time from its start until the 30th tile has
//   reached the main thread.
//
// How fair the pairs are: each tool run starts a process (and a shell) that ours does not; the
// tools spread their work over all cores while ours uses one; ours keeps the thumbnails in memory
// and writes nothing, vipsthumbnail writes the vips format (raw pixels, its cheapest output) and
// exiv2 writes the thumbnail bytes as they are.
//
// The pictures without thumbnails and the small pictures are made once per run with ImageMagick;
// exiftool adds the small pictures' thumbnails.

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/caches/CacheCapacities.h"
#include "imaging/thumbnails/FreedesktopThumbnails.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/thumbnails/ThumbnailPicture.h"
#include "imaging/thumbnails/ThumbnailTile.h"
#include "imaging/thumbnails/ThumbnailWorker.h"

#include "BuiltInFormatRegistry.h"
#include "ProcessStatus.h"
#include "ShellCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace glimmora;

constexpr int embeddedCount = 100;
constexpr int decodedCount = 20;
constexpr int tileCount = 10000;
constexpr int folderCount = 10000;
constexpr int firstTiles = 30;
constexpr int toolSide = 160;
// A worker that has not made its first tiles by then has hung.
constexpr int firstTilesPatience = 60000;

QByteArray quotedList(const QStringList& paths)
{
    QByteArray list;
    for (const QString& path : paths)
        list += " " + quoted(path);
    return list;
}

// Pictures made for the run, or why they could not be made.
struct MadePictures {
    QStringList paths;
    std::string failure;
};

bool havePictures(benchmark::State& state, const MadePictures& pictures)
{
    if (pictures.paths.isEmpty())
        state.SkipWithError(pictures.failure.c_str());
    return !pictures.paths.isEmpty();
}

// count copies of the sources (taken in turn) in the folder, named picture00000.jpg and on.
QStringList copiesOf(const QStringList& sources, int count, const QString& folder)
{
    QStringList copies;
    for (int index = 0; index < count; ++index) {
        const QString copy = folder + QStringLiteral("/picture%1.jpg").arg(index, 5, 10, QLatin1Char('0'));
        if (!QFile::copy(sources[index % sources.size()], copy))
            return {};
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies.append(copy);
    }
    return copies;
}

bool hasEmbeddedThumbnail(const QString& path)
{
    const std::unique_ptr<PictureFormat> format = builtInFormatRegistry().createFor(path);
    const std::optional<EmbeddedThumbnail> thumbnail = format ? format->embeddedThumbnail(path, false) : std::nullopt;
    return thumbnail && !thumbnail->jpeg.isEmpty();
}

QStringList samplesWithThumbnails()
{
    QStringList samples;
    const QDir folder(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        if (hasEmbeddedThumbnail(folder.filePath(name)))
            samples.append(folder.filePath(name));
    }
    return samples;
}

// Two folders of the same copies: ours reads one, exiv2 writes its thumbnail files into the other.
struct CameraCopies {
    CameraCopies();

    QTemporaryDir ours;
    QTemporaryDir forExiv2;
    MadePictures pictures;
    QStringList exiv2Pictures;
};

CameraCopies::CameraCopies()
{
    const QStringList samples = samplesWithThumbnails();
    if (samples.isEmpty()) {
        pictures.failure = "no sample camera pictures with EXIF thumbnails beside the project";
        return;
    }
    pictures.paths = copiesOf(samples, embeddedCount, ours.path());
    exiv2Pictures = copiesOf(samples, embeddedCount, forExiv2.path());
    if (pictures.paths.isEmpty() || exiv2Pictures.isEmpty())
        pictures = {{}, "the sample camera pictures could not be copied"};
}

const CameraCopies& cameraCopies()
{
    static const CameraCopies copies;
    return copies;
}

// The folder the made pictures and the tools' outputs go to, for the whole run.
const QTemporaryDir& workFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

// Where the shared thumbnail cache of the benchmarks lies.
QString sharedCacheRoot()
{
    return workFolder().filePath(QStringLiteral("shared"));
}

MadePictures makeUnthumbnailedPictures()
{
    if (!toolIsThere("convert"))
        return {{}, "ImageMagick's convert is missing: it makes the camera-sized pictures"};
    const QString picture = workFolder().filePath(QStringLiteral("camera.jpg"));
    // A small plasma enlarged keeps the smooth areas of a photo; the noise gives it a camera's
    // grain and file size. -strip leaves no EXIF, so there is no thumbnail.
    const QByteArray drawing = "convert -size 1000x750 plasma:fractal -blur 0x2 -resize 4000x3000! -attenuate 0.7 "
                               "+noise Gaussian -quality 90 -sampling-factor 2x2 -strip " + quoted(picture);
    if (!succeeds(silenced(drawing)) || hasEmbeddedThumbnail(picture))
        return {{}, "ImageMagick could not make a camera-sized picture without a thumbnail"};
    const QString folder = workFolder().filePath(QStringLiteral("decoded"));
    QDir().mkpath(folder);
    const QStringList copies = copiesOf({picture}, decodedCount, folder);
    if (copies.isEmpty())
        return {{}, "the camera-sized picture could not be copied"};
    return {copies, {}};
}

const MadePictures& unthumbnailedPictures()
{
    static const MadePictures pictures = makeUnthumbnailedPictures();
    return pictures;
}

// A few different small pictures (320 × 240) with EXIF thumbnails (160 × 120).
MadePictures makeSmallPictures()
{
    if (!toolIsThere("convert") || !toolIsThere("exiftool"))
        return {{}, "ImageMagick's convert and exiftool make the small pictures with thumbnails"};
    MadePictures made;
    for (int index = 0; index < 4; ++index) {
        const QString picture = workFolder().filePath(QStringLiteral("small%1.jpg").arg(index));
        const QString thumbnail = workFolder().filePath(QStringLiteral("small%1-thumbnail.jpg").arg(index));
        const bool drawn =
            succeeds(silenced("convert -size 320x240 plasma:fractal -quality 85 -strip " + quoted(picture)))
            && succeeds(silenced("convert " + quoted(picture) + " -resize 160x120 -strip " + quoted(thumbnail)))
            && succeeds(silenced("exiftool -q -q -overwrite_original '-ThumbnailImage<=" + QFile::encodeName(thumbnail)
                                 + "' " + quoted(picture)));
        if (!drawn || !hasEmbeddedThumbnail(picture))
            return {{}, "ImageMagick and exiftool could not make a small picture with a thumbnail"};
        made.paths.append(picture);
    }
    return made;
}

const MadePictures& smallPictures()
{
    static const MadePictures pictures = makeSmallPictures();
    return pictures;
}

MadePictures makeLargeFolder()
{
    if (smallPictures().paths.isEmpty())
        return smallPictures();
    const QString folder = workFolder().filePath(QStringLiteral("folder"));
    QDir().mkpath(folder);
    const QStringList copies = copiesOf(smallPictures().paths, folderCount, folder);
    if (copies.isEmpty())
        return {{}, "the small pictures could not be copied into the large folder"};
    return {copies, {}};
}

const MadePictures& largeFolder()
{
    static const MadePictures pictures = makeLargeFolder();
    return pictures;
}

// The picture of the thumbnail list: 80 × 80, keeping 100 pictures, looking for sound.
std::unique_ptr<ThumbnailPicture> listPicture(const FreedesktopThumbnails* sharedCache)
{
    auto picture = std::make_unique<ThumbnailPicture>();
    picture->setBox({tileSide, tileSide});
    picture->setCacheCapacity(CacheCapacity::thumbnailWorker);
    picture->setChecksAudio(true);
    picture->setSharedCache(sharedCache);
    return picture;
}

// Loads every picture with a picture of its own per round, so that no round finds the pictures
// of the one before in the picture cache.
void LoadThumbnails(benchmark::State& state, const MadePictures& pictures, const FreedesktopThumbnails* sharedCache)
{
    if (!havePictures(state, pictures))
        return;
    for (auto _ : state) {
        if (sharedCache) {
            state.PauseTiming();
            QDir(sharedCacheRoot()).removeRecursively();
            state.ResumeTiming();
        }
        const std::unique_ptr<ThumbnailPicture> picture = listPicture(sharedCache);
        for (const QString& path : pictures.paths) {
            if (!picture->load(path, builtInFormatRegistry()) || picture->size().isEmpty()) {
                state.SkipWithError("a picture did not load");
                return;
            }
            if (sharedCache && !picture->sharedCacheStore()) {
                state.SkipWithError(picture->sharedCacheStore().error().toStdString().c_str());
                return;
            }
            benchmark::DoNotOptimize(picture->pixels().bytes.constData());
        }
    }
    state.counters["picturesPerSecond"] =
        benchmark::Counter(double(state.iterations()) * pictures.paths.size(), benchmark::Counter::kIsRate);
}

void EmbeddedThumbnails(benchmark::State& state)
{
    LoadThumbnails(state, cameraCopies().pictures, nullptr);
}

void DecodedThumbnails(benchmark::State& state)
{
    LoadThumbnails(state, unthumbnailedPictures(), nullptr);
}

void DecodedThumbnailsIntoSharedCache(benchmark::State& state)
{
    static const FreedesktopThumbnails sharedCache(sharedCacheRoot());
    LoadThumbnails(state, unthumbnailedPictures(), &sharedCache);
}

void RunTool(benchmark::State& state, const MadePictures& pictures, const QByteArray& command)
{
    if (!havePictures(state, pictures))
        return;
    for (auto _ : state) {
        if (!succeeds(command)) {
            state.SkipWithError(("the tool failed: " + command).constData());
            break;
        }
    }
}

QByteArray vipsthumbnailCommand(const QStringList& pictures, const QString& outputName)
{
    const QString output = workFolder().filePath(outputName);
    QDir().mkpath(output);
    return silenced("vipsthumbnail -s " + QByteArray::number(toolSide) + " -o " + quoted(output + QStringLiteral("/%s.v"))
                    + quotedList(pictures));
}

// exiv2 reports the maker notes it cannot read through its exit status, also when it extracts
// every thumbnail: a first run shows whether it does its work.
void Exiv2Thumbnails(benchmark::State& state)
{
    if (!havePictures(state, cameraCopies().pictures))
        return;
    const QByteArray command = silenced("exiv2 -f -et" + quotedList(cameraCopies().exiv2Pictures));
    std::system(command.constData());
    for (const QString& picture : cameraCopies().exiv2Pictures) {
        const QFileInfo file(picture);
        if (!QFileInfo::exists(file.path() + u'/' + file.completeBaseName() + QStringLiteral("-thumb.jpg"))) {
            state.SkipWithError("exiv2 did not extract the thumbnails");
            return;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.constData()));
}

void VipsthumbnailEmbedded(benchmark::State& state)
{
    RunTool(state, cameraCopies().pictures, vipsthumbnailCommand(cameraCopies().pictures.paths, QStringLiteral("vips-embedded")));
}

void VipsthumbnailDecoded(benchmark::State& state)
{
    RunTool(state, unthumbnailedPictures(), vipsthumbnailCommand(unthumbnailedPictures().paths, QStringLiteral("vips-decoded")));
}

// The tile of one picture as the list's worker makes it.
QImage tileOf(ThumbnailPicture& picture, const QString& path)
{
    picture.load(path, builtInFormatRegistry());
    return composeTile(picture, picture.audioMarker(), true);
}

// The fitted thumbnail alone, without the background around it.
QImage thumbnailOf(ThumbnailPicture& picture, const QString& path)
{
    picture.load(path, builtInFormatRegistry());
    return picture.isLoaded() ? toQImage(picture.pixels()) : QImage();
}

// Holds 10,000 distinct pictures made by the maker from a few small pictures, and reports how far
// the resident size grew.
void HeldMemory(benchmark::State& state, QImage (*make)(ThumbnailPicture&, const QString&))
{
    if (!havePictures(state, smallPictures()))
        return;
    const QStringList& sources = smallPictures().paths;
    for (auto _ : state) {
        // The allocator first gives back what earlier benchmarks left it: that would count as
        // resident before the pictures.
        malloc_trim(0);
        const std::optional<qint64> before = statusKiB("VmRSS:");
        const std::unique_ptr<ThumbnailPicture> picture = listPicture(nullptr);
        std::vector<QImage> held;
        held.reserve(tileCount);
        qint64 pixelBytes = 0;
        for (int index = 0; index < tileCount; ++index) {
            QImage made = make(*picture, sources[index % sources.size()]);
            if (made.isNull()) {
                state.SkipWithError("a picture could not be made");
                return;
            }
            // Each item owns its picture, as the list's image list copies it.
            made.detach();
            pixelBytes += made.sizeInBytes();
            held.push_back(std::move(made));
        }
        const std::optional<qint64> after = statusKiB("VmRSS:");
        if (before && after)
            state.counters["residentGrowthMiB"] = double(*after - *before) / 1024;
        state.counters["pixelMiB"] = double(pixelBytes) / (1024 * 1024);
    }
}

// The list's tile maker: one picture, kept between the tiles, on the worker's thread.
class ListTileMaker {
public:
    ListTileMaker() : picture_(listPicture(nullptr)) {}

    void setAbortFlag(const std::atomic_bool* abort) { picture_->setAbortFlag(abort); }

    ThumbnailResult operator()(const QString& path)
    {
        return {tileOf(*picture_, path), int(picture_->audioMarker())};
    }

private:
    std::shared_ptr<ThumbnailPicture> picture_;
};

void FirstTiles(benchmark::State& state)
{
    if (!havePictures(state, largeFolder()))
        return;
    for (auto _ : state) {
        ListTileMaker maker;
        ThumbnailWorker worker(maker, largeFolder().paths);
        maker.setAbortFlag(worker.abortFlag());
        QEventLoop loop;
        int arrived = 0;
        QObject::connect(&worker, &ThumbnailWorker::tileReady, &loop, [&](int, const QImage& tile, int) {
            if (!tile.isNull() && ++arrived == firstTiles)
                loop.quit();
        });
        QTimer::singleShot(firstTilesPatience, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        worker.start();
        loop.exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (arrived < firstTiles) {
            state.SkipWithError("the worker did not make its first tiles");
            return;
        }
    }
}

// Real time: the tools work in child processes and on several threads.
void configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerBenchmarks()
{
    configure(benchmark::RegisterBenchmark("Thumbnails/embedded/100", EmbeddedThumbnails));
    configure(benchmark::RegisterBenchmark("Exiv2Thumbnails/embedded/100", Exiv2Thumbnails));
    configure(benchmark::RegisterBenchmark("VipsthumbnailFolder/embedded/100", VipsthumbnailEmbedded));
    configure(benchmark::RegisterBenchmark("Thumbnails/decoded/20", DecodedThumbnails));
    configure(benchmark::RegisterBenchmark("ThumbnailsIntoSharedCache/decoded/20", DecodedThumbnailsIntoSharedCache));
    configure(benchmark::RegisterBenchmark("VipsthumbnailFolder/decoded/20", VipsthumbnailDecoded));
    benchmark::RegisterBenchmark("TileMemory/10000", HeldMemory, &tileOf)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ThumbnailMemory/10000", HeldMemory, &thumbnailOf)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstTiles/30of10000", FirstTiles)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The thumbnail worker hands its tiles to the main thread through the event loop.
    QCoreApplication application(argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
