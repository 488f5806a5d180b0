#pragma once

#include "catalogue/PictureFormat.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace glimmora {

class CommentStore;
class FormatRegistry;

// The columns of the detail view, in their default order.
enum class DetailColumn : int {
    Marker,
    Folder,
    Name,
    PictureType,
    CameraModel,
    PictureSize,
    FileSize,
    Exposure,
    Aperture,
    Modified,
    Taken,
    Info,
    Comment,
    Subsampling,
};
inline constexpr int detailColumnCount = 14;

// The marker, picture size, file size, exposure, aperture and the two dates sort by a number;
// the other columns by their text.
bool sortsByNumber(DetailColumn column);

// What the detail view shows of one picture: each column's text and, for the columns that sort
// by a number, that number (64 bits: pixel counts and file sizes pass 2^31).
struct DetailRow {
    std::array<QString, detailColumnCount> texts;
    std::array<qint64, detailColumnCount> numbers{};

    const QString& text(DetailColumn column) const { return texts[std::size_t(column)]; }
    qint64 number(DetailColumn column) const { return numbers[std::size_t(column)]; }
};

// What the detail view learns of a picture file.
struct PictureFacts {
    QString path;
    QString formatName;
    // None when the format could not read the picture data.
    std::optional<PictureSummary> summary;
    // What the format says of a file whose picture data it could not read.
    QString unreadableInfo;
    qint64 fileSize = 0;
    QDateTime modified;
    // The picture's comment kept by the program (stored or from a list file).
    QString keptComment;
};

// Reads the facts of one picture; safe on a worker thread (the registry is only read, the comment
// store locks itself).
PictureFacts readPictureFacts(const QString& path, const FormatRegistry& formats, CommentStore& comments);

// The folder and name columns, known at once from the path.
DetailRow namedDetailRow(const QString& path);
// Every column but the marker, which belongs to the marked list.
DetailRow detailRow(const PictureFacts& facts);

// The columns a worker reads, as (code, text) pairs: the texts of the columns from the picture
// type on under their column numbers, and the numbers of the numeric ones under
// detailColumnCount + column.
QList<std::pair<int, QString>> workerEntries(const DetailRow& row);
// Puts one pair of workerEntries() back into a row.
void takeWorkerEntry(DetailRow& row, int code, const QString& text);

// The positions of the rows in sorted order: by the column's number, or by its text ignoring case
// in the order of the user's locale. Rows that compare equal keep their order.
std::vector<int> detailSortOrder(const std::vector<const DetailRow*>& rows, DetailColumn column, bool descending);

} // namespace glimmora
