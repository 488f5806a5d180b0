/*
 * Prints one picture's histogram. runHistogram requires exactly one file, loads the format list
 * through a ProgramSession and reads the histogram from the file's absolute path. A failed read
 * gives status 1. Otherwise the result is written either as one compact JSON object from
 * histogramObject or as text from printHistogram; both use pixelCount and the Histogram's own
 * average grey and maximum.
 */
#include "HistogramCommand.h"

#include "app/startup/ProgramSession.h"
#include "imaging/pixels/Histogram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <numeric>

namespace glimmora::cli {
namespace {

const QString usage = QStringLiteral(
    "Usage: glimmora-cli histogram [--json] FILE\n\n"
    "Prints the histogram of a picture as the histogram page draws it: the picture is decoded\n"
    "into a 256 x 256 box by nearest neighbour, as stored (no orientation), and its pixels are\n"
    "counted per value of red, green and blue. The grey count of a value mixes the three counts\n"
    "of that value (306 red, 601 green and 117 blue parts of 1024); the average grey value is\n"
    "the mean luminance of the pixels in percent.\n\n"
    "Prints the file, \"Pixels: N\", \"Average grey value: P%\" and \"Maximum: M\" (the largest\n"
    "count of the four columns), then one line per value 0 to 255:\n"
    "\"VALUE<TAB>RED<TAB>GREEN<TAB>BLUE<TAB>GREY\".\n"
    "With --json one object:\n"
    "  {\"file\", \"pixels\", \"averageGrey\", \"maximum\", \"red\", \"green\", \"blue\", \"grey\"}\n"
    "where the last four are arrays of 256 counts, indexed by value.\n\n"
    "Exit status 0 on success, 1 when the picture cannot be read, 2 for wrong arguments.\n");

// Each quint32 count is passed as qint64, which holds any of its values exactly.
QJsonArray countArray(const Histogram::Counts& counts)
{
    QJsonArray array;
    for (const quint32 count : counts)
        array.append(qint64(count));
    return array;
}

qint64 pixelCount(const Histogram& histogram)
{
    // The pixel total is taken as the sum of the red counts alone; a 256 × 192 box, for example,
    // gives 49152.
    return std::accumulate(histogram.red.begin(), histogram.red.end(), qint64(0));
}

QJsonObject histogramObject(const QString& file, const Histogram& histogram)
{
    return {{QStringLiteral("file"), file},
            {QStringLiteral("pixels"), pixelCount(histogram)},
            {QStringLiteral("averageGrey"), histogram.averageGrey},
            {QStringLiteral("maximum"), qint64(histogram.maximum)},
            {QStringLiteral("red"), countArray(histogram.red)},
            {QStringLiteral("green"), countArray(histogram.green)},
            {QStringLiteral("blue"), countArray(histogram.blue)},
            {QStringLiteral("grey"), countArray(histogram.grey)}};
}

void printHistogram(const QString& file, const Histogram& histogram, QTextStream& out)
{
    out << file << '\n';
    out << "Pixels: " << pixelCount(histogram) << '\n';
    out << "Average grey value: " << histogram.averageGrey << "%\n";
    out << "Maximum: " << histogram.maximum << '\n';
    out << "Value\tRed\tGreen\tBlue\tGrey\n";
    // One line is printed per entry of the red array, and green, blue and grey are indexed with
    // the same value.
    for (size_t value = 0; value < histogram.red.size(); ++value) {
        out << value << '\t' << histogram.red[value] << '\t' << histogram.green[value] << '\t' << histogram.blue[value]
            << '\t' << histogram.grey[value] << '\n';
    }
}

int runHistogram(const QStringList& arguments, CliStreams& streams)
{
    const auto [json, files] = fileArguments(arguments);
    // Exactly one operand is allowed, and one starting with "--" is treated as an unknown option:
    // "--verbose" gives the usage and status 2.
    if (files.size() != 1 || files.first().startsWith(QLatin1String("--"))) {
        streams.err << usage;
        return 2;
    }
    const QString& file = files.first();
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    // The absolute path is used for reading, while the name as given is kept for the output.
    const Histogram histogram = readHistogram(QFileInfo(file).absoluteFilePath(), session.formats);
    if (histogram.failed) {
        streams.err << QStringLiteral("glimmora-cli histogram: cannot read the picture \"%1\"\n").arg(file);
        return 1;
    }
    if (json)
        streams.out << QString::fromUtf8(QJsonDocument(histogramObject(file, histogram)).toJson(QJsonDocument::Compact)) << '\n';
    else
        printHistogram(file, histogram, streams.out);
    return 0;
}

} // namespace

CliCommand histogramCommand()
{
    return {QStringLiteral("histogram"), QStringLiteral("print the counts of a picture's red, green, blue and grey values"),
            usage, runHistogram};
}

} // namespace glimmora::cli
