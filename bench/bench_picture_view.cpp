// The picture view paging through camera pictures, driven offscreen as the window drives it.
//
// The pictures are 24-megapixel JPEGs (6000 × 4000, made once and kept under the build folder),
// fitted into a 1920 × 1080 view. Measured, each as the time from the request until the picture
// is on the screen:
// - NextPrefetched: the next picture of the list, after the view has loaded it into its cache;
// - NextCold: a picture the view has not seen, its caches emptied first;
// - ZoomChange: from zoom level 1 (100 %) to level 2 (125 %) in zoom mode;
// - VipsthumbnailCold: `vipsthumbnail -s 1920` fitting the same picture as NextCold's first, a new
//   process each time (it pays its start; the file is in the page cache as it is for us).
// Ours report peakResidentMiB, the process's resident high-water mark (VmHWM) so far.

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "views/PictureView.h"

#include "ProcessStatus.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

using namespace glimmora;

constexpr int pictureCount = 4;
const QSize cameraSize(6000, 4000);
const QSize viewSize(1920, 1080);
// A load that has not come by then has hung.
constexpr int patienceMilliseconds = 120000;

// A camera's view of something, with fine detail so that the JPEG is as large as a camera's.
QImage scene(int variant)
{
    QImage picture(cameraSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, cameraSize.height());
    sky.setColorAt(0, QColor::fromHsv(variant * 90, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((variant * 90 + 90) % 360, 200, 90));
    painter.fillRect(picture.rect(), sky);
    for (int line = 0; line < cameraSize.height(); line += 3) {
        painter.setPen(QColor::fromHsv((line * 7 + variant * 40) % 360, 90, 160 + line % 60));
        painter.drawLine(0, line, cameraSize.width(), line + (line * 13) % 400 - 200);
    }
    return picture;
}

// The pictures, made on the first run and kept beside the benchmark program.
std::optional<QStringList> pictureFolder()
{
    const QString folder = QApplication::applicationDirPath() + QStringLiteral("/../bench-data/picture-view/");
    if (!QDir().mkpath(folder))
        return std::nullopt;
    QStringList paths;
    for (int index = 0; index < pictureCount; ++index) {
        const QString path = folder + QStringLiteral("IMG_%1.JPG").arg(index, 4, 10, QLatin1Char('0'));
        paths.append(path);
        if (QFile::exists(path))
            continue;
        QFile file(path);
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(92);
        if (!file.open(QIODevice::WriteOnly) || !writer.write(scene(index)) || !file.flush())
            return std::nullopt;
    }
    return paths;
}

bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < patienceMilliseconds)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return condition();
}

void reportPeak(benchmark::State& state)
{
    if (const std::optional<qint64> peak = statusKiB("VmHWM:"))
        state.counters["peakResidentMiB"] = double(*peak) / 1024;
}

struct Bench {
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    QStringList paths;

    Bench(QStringList pictures) : paths(std::move(pictures)) { registerBuiltInFormats(formats, settings, false); }
};

std::optional<Bench>& bench()
{
    static std::optional<Bench> made;
    return made;
}

// Runs the timed part, from showing until the view has the picture, in milliseconds.
bool timeShowing(benchmark::State& state, PictureView& view, const std::function<void()>& request,
                 const std::function<bool()>& there)
{
    QElapsedTimer timer;
    timer.start();
    request();
    if (!waitUntil(there)) {
        state.SkipWithError("the picture did not come");
        return false;
    }
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    view.update();
    return true;
}

void NextPrefetched(benchmark::State& state)
{
    Bench& data = *bench();
    PictureView view(data.settings, data.formats);
    view.resize(viewSize);
    view.show();
    int index = 0;
    QString prefetched;
    QObject::connect(&view, &PictureView::nextPicturePrefetched, [&](const QString& path) { prefetched = path; });
    for (auto _ : state) {
        const QString& shown = data.paths[index % pictureCount];
        const QString& next = data.paths[(index + 1) % pictureCount];
        const QString& afterNext = data.paths[(index + 2) % pictureCount];
        view.loader().clearCaches();
        view.showPicture(shown, next);
        if (!waitUntil([&] { return view.isPictureThere() && prefetched == next; })) {
            state.SkipWithError("the next picture was not prefetched");
            return;
        }
        if (!timeShowing(state, view, [&] { view.showPicture(next, afterNext); }, [&] { return view.isPictureThere(); }))
            return;
        ++index;
    }
    reportPeak(state);
}

void NextCold(benchmark::State& state)
{
    Bench& data = *bench();
    PictureView view(data.settings, data.formats);
    view.resize(viewSize);
    view.show();
    int index = 0;
    for (auto _ : state) {
        view.loader().clearCaches();
        const QString& shown = data.paths[index++ % pictureCount];
        if (!timeShowing(state, view, [&] { view.showPicture(shown, {}); }, [&] { return view.isPictureThere(); }))
            return;
    }
    reportPeak(state);
}

void ZoomChange(benchmark::State& state)
{
    Bench& data = *bench();
    PictureView view(data.settings, data.formats);
    view.resize(viewSize);
    view.show();
    view.showPicture(data.paths[0], {});
    if (!waitUntil([&] { return view.isPictureThere(); })) {
        state.SkipWithError("the picture did not come");
        return;
    }
    const QSize levelTwo = zoomedSize(view.fullPictureSize(), 2);
    for (auto _ : state) {
        view.setZoomMode(false);
        view.loader().clearCaches();
        view.setZoomMode(true);
        if (!waitUntil([&] { return view.zoomedPicture().size() == view.fullPictureSize(); })) {
            state.SkipWithError("the zoomed picture did not come");
            return;
        }
        if (!timeShowing(state, view, [&] { view.zoomIn(); }, [&] { return view.zoomedPicture().size() == levelTwo; }))
            return;
    }
    reportPeak(state);
}

void VipsthumbnailCold(benchmark::State& state)
{
    Bench& data = *bench();
    const QString output = QFileInfo(data.paths[0]).absolutePath() + QStringLiteral("/vipsthumbnail.v");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess tool;
        tool.start(QStringLiteral("vipsthumbnail"), {QStringLiteral("-s"), QStringLiteral("1920"), data.paths[0],
                                                     QStringLiteral("-o"), output});
        if (!tool.waitForFinished(patienceMilliseconds) || tool.exitStatus() != QProcess::NormalExit ||
            tool.exitCode() != 0) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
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
    std::optional<QStringList> paths = pictureFolder();
    if (!paths) {
        std::fprintf(stderr, "bench_picture_view: the pictures could not be written\n");
        return 1;
    }
    bench().emplace(std::move(*paths));
    benchmark::RegisterBenchmark("NextPrefetched", NextPrefetched)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NextCold", NextCold)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ZoomChange", ZoomChange)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("VipsthumbnailCold", VipsthumbnailCold)
        ->Iterations(8)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench().reset();
    return 0;
}
