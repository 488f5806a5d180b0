// Reading a folder of camera pictures into a sorted picture list, against the shell's
// `find DIR -name '*.jpg' | sort` on the same folder. Names pair up as
// ReadFolder/<layout>/<count> and FindSort/<layout>/<count>.

#include "catalogue/PictureReader.h"
#include "imaging/formats/BuiltInFormats.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

using namespace glimmora;

// In the tree layout each run of 1000 files shares one subfolder, so 10000 files fill subfolders
// 000 to 009.
constexpr int picturesPerSubfolder = 1000;

// Camera-like names with a few files that are not pictures mixed in.
QString fileName(int index)
{
    // The prefix cycles with index % 4, so index 33 becomes "DSC_000033" with its number padded to
    // six digits.
    static const char* const prefixes[] = {"IMG_", "DSC_", "P", "DSCN"};
    const QString stem = QString::fromLatin1(prefixes[index % 4]) + QStringLiteral("%1").arg(index, 6, 10, QLatin1Char('0'));
    // The .wav test comes first, so an index that is a multiple of both 20 and 33, such as 660,
    // gets .wav.
    if (index % 20 == 0)
        return stem + QStringLiteral(".wav");
    if (index % 33 == 0)
        return stem + QStringLiteral(".txt");
    return stem + QStringLiteral(".jpg");
}

void createEmptyFile(const QString& path)
{
    // The file is left empty; the QFile closes it when it goes out of scope.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.toStdString());
}

// Folders made once per run: "flat" holds every file; "tree" spreads them over subfolders.
const QString& fixture(bool tree, int count)
{
    static QTemporaryDir root;
    // One folder per (layout, count) pair, built on first use and kept for the whole run; each
    // path ends with a slash.
    static std::map<std::pair<bool, int>, QString> made;
    auto& folder = made[{tree, count}];
    if (folder.isEmpty()) {
        folder = root.path() + QStringLiteral("/%1-%2/").arg(tree ? QStringLiteral("tree") : QStringLiteral("flat")).arg(count);
        for (int index = 0; index < count; ++index) {
            const QString sub = tree ? QStringLiteral("%1/").arg(index / picturesPerSubfolder, 3, 10, QLatin1Char('0')) : QString();
            // Creates the subfolder at the first file of each group of 1000; in the flat layout
            // this just makes the folder itself.
            if (index % picturesPerSubfolder == 0)
                QDir().mkpath(folder + sub);
            createEmptyFile(folder + sub + fileName(index));
        }
    }
    return folder;
}

void ReadFolder(benchmark::State& state, bool tree)
{
    const QString& folder = fixture(tree, int(state.range(0)));
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    // The formats, extensions, reader and list are set up once, outside the timed rounds.
    registerBuiltInFormats(formats, settings, true);
    PictureExtensions extensions;
    extensions.setReadable(formats.readableExtensions());
    CommentStore comments;
    PictureReader reader(extensions, comments);
    PictureList list;
    for (auto _ : state) {
        reader.readFolder(folder, tree, list);
        benchmark::DoNotOptimize(list.count());
    }
    // Taken from the list as the last round left it.
    state.counters["pictures"] = list.count();
}

void FindSort(benchmark::State& state, bool tree)
{
    const QString& folder = fixture(tree, int(state.range(0)));
    // The flat layout gets -maxdepth 1 so that find does not descend; sort's output is thrown
    // away.
    const QByteArray command = "find '" + folder.toLocal8Bit() + "'" + (tree ? "" : " -maxdepth 1")
        + " -name '*.jpg' | sort > /dev/null";
    for (auto _ : state) {
        if (std::system(command.constData()) != 0)
            state.SkipWithError("find | sort failed");
    }
}

} // namespace

// The captured flag names the layout, giving names such as ReadFolder/flat/10000.
BENCHMARK_CAPTURE(ReadFolder, flat, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindSort, flat, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFolder, tree, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindSort, tree, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
