/*
 * Implements the copy and move commands. runTransfer parses FILE... --to DIR, checks the folder,
 * loads the comment list from the personal folder and passes each file through transferOne. One
 * CompanionFinder and one CommentStore serve every file of the run. transferOne checks the source,
 * the same-place case and an existing target before transferPicture runs, and only then copies or
 * moves the comment. Comments are saved once after the loop, so a failed save gives status 1 even
 * when every picture arrived.
 */
#include "TransferCommand.h"

#include "batch/DirectTarget.h"
#include "batch/PictureTransfer.h"
#include "catalogue/CommentStore.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace glimmora::cli {
namespace {

const char* const description =
    "Copies (copy) or moves (move) pictures into the folder DIR. Each picture takes its\n"
    "companions along: the backup of the original (\".original\"), the camera's sound (\".wav\")\n"
    "and the camera preview (\".thm\"); its comment follows it. A file that is already in DIR\n"
    "under the picture's name is never replaced: the picture is reported and stays where it is.\n"
    "Across file systems a picture is copied and flushed to disk before the original is removed.\n\n"
    "Exit status 0 when every picture arrived, 1 when one did not, 2 for wrong arguments.\n";

QString usage(const QString& command)
{
    return QStringLiteral("Usage: glimmora-cli %1 FILE... --to DIR\n\n").arg(command) + QString::fromLatin1(description);
}

QString commandName(TransferMode mode)
{
    return mode == TransferMode::Copy ? QStringLiteral("copy") : QStringLiteral("move");
}

struct TransferArguments {
    QStringList files;
    QString folder;
};

// Only the first "--to" counts, and it needs a value after it. For ["a.jpg", "--to", "out",
// "b.jpg"], to is 1 and the folder is "out". Removing two entries at index 1 leaves the files
// ["a.jpg", "b.jpg"]. A second "--to" stays in the list as a file name.
std::optional<TransferArguments> transferArguments(const QStringList& arguments)
{
    const qsizetype to = arguments.indexOf(QStringLiteral("--to"));
    if (to < 0 || to + 1 >= arguments.size())
        return std::nullopt;
    TransferArguments parsed{arguments, arguments[to + 1]};
    parsed.files.remove(to, 2);
    // "--to DIR" with no file gives nothing, so the caller prints usage and returns 2.
    if (parsed.files.isEmpty())
        return std::nullopt;
    return parsed;
}

// Carries one file; returns whether it arrived.
bool transferOne(const QString& file, const QString& targetFolder, TransferMode mode, CompanionFinder& companions,
                 CommentStore& comments, CliStreams& streams)
{
    const QString command = commandName(mode);
    const QString picture = QFileInfo(file).absoluteFilePath();
    const QString target = transferTarget(picture, targetFolder);
    if (!QFileInfo(picture).isFile()) {
        streams.err << QStringLiteral("glimmora-cli %1: \"%2\" is not a file\n").arg(command, file);
        return false;
    }
    // A picture already in place counts as arrived and is reported on out, not err.
    if (isSamePlace(picture, target)) {
        streams.out << QStringLiteral("%1: already in %2\n").arg(picture, targetFolder);
        return true;
    }
    // An existing target is reported here and the picture is skipped before any transfer starts.
    // transferPicture is also told to keep an existing target.
    if (QFileInfo::exists(target)) {
        streams.err << QStringLiteral("glimmora-cli %1: \"%2\" exists; \"%3\" was skipped\n").arg(command, target, picture);
        return false;
    }
    const TransferResult result = transferPicture(picture, target, mode, ExistingTarget::Keep, companions.of(picture));
    if (!result.outcome) {
        streams.err << QStringLiteral("glimmora-cli %1: %2\n").arg(command, result.outcome.error());
        return false;
    }
    // The comment follows only a picture that arrived, copied or moved to match the file.
    if (mode == TransferMode::Copy)
        comments.copyComment(picture, target);
    else
        comments.moveComment(picture, target);
    streams.out << QStringLiteral("%1 -> %2\n").arg(picture, target);
    return true;
}

int runTransfer(TransferMode mode, const QStringList& arguments, CliStreams& streams)
{
    const std::optional<TransferArguments> parsed = transferArguments(arguments);
    if (!parsed) {
        streams.err << usage(commandName(mode));
        return 2;
    }
    // A missing folder is a failure with status 1, not an argument error with status 2.
    if (!QFileInfo(parsed->folder).isDir()) {
        streams.err << QStringLiteral("glimmora-cli: \"%1\" is not a folder\n").arg(parsed->folder);
        return 1;
    }
    const QString targetFolder = withTrailingSlash(QFileInfo(parsed->folder).absoluteFilePath());
    CommentStore comments;
    comments.load(CommentStore::listFileIn(
        ProgramFolders::detect(QCoreApplication::applicationFilePath()).personalFolder));
    CompanionFinder companions;
    bool allArrived = true;
    for (const QString& file : parsed->files)
        allArrived = transferOne(file, targetFolder, mode, companions, comments, streams) && allArrived;
    if (const Outcome saved = comments.save(); !saved) {
        streams.err << QStringLiteral("glimmora-cli: %1\n").arg(saved.error());
        return 1;
    }
    return allArrived ? 0 : 1;
}

CliCommand transferCommand(TransferMode mode, const QString& summary)
{
    // The lambda captures mode by value, so the command does not depend on this call's frame.
    return {commandName(mode), summary, usage(commandName(mode)),
            [mode](const QStringList& arguments, CliStreams& streams) { return runTransfer(mode, arguments, streams); }};
}

} // namespace

CliCommand copyCommand()
{
    return transferCommand(TransferMode::Copy, QStringLiteral("copy pictures with their companions into a folder"));
}

CliCommand moveCommand()
{
    return transferCommand(TransferMode::Move, QStringLiteral("move pictures with their companions into a folder"));
}

} // namespace glimmora::cli
