// Reading the summary and the picture date of 100 camera pictures, building their picture-data
// list (name and value text of every entry), and writing their orientation flag, against exiv2
// doing the same to the same files in one process. Names pair up as SummaryAndDate/100 and
// InfoRows/100 with Exiv2Print/100, and WriteOrientation/100 with Exiv2Orientation/100. The
// pictures are copies of the sample camera files beside the project.

#include "jpeg/Orientation.h"
#include "jpeg/PictureDataRows.h"
#include "jpeg/PictureDate.h"
#include "jpeg/PictureSummaryReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace glimmora;

constexpr int pictureCount = 100;

// Copies of the sample pictures that carry an orientation flag, pictureCount of them.
const QStringList& pictures()
{
    static QTemporaryDir folder;
    static QStringList made;
    if (!made.isEmpty())
        return made;
    QStringList samples;
    const QDir sampleFolder(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    for (const QString& name : sampleFolder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        if (readOrientation(sampleFolder.filePath(name)) > 0)
            samples.append(sampleFolder.filePath(name));
    }
    for (int index = 0; !samples.isEmpty() && index < pictureCount; ++index) {
        const QString copy = folder.filePath(QStringLiteral("picture%1.jpg").arg(index, 3, 10, QLatin1Char('0')));
        QFile::copy(samples[index % samples.size()], copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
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

// Bytes this process has read so far, by the kernel's count.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

bool havePictures(benchmark::State& state)
{
    if (pictures().isEmpty())
        state.SkipWithError("no sample pictures with an orientation flag beside the project");
    return !pictures().isEmpty();
}

void SummaryAndDate(benchmark::State& state)
{
    if (!havePictures(state))
        return;
    qint64 read = 0;
    for (auto _ : state) {
        const qint64 before = bytesRead();
        for (const QString& picture : pictures()) {
            benchmark::DoNotOptimize(readPictureSummary(picture));
            benchmark::DoNotOptimize(readPictureDate(picture));
        }
        read += bytesRead() - before;
    }
    state.counters["bytesReadPerFile"] = double(read) / double(state.iterations() * pictures().size());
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

// Each round turns every flag to the other value, so that every call really writes.
void WriteOrientation(benchmark::State& state)
{
    if (!havePictures(state))
        return;
    int value = 6;
    for (auto _ : state) {
        for (const QString& picture : pictures())
            benchmark::DoNotOptimize(writeOrientation(picture, value));
        value = value == 6 ? 3 : 6;
    }
}

void Exiv2Orientation(benchmark::State& state)
{
    if (!havePictures(state))
        return;
    int value = 6;
    for (auto _ : state) {
        const QByteArray command = "exiv2 -M'set Exif.Image.Orientation Short " + QByteArray::number(value) + "'"
            + quotedList(pictures()) + " > /dev/null 2>&1";
        benchmark::DoNotOptimize(std::system(command.constData()));
        value = value == 6 ? 3 : 6;
    }
}

} // namespace

BENCHMARK(SummaryAndDate)->Name("SummaryAndDate/100")->Unit(benchmark::kMillisecond);
BENCHMARK(InfoRows)->Name("InfoRows/100")->Unit(benchmark::kMillisecond);
BENCHMARK(Exiv2Print)->Name("Exiv2Print/100")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOrientation)->Name("WriteOrientation/100")->Unit(benchmark::kMillisecond);
BENCHMARK(Exiv2Orientation)->Name("Exiv2Orientation/100")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
