// The picture-data list of 100 camera pictures, names and value texts of every entry, against
// exiv2 printing the same files' entries with their interpreted values in one process. Names
// pair up as InfoRows/100 with Exiv2Print/100. The pictures are copies of the sample camera
// files beside the project.

#include "jpeg/PictureDataRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace glimmora;

constexpr int pictureCount = 100;

// Copies of the sample pictures, pictureCount of them.
const QStringList& pictures()
{
    static QTemporaryDir folder;
    static QStringList made;
    if (!made.isEmpty())
        return made;
    QStringList samples;
    const QDir sampleFolder(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    for (const QString& name : sampleFolder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        samples.append(sampleFolder.filePath(name));
    for (int index = 0; !samples.isEmpty() && index < pictureCount; ++index) {
        const QString copy = folder.filePath(QStringLiteral("picture%1.jpg").arg(index, 3, 10, QLatin1Char('0')));
        QFile::copy(samples[index % samples.size()], copy);
        made.append(copy);
    }
    return made;
}

QByteArray quotedList(const QStringList& paths)
{
    QByteArray list;
    for (const QString& path : paths)
        list += " '" + path.toLocal8Bit() + "'";
    return list;
}

bool havePictures(benchmark::State& state)
{
    if (pictures().isEmpty())
        state.SkipWithError("no sample pictures beside the project");
    return !pictures().isEmpty();
}

void InfoRows(benchmark::State& state)
{
    if (!havePictures(state))
        return;
    const PictureDataOptions options;
    qint64 rows = 0;
    for (auto _ : state) {
        for (const QString& picture : pictures()) {
            const QList<PictureDataRow> listed = pictureDataRows(picture, options);
            rows += listed.size();
            benchmark::DoNotOptimize(listed);
        }
    }
    state.counters["rowsPerFile"] = double(rows) / double(state.iterations() * pictures().size());
}

void Exiv2Print(benchmark::State& state)
{
    if (!havePictures(state))
        return;
    const QByteArray command = "exiv2 -pa" + quotedList(pictures()) + " > /dev/null 2>&1";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.constData()));
}

} // namespace

BENCHMARK(InfoRows)->Name("InfoRows/100")->Unit(benchmark::kMillisecond);
BENCHMARK(Exiv2Print)->Name("Exiv2Print/100")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
