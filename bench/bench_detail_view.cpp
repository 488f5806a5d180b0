// Reading the detail view's columns of a folder of camera pictures, as its information worker
// does for each picture: format, summary, file facts and comment, turned into the column texts
// and sort numbers. Names: DetailColumns/<count>. The folder holds links to the sample camera
// files beside the project, so that a large folder costs no disk space; the files are read
// through the page cache after the first pass.

#include "BuiltInFormatRegistry.h"

#include "catalogue/CommentStore.h"
#include "imaging/thumbnails/DetailColumns.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace glimmora;

const QStringList& pictures(int count)
{
    static QTemporaryDir folder;
    static std::map<int, QStringList> made;
    QStringList& paths = made[count];
    if (!paths.isEmpty())
        return paths;
    const QDir sampleFolder(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    const QStringList samples = sampleFolder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (int index = 0; !samples.isEmpty() && index < count; ++index) {
        const QString link = folder.filePath(QStringLiteral("%1-IMG_%2.jpg").arg(count).arg(index, 5, 10, QLatin1Char('0')));
        QFile::link(sampleFolder.filePath(samples[index % samples.size()]), link);
        paths.append(link);
    }
    return paths;
}

void DetailColumns(benchmark::State& state)
{
    const QStringList& paths = pictures(int(state.range(0)));
    const FormatRegistry& formats = builtInFormatRegistry();
    CommentStore comments;
    for (auto _ : state) {
        for (const QString& path : paths)
            benchmark::DoNotOptimize(workerEntries(detailRow(readPictureFacts(path, formats, comments))));
    }
    state.counters["pictures"] = double(paths.size());
    state.counters["per picture"] = benchmark::Counter(double(paths.size()), benchmark::Counter::kIsIterationInvariantRate
                                                                                 | benchmark::Counter::kInvert);
}

BENCHMARK(DetailColumns)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
