/*
 * Implements the view command. parseRequest accepts one file, a box, an optional interpolator, the
 * orientation switch and an output path. A ProgramSession supplies the settings and formats.
 * makePicture builds either an OutputPicture for the chosen interpolator or a ComputedViewPicture
 * set up from the settings. The picture is loaded, its pixels are converted to a QImage and
 * written as PNG, and its fitted size, full size and orientation are reported.
 */
#include "ViewCommand.h"

#include "app/startup/ProgramSession.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "imaging/output/OutputPicture.h"
#include "imaging/pixels/PixelImageConversion.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QRegularExpression>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli view FILE --box WIDTHxHEIGHT [--interpolator N] [--no-orientation] -o OUT.png\n\n"
    "Decodes FILE and fits it into the box as the picture view does: the decoder reduces the\n"
    "picture where it can, the orientation flag turns it upright, nearest-neighbour thinning\n"
    "and area averaging bring it into the box, and the monitor gamma, display profile and\n"
    "dead-pixel list of the settings apply. The fitted picture is written to OUT.png.\n\n"
    "Options:\n"
    "  --box WxH          the box to fit into, e.g. 1920x1080\n"
    "  --interpolator N   fit as output pictures are fitted instead, with interpolator N:\n"
    "                     0 Sinc2, 1 Rothstein, 2 Lanczos, 3 Bilinear, 4 Bicubic, 5 B-Spline,\n"
    "                     6 Gauss (small pictures are enlarged to fill the box)\n"
    "  --no-orientation   ignore the orientation flag\n"
    "  -o OUT.png         where the PNG goes\n";

struct ViewRequest {
    QString file;
    QSize box;
    std::optional<int> interpolator;
    bool honoursOrientation = true;
    QString output;
};

std::optional<QSize> parseBox(const QString& text)
{
    // Each side is 1 to 99999 with no leading zero. "1920x1080" gives QSize(1920, 1080), while
    // "0x10" and "1920X1080" fail.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<ViewRequest> parseRequest(const QStringList& arguments)
{
    ViewRequest request;
    for (int index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == QLatin1String("--box") && hasValue) {
            const std::optional<QSize> box = parseBox(arguments[++index]);
            if (!box)
                return std::nullopt;
            request.box = *box;
        } else if (argument == QLatin1String("--interpolator") && hasValue) {
            bool isNumber = false;
            request.interpolator = arguments[++index].toInt(&isNumber);
            if (!isNumber)
                return std::nullopt;
        } else if (argument == QLatin1String("--no-orientation")) {
            request.honoursOrientation = false;
        } else if (argument == QLatin1String("-o") && hasValue) {
            request.output = arguments[++index];
        } else if (request.file.isEmpty() && !argument.startsWith(u'-')) {
            request.file = argument;
        } else {
            return std::nullopt;
        }
    }
    // parseBox gives only positive sizes, so an invalid box here means --box was never given,
    // leaving QSize's invalid default.
    if (request.file.isEmpty() || request.output.isEmpty() || !request.box.isValid())
        return std::nullopt;
    return request;
}

// The view's picture, computed only: nothing is drawn.
class ComputedViewPicture final : public ViewPicture {
protected:
    // Returning true with no drawing lets the picture be computed for its pixels alone.
    bool draw() override { return true; }
};

std::unique_ptr<ViewPicture> makePicture(const ViewRequest& request, SettingsStore& settings)
{
    std::unique_ptr<ViewPicture> picture;
    if (request.interpolator) {
        // The number is passed to interpolatorKind as given. Pre-shrink and gamma are set only on
        // the other branch.
        picture = std::make_unique<OutputPicture>(interpolatorKind(*request.interpolator));
    } else {
        picture = std::make_unique<ComputedViewPicture>();
        const bool antiAlias = settings.getBool(QStringLiteral("AntiAliasResizing"), true);
        // The pre-shrink allowance is 3/2 when AntiAliasResizing is on, which is the default, and
        // 1/1 when it is off.
        picture->setPreShrinkAllowance(antiAlias ? ScaleRatio{3, 2} : ScaleRatio{1, 1});
        const Gamma gamma = monitorGamma(settings);
        picture->setGamma(gamma.red, gamma.green, gamma.blue);
    }
    picture->setBox(request.box);
    // The orientation flag is honoured only when neither --no-orientation nor the Orientation
    // setting turns it off.
    picture->setHonoursOrientation(request.honoursOrientation &&
                                   settings.getBool(QStringLiteral("Orientation"), true));
    // Dead pixels are repaired on both branches.
    picture->setDeadPixels(deadPixelsToRepair(settings));
    return picture;
}

int runView(const QStringList& arguments, CliStreams& streams)
{
    const std::optional<ViewRequest> request = parseRequest(arguments);
    if (!request) {
        streams.err << usage;
        return 2;
    }
    // The session is opened only after the arguments parse, so wrong arguments load no formats.
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    const std::unique_ptr<ViewPicture> picture = makePicture(*request, session.settings);
    // A load that succeeds but leaves an empty size is reported as a failure too.
    if (!picture->load(request->file, session.formats) || picture->size().isEmpty()) {
        streams.err << formatMessage(text(32885), {request->file}) << u'\n';
        return 1;
    }
    // The writer is given "png" as its format, whatever the output's extension.
    QImageWriter writer(request->output, "png");
    if (!writer.write(toQImage(picture->pixels()))) {
        streams.err << QStringLiteral("glimmora-cli view: cannot write \"%1\": %2\n").arg(request->output, writer.errorString());
        return 1;
    }
    // Reports the fitted size, the full size and the orientation, for example "out.png: 1440x1080
    // (full size 4000x3000, orientation 1)".
    streams.out << QStringLiteral("%1: %2x%3 (full size %4x%5, orientation %6)\n")
                       .arg(request->output)
                       .arg(picture->size().width())
                       .arg(picture->size().height())
                       .arg(picture->fullSize().width())
                       .arg(picture->fullSize().height())
                       .arg(picture->orientation());
    return 0;
}

} // namespace

CliCommand viewCommand()
{
    return {QStringLiteral("view"), QStringLiteral("decode a picture, fit it into a box and write it as PNG"),
            QString::fromLatin1(usage), runView};
}

} // namespace glimmora::cli
