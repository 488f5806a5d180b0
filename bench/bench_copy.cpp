// Copying a folder of camera-sized pictures as the copy and move window does, against `cp -p` of the
// same files. Names pair up as CopyFolder/<preview>/<count> and CpFolder/<count>.
//
// - CopyFolder/preview-off/400: the window's task (PictureTransferTask) copies 400 pictures of about
//   2.6 MB (3000 × 2000, quality 92, no stored thumbnail) into an empty folder, while the main
//   thread's event loop keeps the program's lists in step as the window has it do (the source folder
//   is the current list). CopyFolder/preview-on/400 adds the window's preview: a PreviewWorker
//   decodes the arriving pictures it keeps up with, into the window's box; previewsShown counts
//   them.
// - CpFolder/400: `cp -p` of the same files into an empty folder, one process for all.
//
// Every round starts with an empty target folder and with the writes of the round before on the
// disk (sync, untimed). Neither waits for the disk at its end: cp does not, and our copy flushes
// only a file that replaces another. The pictures are four drawings by ImageMagick, each copied a
// hundred times.

#include "batch/PictureTransferTask.h"
#include "batch/ProgramFileUpdates.h"
#include "batch/ReplaceQuestion.h"
#include "catalogue/CommentStore.h"
#include "catalogue/PictureExtensions.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureObservers.h"
#include "core/PromptService.h"
#include "imaging/thumbnails/PreviewWorker.h"

#include "BuiltInFormatRegistry.h"
#include "ShellCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

#include <unistd.h>

namespace {

using namespace glimmora;

constexpr int pictureCount = 400;
constexpr int drawings = 4;
// The copy window's preview box.
constexpr QSize previewBox(96, 92);

// The folder of the pictures and the targets, for the whole run.
const QTemporaryDir& workFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

QString targetFolder() { return workFolder().filePath(QStringLiteral("target/")); }

// The pictures to copy, or why they could not be made.
struct SourcePictures {
    QStringList paths;
    std::string failure;
};

SourcePictures makeSourcePictures()
{
    if (!toolIsThere("convert"))
        return {{}, "ImageMagick's convert is missing: it draws the pictures"};
    const QString folder = workFolder().filePath(QStringLiteral("source"));
    QDir().mkpath(folder);
    QStringList drawn;
    for (int index = 0; index < drawings; ++index) {
        const QString picture = workFolder().filePath(QStringLiteral("drawing%1.jpg").arg(index));
        // A small plasma enlarged keeps the smooth areas of a photo; the noise gives it a camera's
        // grain and file size.
        if (!succeeds(silenced("convert -size 750x500 plasma:fractal -blur 0x2 -resize 3000x2000! -attenuate 0.7 "
                               "+noise Gaussian -quality 92 -sampling-factor 2x2 -strip " + quoted(picture))))
            return {{}, "ImageMagick could not draw a picture"};
        drawn.append(picture);
    }
    SourcePictures pictures;
    for (int index = 0; index < pictureCount; ++index) {
        const QString copy = folder + QStringLiteral("/IMG_%1.JPG").arg(index, 4, 10, QLatin1Char('0'));
        if (!QFile::copy(drawn[index % drawings], copy))
            return {{}, "the drawings could not be copied into the source folder"};
        pictures.paths.append(copy);
    }
    return pictures;
}

const SourcePictures& sourcePictures()
{
    static const SourcePictures pictures = makeSourcePictures();
    return pictures;
}

// Nobody answers: the target folder is empty, so nothing is asked.
class Unanswered : public PromptService {
public:
    PromptAnswer ask(const PromptRequest&) override { return PromptAnswer::Cancel; }
};

// An empty target folder, with every write before it on the disk.
bool prepareRound(benchmark::State& state)
{
    state.PauseTiming();
    const bool ready = QDir(targetFolder()).removeRecursively() && QDir().mkpath(targetFolder());
    ::sync();
    state.ResumeTiming();
    if (!ready)
        state.SkipWithError("the target folder could not be made empty");
    return ready;
}

void CopyFolder(benchmark::State& state, bool preview)
{
    const SourcePictures& pictures = sourcePictures();
    if (pictures.paths.isEmpty()) {
        state.SkipWithError(pictures.failure.c_str());
        return;
    }
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg")});
    CommentStore comments;
    Unanswered prompts;
    PromptReplaceQuestion question(prompts);
    int previewsShown = 0;
    for (auto _ : state) {
        if (!prepareRound(state))
            return;
        PictureList current{ListKind::Folder};
        PictureList marked{ListKind::Marked};
        for (const QString& path : pictures.paths)
            current.entries().add(path);
        PictureBroadcaster broadcaster(current, marked, extensions);
        ProgramFileUpdates updates(broadcaster, marked, comments);
        PreviewWorker previews(builtInFormatRegistry(), previewBox);
        // Counted where the window shows them, on the main thread.
        QObject::connect(&previews, &PreviewWorker::ready, &previews, [&previewsShown] { ++previewsShown; });
        PictureTransferTask task(pictures.paths, targetFolder(), TransferMode::Copy, question, prompts);
        connectTransferTask(task, updates);
        if (preview)
            task.setPreview(&previews);
        QEventLoop loop;
        QObject::connect(&task, &BackgroundTask::ended, &loop, &QEventLoop::quit);
        task.start();
        loop.exec();
        task.setPreview(nullptr);
        if (QDir(targetFolder()).entryList(QDir::Files).size() != pictures.paths.size()) {
            state.SkipWithError("not every picture was copied");
            return;
        }
    }
    state.counters["previewsShown"] = double(previewsShown) / double(state.iterations());
}

void CpFolder(benchmark::State& state)
{
    const SourcePictures& pictures = sourcePictures();
    if (pictures.paths.isEmpty()) {
        state.SkipWithError(pictures.failure.c_str());
        return;
    }
    const QByteArray command =
        "cp -p " + quoted(workFolder().filePath(QStringLiteral("source"))) + "/* " + quoted(targetFolder());
    for (auto _ : state) {
        if (!prepareRound(state))
            return;
        if (!succeeds(command)) {
            state.SkipWithError("cp -p failed");
            return;
        }
    }
}

void registerBenchmarks()
{
    const std::string count = std::to_string(pictureCount);
    benchmark::RegisterBenchmark(("CopyFolder/preview-off/" + count).c_str(), CopyFolder, false)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("CopyFolder/preview-on/" + count).c_str(), CopyFolder, true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("CpFolder/" + count).c_str(), CpFolder)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The task's news and the previews reach the main thread through the event loop.
    QCoreApplication application(argc, argv);
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
