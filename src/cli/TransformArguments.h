#pragma once

#include "CliCommand.h"

#include "batch/PictureTransform.h"

#include <QRect>

#include <functional>
#include <optional>
#include <span>

namespace glimmora::cli {

// A transformation of the kind, offered as a command of this name.
struct KindCommand {
    const char* name;
    TransformKind kind;
    const char* summary;
    const char* description;
};

// rotate, rotate-left, mirror, flip, transpose, transverse, grey and autorotate, in that order.
std::span<const KindCommand> kindCommands();
// The one of that name; nothing for any other name.
const KindCommand* findKindCommand(const QString& name);

// What the arguments of a transformation command ask for.
struct ParsedArguments {
    TransformChoices choices;
    QStringList files;
    std::optional<QRect> area;
    std::optional<int> orientation;
};

// The options that take a value and that the command accepts.
struct ValueOptions {
    bool area = false;         // --rect X,Y,W,H
    bool orientation = false;  // --value N
};

// Nothing for an unknown option, a missing or malformed value, or no file. The switches
// --copy, --keep-original, --no-thumbnails, --flag-only and --no-reset are known to every command;
// whether one applies is the command's to judge. Neither a copy nor a kept original is made
// unless asked for.
std::optional<ParsedArguments> parseArguments(const QStringList& arguments, ValueOptions values);

// Runs change on each file (by its absolute path) and reports it: "PICTURE -> CHANGED" on out,
// or on err that the file was not changed. The exit status: 0 when every file changed, else 1.
int changeEach(const QString& command, const QStringList& files, CliStreams& streams,
               const std::function<QString(const QString& picture)>& change);

} // namespace glimmora::cli
