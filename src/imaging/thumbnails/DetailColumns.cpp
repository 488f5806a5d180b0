/*
 * Builds the rows of the detail view from what is known of each picture file. readPictureFacts
 * gathers the file's size, dates, format summary and kept comment; detailRow turns these into a
 * text per column plus a number for the columns sorted numerically. workerEntries and
 * takeWorkerEntry flatten and rebuild a row's read columns as coded text pairs, and
 * detailSortOrder ranks rows by one column.
 */
#include "DetailColumns.h"

#include "catalogue/CommentStore.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/LocaleOrder.h"
#include "catalogue/SizeText.h"
#include "jpeg/InformationText.h"
#include "jpeg/PictureDate.h"
#include "jpeg/PictureSummaryReader.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace glimmora {
namespace {

// The columns a worker fills; the folder and name are there from the start.
constexpr int firstReadColumn = int(DetailColumn::PictureType);

// References into the row's arrays, indexed by the column's value, so callers write in place.
QString& textOf(DetailRow& row, DetailColumn column) { return row.texts[std::size_t(column)]; }
qint64& numberOf(DetailRow& row, DetailColumn column) { return row.numbers[std::size_t(column)]; }

QString summaryText(const char16_t* text) { return QString::fromUtf16(text); }

// Unknown exposures (0) show nothing rather than a second.
QString exposureColumnText(int code) { return code != 0 ? exposureText(code) : QString(); }

// Comments are compared in their quoted form, so the same text from two sources shows once.
QString quoted(const QString& text) { return u'"' + text + u'"'; }

// The file's own comments, then the one the program keeps, each once.
QString commentColumnText(const PictureFacts& facts)
{
    QStringList comments;
    const auto add = [&comments](const QString& comment) {
        if (!comment.isEmpty() && !comments.contains(quoted(comment)))
            comments.append(quoted(comment));
    };
    if (facts.summary) {
        add(summaryText(facts.summary->comment));
        add(summaryText(facts.summary->userComment));
    }
    add(facts.keptComment);
    return comments.join(QStringLiteral(", "));
}

// An unknown date sorts as 0, before every real one.
qint64 secondsOf(const QDateTime& time) { return time.isValid() ? time.toSecsSinceEpoch() : 0; }

void putDate(DetailRow& row, DetailColumn column, const QDateTime& time)
{
    textOf(row, column) = pictureDateTexts(time).shortText;
    numberOf(row, column) = secondsOf(time);
}

void putSummary(DetailRow& row, const PictureSummary& summary)
{
    textOf(row, DetailColumn::CameraModel) = summaryText(summary.model);
    if (summary.width > 0 && summary.height > 0) {
        textOf(row, DetailColumn::PictureSize) = pictureSizeText(summary);
        // The area, in 64 bits, is what the size column sorts by.
        numberOf(row, DetailColumn::PictureSize) = qint64(summary.width) * summary.height;
    }
    const int exposure = exposureCode(summary);
    textOf(row, DetailColumn::Exposure) = exposureColumnText(exposure);
    numberOf(row, DetailColumn::Exposure) = exposure;
    if (const float aperture = listAperture(summary); aperture != 0) {
        textOf(row, DetailColumn::Aperture) = apertureText(aperture);
        // Kept in tenths so it can sort as an integer: 2.8 is stored as 28.
        numberOf(row, DetailColumn::Aperture) = std::lround(double(aperture) * 10);
    }
    putDate(row, DetailColumn::Taken, dateTaken(summary));
    textOf(row, DetailColumn::Info) = propertiesText(summary, false);
    // Without positive block sizes the subsampling cell stays empty.
    if (summary.blockWidth > 0 && summary.blockHeight > 0)
        textOf(row, DetailColumn::Subsampling) = samplingText(summary);
}

} // namespace

// The columns listed here sort by their numbers; every other column sorts by its text.
bool sortsByNumber(DetailColumn column)
{
    switch (column) {
    case DetailColumn::Marker:
    case DetailColumn::PictureSize:
    case DetailColumn::FileSize:
    case DetailColumn::Exposure:
    case DetailColumn::Aperture:
    case DetailColumn::Modified:
    case DetailColumn::Taken:
        return true;
    default:
        return false;
    }
}

PictureFacts readPictureFacts(const QString& path, const FormatRegistry& formats, CommentStore& comments)
{
    PictureFacts facts;
    facts.path = path;
    const QFileInfo file(path);
    // Size and modification time are taken only for a regular file.
    if (file.isFile()) {
        facts.fileSize = file.size();
        facts.modified = file.lastModified();
    }
    if (const std::unique_ptr<PictureFormat> format = formats.createFor(path)) {
        facts.formatName = format->name();
        facts.summary = format->readSummary(path);
        // When the format gives no summary, its information text fills the Info column instead.
        if (!facts.summary)
            facts.unreadableInfo = format->readInformation(path);
    }
    facts.keptComment = comments.getComment(path);
    return facts;
}

DetailRow namedDetailRow(const QString& path)
{
    DetailRow row;
    // Everything up to the last slash, the slash included, is the folder: "a/b/c.jpg" gives "a/b/"
    // and "c.jpg"; with no slash the index is 0, so the folder is empty and the name is the whole
    // path.
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    textOf(row, DetailColumn::Folder) = path.left(nameStart);
    textOf(row, DetailColumn::Name) = path.mid(nameStart);
    return row;
}

DetailRow detailRow(const PictureFacts& facts)
{
    DetailRow row = namedDetailRow(facts.path);
    textOf(row, DetailColumn::PictureType) = facts.formatName;
    textOf(row, DetailColumn::FileSize) = fileSizeText(facts.fileSize);
    numberOf(row, DetailColumn::FileSize) = facts.fileSize;
    putDate(row, DetailColumn::Modified, facts.modified);
    if (facts.summary)
        putSummary(row, *facts.summary);
    else
        textOf(row, DetailColumn::Info) = facts.unreadableInfo;
    textOf(row, DetailColumn::Comment) = commentColumnText(facts);
    return row;
}


// Each read column goes as its index with its text, and a numerically sorted one also as
// detailColumnCount plus its index with its number written out; with 14 columns, column 7 sends
// codes 7 and 21.
QList<std::pair<int, QString>> workerEntries(const DetailRow& row)
{
    QList<std::pair<int, QString>> entries;
    for (int column = firstReadColumn; column < detailColumnCount; ++column) {
        entries.append({column, row.texts[std::size_t(column)]});
        if (sortsByNumber(DetailColumn(column)))
            entries.append({detailColumnCount + column, QString::number(row.numbers[std::size_t(column)])});
    }
    return entries;
}

void takeWorkerEntry(DetailRow& row, int code, const QString& text)
{
    // Codes outside both ranges are ignored; a number text that does not parse stores 0.
    if (code >= 0 && code < detailColumnCount)
        row.texts[std::size_t(code)] = text;
    else if (code >= detailColumnCount && code < 2 * detailColumnCount)
        row.numbers[std::size_t(code - detailColumnCount)] = text.toLongLong();
}

std::vector<int> detailSortOrder(const std::vector<const DetailRow*>& rows, DetailColumn column, bool descending)
{
    // Returns row indices in display order and leaves the rows themselves as they are.
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto sortBy = [&order, descending](const auto& keys) {
        std::stable_sort(order.begin(), order.end(), [&keys, descending](int left, int right) {
            // Descending swaps the arguments instead of reversing the result, so the stable sort
            // still keeps ties in their input order: numbers 5, 3, 5 give 1, 0, 2 ascending and 0,
            // 2, 1 descending.
            return descending ? keys[std::size_t(right)] < keys[std::size_t(left)]
                              : keys[std::size_t(left)] < keys[std::size_t(right)];
        });
    };
    if (sortsByNumber(column)) {
        std::vector<qint64> numbers;
        numbers.reserve(rows.size());
        for (const DetailRow* row : rows)
            numbers.push_back(row->number(column));
        sortBy(numbers);
        return order;
    }
    // Text keys are built once per row, so the sort compares ready keys rather than the texts
    // themselves.
    const CaseInsensitiveSortKeys sortKeys;
    std::vector<QCollatorSortKey> texts;
    texts.reserve(rows.size());
    for (const DetailRow* row : rows)
        texts.push_back(sortKeys.of(row->text(column)));
    sortBy(texts);
    return order;
}

} // namespace glimmora
