// Fitting a 24-megapixel camera picture into a 1920×1080 view, and resampling its decoded pixels
// to 1920 wide with each interpolator, against command-line tools doing the same to the same
// file. Names pair up as FitView/24MP with Vipsthumbnail/24MP and Djpeg/24MP (djpeg decodes at
// half size and does nothing more: what decoding alone costs), and every Resize/<interpolator>/24MP
// with VipsResize/24MP and ConvertResize/24MP.
//
// How fair the pairs are:
// - Each tool run starts a shell and the tool; ours runs in this process and pays no start. That
//   favours us slightly: every tool benchmark reports startMicroseconds, the time the same shell
//   line takes to have the tool print its version, to judge by.
// - The tools spread their work over all cores; ours uses one.
// - vipsthumbnail writes the vips format (raw pixels), the cheapest of its outputs: a JPEG costs
//   it a few milliseconds more. djpeg writes to /dev/null.
// - Resize starts from the decoded full-size pixels (decoded once, outside the timing);
//   VipsResize and ConvertResize decode the file too, and write raw pixels.
// Every benchmark reports megapixels of the source per second. Memory: FitView reports how far
// this process's peak resident size rises above where it stood (peakGrowthMiB); the tools report
// their whole process's peak (peakMiB).
//
// The picture is made once per run with ImageMagick (smooth plasma with noise, quality 92, 4:2:0)
// and carries the EXIF of a sample camera file, copied with exiftool.

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/resampling/FitRules.h"
#include "imaging/pixels/PixelBuffer.h"
#include "imaging/caches/ViewPicture.h"

#include "BuiltInFormatRegistry.h"
#include "ProcessStatus.h"
#include "ShellCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace glimmora;

constexpr int pictureWidth = 6000;
constexpr int pictureHeight = 4000;
constexpr double sourceMegapixels = pictureWidth * double(pictureHeight) / 1e6;
constexpr QSize viewBox(1920, 1080);
constexpr int resizedWidth = 1920;
const char* const exifSample = GLIMMORA_SAMPLES_DIR "/Nikon_D70.jpg";

// The folder the picture and the tools' outputs go to, for the whole run.
const QTemporaryDir& workFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

struct MadePicture {
    QString path;
    std::string failure;
};

MadePicture makePicture()
{
    if (!QFileInfo::exists(QString::fromUtf8(exifSample)))
        return {{}, "no sample camera picture beside the project to take the EXIF from"};
    if (!toolIsThere("convert"))
        return {{}, "ImageMagick's convert is missing: it makes the 24-megapixel picture"};
    if (!toolIsThere("exiftool"))
        return {{}, "exiftool is missing: it copies the camera EXIF into the picture"};
    const QString path = workFolder().filePath(QStringLiteral("camera.jpg"));
    // A small plasma enlarged keeps the smooth areas of a photo; the noise gives it a camera's
    // fine grain and file size (about 10 MB).
    const QByteArray drawing = "convert -size 1500x1000 plasma:fractal -blur 0x2 -resize "
                               + QByteArray::number(pictureWidth) + "x" + QByteArray::number(pictureHeight)
                               + "! -attenuate 0.7 +noise Gaussian -quality 92 -sampling-factor 2x2 " + quoted(path)
                               + " > /dev/null 2>&1";
    if (!succeeds(drawing))
        return {{}, "ImageMagick could not make the 24-megapixel picture"};
    const QByteArray tagging = "exiftool -q -q -overwrite_original -TagsFromFile " + quoted(QString::fromUtf8(exifSample))
                               + " -all:all " + quoted(path) + " > /dev/null 2>&1";
    if (!succeeds(tagging))
        return {{}, "exiftool could not copy the camera EXIF into the picture"};
    return {path, {}};
}

const MadePicture& cameraPicture()
{
    static const MadePicture picture = makePicture();
    return picture;
}

bool havePicture(benchmark::State& state)
{
    if (cameraPicture().path.isEmpty())
        state.SkipWithError(cameraPicture().failure.c_str());
    return !cameraPicture().path.isEmpty();
}

void reportSourceRate(benchmark::State& state)
{
    state.counters["sourceMegapixelsPerSecond"] =
        benchmark::Counter(double(state.iterations()) * sourceMegapixels, benchmark::Counter::kIsRate);
}

// Lowers the peak resident size to the present one, so that a peak read later belongs to what
// ran in between and not to an earlier benchmark. The allocator first gives back the memory it
// keeps from earlier runs: it would otherwise count as resident before the run.
bool resetPeakResident()
{
    malloc_trim(0);
    QFile clearReferences(QStringLiteral("/proc/self/clear_refs"));
    return clearReferences.open(QIODevice::WriteOnly) && clearReferences.write("5") == 1;
}

// The view's picture, computed only: nothing is drawn.
class ComputedViewPicture final : public ViewPicture {
protected:
    bool draw() override { return true; }
};

void FitView(benchmark::State& state)
{
    if (!havePicture(state))
        return;
    const bool peakWasReset = resetPeakResident();
    const std::optional<qint64> residentBefore = statusKiB("VmHWM:");
    for (auto _ : state) {
        ComputedViewPicture view;
        view.setBox(viewBox);
        view.setHonoursOrientation(true);
        view.setPreShrinkAllowance({3, 2});
        if (!view.load(cameraPicture().path, builtInFormatRegistry()) || view.size().isEmpty()) {
            state.SkipWithError("the picture did not load into the view");
            break;
        }
        benchmark::DoNotOptimize(view.pixels().bytes.constData());
    }
    reportSourceRate(state);
    const std::optional<qint64> peak = statusKiB("VmHWM:");
    if (peakWasReset && residentBefore && peak)
        state.counters["peakGrowthMiB"] = double(*peak - *residentBefore) / 1024;
}

// The full-size pixels of the picture, as the decoder delivers them; nothing when it failed.
const std::optional<PixelImage>& fullSizePixels()
{
    static const std::optional<PixelImage> pixels = []() -> std::optional<PixelImage> {
        PixelBuffer picture;
        if (!picture.load(cameraPicture().path, builtInFormatRegistry()))
            return std::nullopt;
        return picture.pixels();
    }();
    return pixels;
}

void Resize(benchmark::State& state, InterpolatorKind kind)
{
    if (!havePicture(state))
        return;
    const std::optional<PixelImage>& source = fullSizePixels();
    if (!source) {
        state.SkipWithError("the picture did not decode");
        return;
    }
    const ScaleRatio ratio{resizedWidth, source->width};
    for (auto _ : state) {
        const std::optional<PixelImage> resized = resampleForOutput(kind, *source, ratio);
        if (!resized) {
            state.SkipWithError("the resampler gave nothing");
            break;
        }
        benchmark::DoNotOptimize(resized->bytes.constData());
    }
    reportSourceRate(state);
}

// A tool's shell line over the picture, and the one that has it print its version only.
struct ToolCommand {
    QByteArray run;
    QByteArray start;
};

ToolCommand vipsthumbnailCommand(const QString& picture)
{
    const QString output = workFolder().filePath(QStringLiteral("thumbnail.v"));
    return {silenced("vipsthumbnail -s " + QByteArray::number(viewBox.width()) + "x" + QByteArray::number(viewBox.height())
                     + " " + quoted(picture) + " -o " + quoted(output)),
            silenced("vipsthumbnail --version")};
}

ToolCommand djpegCommand(const QString& picture)
{
    return {silenced("djpeg -scale 1/2 " + quoted(picture)), silenced("djpeg -version")};
}

ToolCommand vipsResizeCommand(const QString& picture)
{
    const QString output = workFolder().filePath(QStringLiteral("resized.v"));
    return {silenced("vips resize " + quoted(picture) + " " + quoted(output) + " "
                     + QByteArray::number(double(resizedWidth) / pictureWidth)),
            silenced("vips --version")};
}

ToolCommand convertResizeCommand(const QString& picture)
{
    const QString output = workFolder().filePath(QStringLiteral("resized.ppm"));
    return {silenced("convert " + quoted(picture) + " -resize " + QByteArray::number(resizedWidth) + "x " + quoted(output)),
            silenced("convert -version")};
}

// The median time the shell line takes, in microseconds.
double medianMicroseconds(const QByteArray& command)
{
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::system(command.constData());
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The peak resident size of one run of the tool, in KiB: as /usr/bin/time measures the tool
// alone, or else the largest of all children this process has waited for.
std::optional<qint64> toolPeakKiB(const QByteArray& command)
{
    const QString timer = QStringLiteral("/usr/bin/time");
    if (!QFileInfo(timer).isExecutable()) {
        if (!succeeds(command))
            return std::nullopt;
        rusage children{};
        if (getrusage(RUSAGE_CHILDREN, &children) != 0)
            return std::nullopt;
        return children.ru_maxrss;
    }
    const QString report = workFolder().filePath(QStringLiteral("peak.txt"));
    if (!succeeds(QFile::encodeName(timer) + " -f %M -o " + quoted(report) + " " + command))
        return std::nullopt;
    QFile reportFile(report);
    if (!reportFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool isNumber = false;
    const qint64 kibibytes = reportFile.readAll().trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional<qint64>(kibibytes) : std::nullopt;
}

struct ToolFacts {
    double startMicroseconds = 0;
    std::optional<qint64> peakKiB;
};

// Measured once per tool line: the runner calls a benchmark several times while it settles on
// the number of iterations.
const ToolFacts& toolFacts(const ToolCommand& command)
{
    static std::map<QByteArray, ToolFacts> measured;
    const auto known = measured.find(command.run);
    if (known != measured.end())
        return known->second;
    return measured[command.run] = ToolFacts{medianMicroseconds(command.start), toolPeakKiB(command.run)};
}

void Tool(benchmark::State& state, ToolCommand (*commandFor)(const QString&))
{
    if (!havePicture(state))
        return;
    const ToolCommand command = commandFor(cameraPicture().path);
    for (auto _ : state) {
        if (!succeeds(command.run)) {
            state.SkipWithError(("the tool failed: " + command.run).constData());
            break;
        }
    }
    reportSourceRate(state);
    const ToolFacts& facts = toolFacts(command);
    state.counters["startMicroseconds"] = facts.startMicroseconds;
    if (facts.peakKiB)
        state.counters["peakMiB"] = double(*facts.peakKiB) / 1024;
}

struct NamedInterpolator {
    InterpolatorKind kind;
    const char* name;
};

constexpr NamedInterpolator interpolators[] = {
    {InterpolatorKind::Sinc2, "Sinc2"},     {InterpolatorKind::Rothstein, "Rothstein"},
    {InterpolatorKind::Lanczos, "Lanczos"}, {InterpolatorKind::Bilinear, "Bilinear"},
    {InterpolatorKind::Bicubic, "Bicubic"}, {InterpolatorKind::BSpline, "BSpline"},
    {InterpolatorKind::Gauss, "Gauss"},
};

// Real time: the tools work in child processes and on several threads.
void configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerBenchmarks()
{
    configure(benchmark::RegisterBenchmark("FitView/24MP", FitView));
    configure(benchmark::RegisterBenchmark("Vipsthumbnail/24MP", Tool, &vipsthumbnailCommand));
    configure(benchmark::RegisterBenchmark("Djpeg/24MP", Tool, &djpegCommand));
    for (const NamedInterpolator& interpolator : interpolators) {
        const std::string name = std::string("Resize/") + interpolator.name + "/24MP";
        configure(benchmark::RegisterBenchmark(name.c_str(), Resize, interpolator.kind));
    }
    configure(benchmark::RegisterBenchmark("VipsResize/24MP", Tool, &vipsResizeCommand));
    configure(benchmark::RegisterBenchmark("ConvertResize/24MP", Tool, &convertResizeCommand));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
