/*
 * Implements three commands that write or measure pictures: quality, resize and convert. Resize
 * and convert share one path. parseOptions splits the arguments into option values, switches and
 * files, and the options are checked. A ProgramSession with no start arguments supplies the format
 * registry. writeEach then hands each file's absolute path to a per-command step and reports the
 * OutputStep it returns. Quality instead parses with fileArguments and calls estimateQuality for
 * each file. All three use one exit rule: 2 for arguments refused before any file is touched, 1
 * when any file fails, otherwise 0.
 */
#include "OutputCommands.h"

#include "app/startup/ProgramSession.h"
#include "batch/PictureOutputTask.h"
#include "imaging/output/QualityEstimate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <functional>
#include <algorithm>
#include <optional>

namespace glimmora::cli {
namespace {

const QString qualityUsage = QStringLiteral(
    "Usage: glimmora-cli quality [--json] FILE...\n\n"
    "Estimates the quality at which each picture was saved: the picture is decoded and encoded\n"
    "again in memory (with its own picture data and sampling) until the encoding has the size\n"
    "of the file; the quality of that encoding is the estimate. The file is only read.\n\n"
    "Prints \"FILE: QUALITY\" (0 to 100); \"unknown\" when the picture cannot be read, \"none\"\n"
    "when its format has no quality setting.\n\n"
    "Exit status 0 when every FILE got an estimate, 1 when one did not, 2 for wrong arguments.\n");

const QString resizeUsage = QStringLiteral(
    "Usage: glimmora-cli resize (--box WxH | --scale PERCENT) [--quality Q] [OPTIONS] FILE... --out DIR\n"
    "       glimmora-cli resize [--box WxH | --scale PERCENT | --quality Q] --size KB [OPTIONS] FILE... --out DIR\n\n"
    "Writes a resized copy of each picture into DIR as \"Copy of NAME\" (then \"Copy (2) of NAME\",\n"
    "...), in the picture's own format; the picture itself is left alone.\n\n"
    "Options:\n"
    "  --box WxH          fit into W x H pixels, enlarging smaller pictures\n"
    "  --scale PERCENT    scale the full-size picture by PERCENT\n"
    "  --quality Q        write JPEG pictures at quality Q (0 to 100) for both tables\n"
    "  --size KB          come near KB kilobytes: with --quality by the picture's size, otherwise\n"
    "                     by the quality (at most two of --box/--scale, --quality, --size)\n"
    "  --interpolator N   0 Sinc2, 1 Rothstein, 2 Lanczos, 3 Bilinear, 4 Bicubic, 5 B-Spline,\n"
    "                     6 Gauss (default 0)\n"
    "  --out DIR          the folder for the copies (it must exist)\n\n"
    "Exit status 0 when every FILE was written, 1 when one was not, 2 for wrong arguments.\n");

const QString convertUsage = QStringLiteral(
    "Usage: glimmora-cli convert --format NAME [--replace] FILE... --out DIR\n\n"
    "Writes each picture into DIR in the format NAME (a format's name or one of its extensions,\n"
    "such as jpg or .png), under its own name with the format's extension. Pictures already of\n"
    "that format are left alone. The new files carry no picture data, except a RAW picture\n"
    "converted to JPEG with a \".thm\" preview beside it, whose picture data it takes over.\n\n"
    "Options:\n"
    "  --format NAME  the target format (see glimmora-cli formats)\n"
    "  --replace      replace files of the target name in DIR (otherwise they are kept and the\n"
    "                 picture is not converted)\n"
    "  --out DIR      the folder for the new files (it must exist)\n\n"
    "Exit status 0 when every FILE was written, 1 when one was not, 2 for wrong arguments.\n");

// The options of a command with their values, the --switches and the files.
struct OptionArguments {
    // Each value option given at most once, keyed by the option as typed, e.g. "--box" ->
    // "800x600".
    QMap<QString, QString> values;
    // Switch options in the order given; a switch may repeat.
    QStringList switches;
    // Every argument not starting with "--" that is not an option's value, so "-x" is taken as a
    // file.
    QStringList files;
};

// A value option takes the next argument whatever it is, so "--out --box" sets --out to "--box".
// Nothing is returned for a repeated value option, a value option at the end, an unknown "--"
// argument, or no file at all.
std::optional<OptionArguments> parseOptions(const QStringList& arguments, const QStringList& valueOptions,
                                            const QStringList& switchOptions)
{
    OptionArguments parsed;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (valueOptions.contains(argument)) {
            if (index + 1 >= arguments.size() || parsed.values.contains(argument))
                return std::nullopt;
            parsed.values.insert(argument, arguments[++index]);
        } else if (switchOptions.contains(argument)) {
            parsed.switches.append(argument);
        } else if (argument.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            parsed.files.append(argument);
        }
    }
    if (parsed.files.isEmpty())
        return std::nullopt;
    return parsed;
}

// Parses text as a decimal int within lowest..highest inclusive. Text that does not parse, such as
// "12a", and out-of-range numbers give nothing.
std::optional<int> numberIn(const QString& text, int lowest, int highest)
{
    bool read = false;
    const int value = text.toInt(&read);
    if (!read || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Reads "WxH" with a lower-case x: "800x600" gives 800 by 600. "800X600" and "1x2x3" do not split
// into exactly two parts and give nothing. Each side must lie in 1..65500.
std::optional<QSize> boxIn(const QString& text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return std::nullopt;
    const std::optional<int> width = numberIn(sides[0], 1, 65500);
    const std::optional<int> height = numberIn(sides[1], 1, 65500);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

// The resize record the options ask for; nothing when they are wrong or ask for all three of
// size, quality and file size.
std::optional<ResizeParameters> resizeRecord(const OptionArguments& parsed)
{
    const auto& values = parsed.values;
    const auto has = [&](const char* option) { return values.contains(QLatin1String(option)); };
    const auto value = [&](const char* option) { return values.value(QLatin1String(option)); };
    ResizeParameters record;
    // --box and --scale both turn on the size step; further down they are told apart by the box
    // fields and the scale fraction.
    record.sizeOn = has("--box") || has("--scale");
    record.qualityOn = has("--quality");
    record.fileSizeOn = has("--size");
    // Refused: --box together with --scale, all three steps at once, or no step at all (for
    // example only --interpolator).
    if ((has("--box") && has("--scale")) || (record.sizeOn && record.qualityOn && record.fileSizeOn) ||
        !(record.sizeOn || record.qualityOn || record.fileSizeOn))
        return std::nullopt;
    if (has("--box")) {
        const std::optional<QSize> box = boxIn(value("--box"));
        if (!box)
            return std::nullopt;
        record.maximalWidth = box->width();
        record.maximalHeight = box->height();
    }
    if (has("--scale")) {
        const std::optional<int> percent = numberIn(value("--scale"), 1, 100000);
        if (!percent)
            return std::nullopt;
        // --scale 150 becomes the fraction 150/100. Only this branch clears fixedSize; a box
        // leaves it as the record has it.
        record.fixedSize = false;
        record.scaleNumerator = *percent;
        record.scaleDenominator = 100;
    }
    // Options not given fall back to quality 90, 50 KB and interpolator 0. The record thus holds
    // numbers in range even for a step that is off.
    const std::optional<int> quality = has("--quality") ? numberIn(value("--quality"), 0, 100) : 90;
    const std::optional<int> kilobytes = has("--size") ? numberIn(value("--size"), 1, 1 << 30) : 50;
    const std::optional<int> interpolator = has("--interpolator") ? numberIn(value("--interpolator"), 0, 6) : 0;
    if (!quality || !kilobytes || !interpolator)
        return std::nullopt;
    // One quality is used for both the luminance and chrominance tables.
    record.luminanceQuality = *quality;
    record.chrominanceQuality = *quality;
    record.fileSizeKb = *kilobytes;
    record.interpolator = *interpolator;
    // repair() runs last, after every field has been set from the options.
    record.repair();
    return record;
}

bool isFolder(const QString& path) { return QFileInfo(path).isDir(); }

// Runs the step for each file and tells what became of it; returns the exit status.
int writeEach(const QString& command, const QStringList& files, CliStreams& streams,
              const std::function<OutputStep(const QString&)>& step)
{
    bool allWritten = true;
    for (const QString& file : files) {
        // The step gets the absolute path, while the messages keep the argument as the user typed
        // it.
        const QString picture = QFileInfo(file).absoluteFilePath();
        const OutputStep result = step(picture);
        if (result.state == OutputStep::State::Written) {
            streams.out << QStringLiteral("%1 -> %2\n").arg(file, result.path);
            continue;
        }
        allWritten = false;
        // Any state other than Written, Failed or NotDone is reported as skipped; only NotDone
        // adds its reason.
        const QString what = result.state == OutputStep::State::Failed    ? QStringLiteral("could not be written")
                             : result.state == OutputStep::State::NotDone ? QStringLiteral("was not done: ") + result.reason
                                                                          : QStringLiteral("was skipped");
        streams.err << QStringLiteral("glimmora-cli %1: \"%2\" %3\n").arg(command, file, what);
    }
    return allWritten ? 0 : 1;
}

int runResize(const QStringList& arguments, CliStreams& streams)
{
    const std::optional<OptionArguments> parsed =
        parseOptions(arguments, {QStringLiteral("--box"), QStringLiteral("--scale"), QStringLiteral("--quality"),
                                 QStringLiteral("--size"), QStringLiteral("--interpolator"), QStringLiteral("--out")},
                     {});
    // When parsing fails, record is empty, so the || below stops before parsed is dereferenced.
    const std::optional<ResizeParameters> record = parsed ? resizeRecord(*parsed) : std::nullopt;
    // --out is checked only after the record is built; anything but an existing folder prints the
    // usage with status 2.
    if (!record || !isFolder(parsed->values.value(QStringLiteral("--out")))) {
        streams.err << resizeUsage;
        return 2;
    }
    ResizeChoices choices;
    choices.parameters = *record;
    // copiesInto is given the folder's absolute path, not the path as typed.
    choices.makeCopy = copiesInto(QFileInfo(parsed->values.value(QStringLiteral("--out"))).absoluteFilePath());
    // The session lives until writeEach returns; the lambda captures it and choices by reference.
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    return writeEach(QStringLiteral("resize"), parsed->files, streams,
                     [&](const QString& picture) { return resizePicture(session.formats, picture, choices); });
}

// The first extension of the writable format the name means: a format's name, or one of its
// extensions with or without the dot.
QString targetExtension(const FormatRegistry& formats, const QString& name)
{
    // Both "jpg" and ".jpg" become ".jpg" for the extension test, while the name is compared with
    // format names exactly as given.
    const QString extension = name.startsWith(QLatin1Char('.')) ? name : QLatin1Char('.') + name;
    for (const FormatEntry& entry : formats.entries()) {
        const bool named = entry.name.compare(name, Qt::CaseInsensitive) == 0 ||
                           entry.extension.compare(extension, Qt::CaseInsensitive) == 0;
        // A match that is not writable does not end the search; the first writable match wins. Its
        // own stored extension is returned, so a format name such as "JPEG" yields that entry's
        // extension.
        if (named && entry.writable())
            return entry.extension;
    }
    return {};
}

// The command line cannot ask: it replaces everything or nothing.
class FixedReplaceAnswer final : public ReplaceQuestion {
public:
    explicit FixedReplaceAnswer(bool replaces) : replaces_(replaces) {}
    // Every question gets the same answer: YesToAll with --replace, otherwise No.
    ReplaceAnswer ask(const ReplaceRequest&) override { return replaces_ ? ReplaceAnswer::YesToAll : ReplaceAnswer::No; }

private:
    const bool replaces_;
};

int runConvert(const QStringList& arguments, CliStreams& streams)
{
    const std::optional<OptionArguments> parsed = parseOptions(
        arguments, {QStringLiteral("--format"), QStringLiteral("--out")}, {QStringLiteral("--replace")});
    // --format must be checked here because parseOptions only knows which options take values, not
    // which are required.
    if (!parsed || !parsed->values.contains(QStringLiteral("--format")) ||
        !isFolder(parsed->values.value(QStringLiteral("--out")))) {
        streams.err << convertUsage;
        return 2;
    }
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    const QString extension = targetExtension(session.formats, parsed->values.value(QStringLiteral("--format")));
    // An unknown format, or one that cannot be written, is an argument error with status 2,
    // reported before any file is read.
    if (extension.isEmpty()) {
        streams.err << QStringLiteral("glimmora-cli convert: no writable format \"%1\"\n")
                           .arg(parsed->values.value(QStringLiteral("--format")));
        return 2;
    }
    FixedReplaceAnswer answer(parsed->switches.contains(QStringLiteral("--replace")));
    // askingBeforeReplace is also told whether more than one file was given.
    PictureConversion conversion(session.formats, extension,
                                 QFileInfo(parsed->values.value(QStringLiteral("--out"))).absoluteFilePath(),
                                 askingBeforeReplace(answer, parsed->files.size() > 1));
    return writeEach(QStringLiteral("convert"), parsed->files, streams,
                     [&](const QString& picture) { return conversion.convert(picture); });
}

QString qualityText(int quality)
{
    // This is compared before the sign test, so qualityNotOffered prints as "none" whatever its
    // value.
    if (quality == qualityNotOffered)
        return QStringLiteral("none");
    return quality < 0 ? QStringLiteral("unknown") : QString::number(quality);
}

int runQuality(const QStringList& arguments, CliStreams& streams)
{
    const FileArguments parsed = fileArguments(arguments);
    // Unrecognised "--" arguments reach the file list, and any such entry refuses the whole
    // command.
    if (parsed.files.isEmpty() ||
        std::any_of(parsed.files.begin(), parsed.files.end(), [](const QString& file) { return file.startsWith(QLatin1String("--")); })) {
        streams.err << qualityUsage;
        return 2;
    }
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    bool allEstimated = true;
    QJsonArray estimates;
    for (const QString& file : parsed.files) {
        const int quality = estimateQuality(QFileInfo(file).absoluteFilePath(), session.formats);
        // Every negative result makes the status 1, which includes qualityNotOffered if that value
        // is negative.
        allEstimated = allEstimated && quality >= 0;
        // The JSON objects hold the raw integer, not the text from qualityText.
        if (parsed.json)
            estimates.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("quality"), quality}});
        else
            streams.out << QStringLiteral("%1: %2\n").arg(file, qualityText(quality));
    }
    // The array is printed once after the loop, so in JSON mode nothing reaches stdout until every
    // file is done.
    if (parsed.json)
        streams.out << QString::fromUtf8(QJsonDocument(estimates).toJson());
    return allEstimated ? 0 : 1;
}

} // namespace

// Each command record pairs its name, a one-line summary, the usage text and the function that
// runs it.
CliCommand qualityCommand()
{
    return {QStringLiteral("quality"), QStringLiteral("estimate the quality JPEG pictures were saved at"),
            qualityUsage, runQuality};
}

CliCommand resizeCommand()
{
    return {QStringLiteral("resize"), QStringLiteral("write resized copies of pictures into a folder"),
            resizeUsage, runResize};
}

CliCommand convertCommand()
{
    return {QStringLiteral("convert"), QStringLiteral("write pictures in another format into a folder"),
            convertUsage, runConvert};
}

} // namespace glimmora::cli
