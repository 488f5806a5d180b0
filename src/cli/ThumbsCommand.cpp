/*
 * Implements thumbs. The arguments become a ThumbsRequest and the output folder is created. A
 * ProgramSession with no start arguments supplies settings, formats and the folder reader, and
 * picturesOf collects the pictures of each folder. One ThumbnailMaker, set up once from the
 * settings, loads each picture into a single ThumbnailPicture, writes it as PNG and remembers the
 * files it wrote. Each result is a MadeThumbnail, which report prints as a text or JSON line and
 * folds into the exit status.
 */
#include "ThumbsCommand.h"

#include "app/startup/ProgramSession.h"
#include "catalogue/PictureList.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "imaging/caches/CacheCapacities.h"
#include "imaging/thumbnails/FreedesktopThumbnails.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/thumbnails/ThumbnailPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <memory>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli thumbs [--size N] [--json] DIR... --out DIR\n\n"
    "Makes the thumbnail of every picture in the folders as the thumbnail list makes it: the\n"
    "small picture the camera stored in the file when there is one, else the thumbnail cache\n"
    "that desktop programs share, else the picture itself, fitted into an N x N box by nearest\n"
    "neighbour, turned upright by the orientation flag when the setting Orientation is on. A\n"
    "picture decoded without a thumbnail is added to the shared cache while the setting\n"
    "UseSharedThumbnailCache is on. Each thumbnail is written as OUT/<file name>.png. A picture\n"
    "that cannot be made is reported and makes the exit status 1; the others are still written.\n\n"
    "Options:\n"
    "  --size N    the side of the box, 1 to 1024 (default 80, the thumbnail list's)\n"
    "  --json      one JSON object a line per picture: path, output, width, height, source\n"
    "              (\"embedded\", \"shared-cache\" or \"decoded\") and milliseconds, or error\n"
    "  --out DIR   where the PNG files go; made when missing\n";

// The box side used when --size is absent.
constexpr int defaultSide = 80;
constexpr int largestSide = 1024;

// folders keep the order given. output stays empty unless --out is given, and parseRequest refuses
// an empty one.
struct ThumbsRequest {
    int side = defaultSide;
    bool json = false;
    QStringList folders;
    QString output;
};

std::optional<int> parseSide(const QString& text)
{
    bool isNumber = false;
    const int side = text.toInt(&isNumber);
    if (!isNumber || side < 1 || side > largestSide)
        return std::nullopt;
    return side;
}

// --size and --out take a value only when one follows; as the last argument they fall to the final
// branch and the request is refused. A repeated --size or --out keeps its last value. Any other
// argument beginning with '-', even a lone "-", is refused.
std::optional<ThumbsRequest> parseRequest(const QStringList& arguments)
{
    ThumbsRequest request;
    for (int index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == QLatin1String("--size") && hasValue) {
            const std::optional<int> side = parseSide(arguments[++index]);
            if (!side)
                return std::nullopt;
            request.side = *side;
        } else if (argument == QLatin1String("--out") && hasValue) {
            request.output = arguments[++index];
        } else if (argument == QLatin1String("--json")) {
            request.json = true;
        } else if (!argument.startsWith(u'-')) {
            request.folders.append(argument);
        } else {
            return std::nullopt;
        }
    }
    if (request.folders.isEmpty() || request.output.isEmpty())
        return std::nullopt;
    return request;
}

QString sourceName(ThumbnailSource source)
{
    // Decoded breaks out to the final return, which also answers any value the switch does not
    // name.
    switch (source) {
    case ThumbnailSource::Embedded:
        return QStringLiteral("embedded");
    case ThumbnailSource::SharedCache:
        return QStringLiteral("shared-cache");
    case ThumbnailSource::Decoded:
        break;
    }
    return QStringLiteral("decoded");
}

// What became of one picture.
struct MadeThumbnail {
    QString path;
    QString output;
    QSize size;
    ThumbnailSource source = ThumbnailSource::Decoded;
    // This time covers only the load, not the PNG write.
    double milliseconds = 0;
    // Why no thumbnail was written; empty when one was.
    QString error;
    // Why the shared cache could not take the thumbnail; the thumbnail itself was written.
    QString sharedCacheError;
};

// The picture of the thumbnail list, set up from the settings, making one thumbnail after another.
class ThumbnailMaker {
public:
    ThumbnailMaker(SettingsStore& settings, int side, QString outputFolder) : outputFolder_(std::move(outputFolder))
    {
        // Every picture is made once: keeping them would only cost memory.
        picture_.setCacheCapacity(CacheCapacity::shownOnce);
        picture_.setBox({side, side});
        picture_.setHonoursOrientation(settings.getBool(QStringLiteral("Orientation"), true));
        picture_.setChecksAudio(settings.getBool(QStringLiteral("PicturesWithAudio"), true));
        if (freedesktopThumbnailsEnabled(settings))
            picture_.setSharedCache(&sharedCache_);
    }

    MadeThumbnail make(const QString& path, const FormatRegistry& formats)
    {
        MadeThumbnail made;
        made.path = path;
        // The name drops the folder: "a/x.jpg" and "b/x.jpg" both map to OUT/x.jpg.png, which the
        // check below catches.
        made.output = outputFolder_ + QFileInfo(path).fileName() + QStringLiteral(".png");
        // Only outputs that were written are remembered, so a failed picture does not block a
        // later one of the same name.
        if (written_.contains(made.output)) {
            made.error = QStringLiteral("another picture of the same name was written to \"%1\"").arg(made.output);
            return made;
        }
        QElapsedTimer timer;
        timer.start();
        // A load that succeeds but yields an empty size counts as a failure.
        const bool loaded = picture_.load(path, formats) && !picture_.size().isEmpty();
        made.milliseconds = double(timer.nsecsElapsed()) / 1e6;
        if (!loaded) {
            // The message comes from the string table, filled in with the path.
            made.error = formatMessage(text(32885), {path});
            return made;
        }
        made.size = picture_.size();
        made.source = picture_.source();
        // A failed shared-cache store is recorded, but the PNG is still written.
        if (!picture_.sharedCacheStore())
            made.sharedCacheError = picture_.sharedCacheStore().error();
        QImageWriter writer(made.output, "png");
        if (!writer.write(toQImage(picture_.pixels()))) {
            made.error = QStringLiteral("cannot write \"%1\": %2").arg(made.output, writer.errorString());
            return made;
        }
        written_.insert(made.output);
        return made;
    }

private:
    // Declared before picture_, so it is destroyed after picture_, which may hold a pointer to it.
    const FreedesktopThumbnails sharedCache_;
    ThumbnailPicture picture_;
    QString outputFolder_;
    // Absolute paths of the PNG files written so far in this run.
    QSet<QString> written_;
};

QString jsonLine(const MadeThumbnail& made)
{
    // path is always present; which other keys follow depends on whether error is empty.
    QJsonObject line{{QStringLiteral("path"), made.path}};
    if (made.error.isEmpty()) {
        line.insert(QStringLiteral("output"), made.output);
        line.insert(QStringLiteral("width"), made.size.width());
        line.insert(QStringLiteral("height"), made.size.height());
        line.insert(QStringLiteral("source"), sourceName(made.source));
        line.insert(QStringLiteral("milliseconds"), made.milliseconds);
    } else {
        line.insert(QStringLiteral("error"), made.error);
    }
    // sharedCacheError may stand beside either the success keys or error, since the PNG write can
    // fail after the cache store did.
    if (!made.sharedCacheError.isEmpty())
        line.insert(QStringLiteral("sharedCacheError"), made.sharedCacheError);
    // Compact JSON plus a newline gives one object per line.
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) + u'\n';
}

QString humanLine(const MadeThumbnail& made)
{
    // Milliseconds are printed with one decimal, e.g. 12.3456 as 12.3.
    return QStringLiteral("%1 -> %2 (%3x%4, %5, %6 ms)\n")
        .arg(made.path, made.output)
        .arg(made.size.width())
        .arg(made.size.height())
        .arg(sourceName(made.source))
        .arg(made.milliseconds, 0, 'f', 1);
}

// Reports the picture; returns whether its thumbnail was written.
bool report(const MadeThumbnail& made, bool json, CliStreams& streams)
{
    // A shared-cache error is only a warning and does not change the return value.
    if (!made.sharedCacheError.isEmpty())
        streams.err << QStringLiteral("glimmora-cli thumbs: not kept in the shared cache: %1\n").arg(made.sharedCacheError);
    if (!made.error.isEmpty())
        streams.err << QStringLiteral("glimmora-cli thumbs: %1\n").arg(made.error);
    // In JSON mode every picture gets a line, failures included; in text mode failures appear only
    // on stderr.
    if (json)
        streams.out << jsonLine(made);
    else if (made.error.isEmpty())
        streams.out << humanLine(made);
    return made.error.isEmpty();
}

// The pictures of the folders, each folder read as the program reads it.
struct FolderPictures {
    QStringList pictures;
    QStringList missingFolders;
};

FolderPictures picturesOf(const QStringList& folders, PictureReader& reader)
{
    FolderPictures found;
    for (const QString& folder : folders) {
        // A path that is not a folder is collected rather than read; runThumbs reports it, and the
        // status becomes 1.
        if (!QFileInfo(folder).isDir()) {
            found.missingFolders.append(folder);
            continue;
        }
        PictureList list;
        // Each folder is read into a fresh list, and its pictures are appended after those of the
        // folders before it. Naming a folder twice lists its pictures twice, and the second copies
        // then fail the name check in ThumbnailMaker::make.
        reader.readFolder(QFileInfo(folder).absoluteFilePath(), false, list);
        found.pictures.append(list.entries().paths());
    }
    return found;
}

int runThumbs(const QStringList& arguments, CliStreams& streams)
{
    const std::optional<ThumbsRequest> request = parseRequest(arguments);
    if (!request) {
        streams.err << usage;
        return 2;
    }
    // The trailing slash lets make() append file names directly.
    const QString outputFolder = QDir(request->output).absolutePath() + u'/';
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(outputFolder)) {
        streams.err << QStringLiteral("glimmora-cli thumbs: cannot create the folder \"%1\"\n").arg(request->output);
        return 1;
    }

    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    const FolderPictures found = picturesOf(request->folders, session.reader);
    for (const QString& folder : found.missingFolders)
        streams.err << QStringLiteral("glimmora-cli thumbs: \"%1\" is no folder\n").arg(folder);
    // Missing folders make the status 1 even when every picture is made.
    bool allMade = found.missingFolders.isEmpty();
    ThumbnailMaker maker(session.settings, request->side, outputFolder);
    for (const QString& picture : found.pictures)
        allMade = report(maker.make(picture, session.formats), request->json, streams) && allMade;
    return allMade ? 0 : 1;
}

} // namespace

CliCommand thumbsCommand()
{
    return {QStringLiteral("thumbs"), QStringLiteral("make the thumbnails of the pictures in folders as PNG files"),
            QString::fromLatin1(usage), runThumbs};
}

} // namespace glimmora::cli
