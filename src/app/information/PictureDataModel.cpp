/*
 * Flattens the picture-data sections into one list of rows for a two-column table and answers the
 * view's questions about each row. Each section adds titleRows default rows, then its listed rows;
 * the band's first index keys the section title in titles_. The list spans each band using
 * titleBandRows. data() takes colours from the row kind and bold from the tag, and it serves the
 * drawing and title roles that the delegate reads.
 */
#include "PictureDataModel.h"

#include "views/SettingColour.h"

#include "core/StringTable.h"
#include "jpeg/ExifEntry.h"

#include <QFont>

#include <algorithm>

namespace glimmora {
namespace {

constexpr int nameTitle = 33318;
constexpr int valueTitle = 33319;
// The camera's model stands out in the list.
constexpr quint16 modelTag = 0x0110;

// The rows of the sections read beside the EXIF block.
constexpr int iptcRowKind = 1;
constexpr int xmpRowKind = 2;

// Colours as 0x00BBGGRR, like the colour settings.
quint32 backgroundOf(int kind)
{
    // Kinds not listed here take the last colour, unless they are maker note kinds.
    switch (kind) {
    case iptcRowKind:
        return 0x00CCFF;
    case xmpRowKind:
        return 0x80FFFF;
    case int(DirectoryKind::Ifd0):
        return 0xCCFFFF;
    case int(DirectoryKind::Exif):
        return 0xFFCCCC;
    case int(DirectoryKind::Gps):
        return 0xFFFFCC;
    case int(DirectoryKind::Ifd1):
        return 0xCCCCFF;
    case int(DirectoryKind::WindowsText):
        return 0xDC5E24;
    case unknownTagRowKind:
        return 0xFFD7AE;
    default:
        return isMakerNoteKind(kind) ? 0xFFCC99 : 0xCCCCCC;
    }
}

} // namespace

PictureDataRowColours pictureDataRowColours(int kind)
{
    // The Windows text tags' dark background needs light letters.
    const QColor text = kind == int(DirectoryKind::WindowsText) ? Qt::white : Qt::black;
    return {colourFromBgr(backgroundOf(kind)), text};
}

void PictureDataModel::setSections(const QList<PictureDataSection>& sections, int thumbnailRows)
{
    // The reset brackets the rebuild, so attached views drop every index into the old rows.
    beginResetModel();
    rows_.clear();
    titles_.clear();
    for (const PictureDataSection& section : sections) {
        // The key is the band's first row, taken before the band is added. A first section of five
        // listed rows gets its title at 0, its band at 0–1 and its rows at 2–6, so the next title
        // sits at 7. The band rows are default rows with no name.
        titles_.insert(int(rows_.size()), section.title);
        rows_.resize(rows_.size() + titleRows);
        rows_.append(listedSectionRows(section, thumbnailRows));
    }
    endResetModel();
}

int PictureDataModel::firstRowOfKind(int kind) const
{
    const auto found = std::find_if(rows_.cbegin(), rows_.cend(), [kind](const PictureDataRow& row) { return row.kind == kind; });
    return found == rows_.cend() ? -1 : int(found - rows_.cbegin());
}

int PictureDataModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int PictureDataModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant PictureDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const PictureDataRow& shown = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? shown.name : shown.text;
    case Qt::BackgroundRole:
        return pictureDataRowColours(shown.kind).background;
    case Qt::ForegroundRole:
        return pictureDataRowColours(shown.kind).text;
    case Qt::FontRole:
        // Only the value cell of the camera model's row is bold; every other cell keeps the view's
        // font.
        if (index.column() == 1 && shown.tag == modelTag) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case DrawingRole:
        // Only the value column carries the drawing, so the delegate reworks just that cell's
        // text.
        if (index.column() == 1 && shown.drawing != RowDrawing::None)
            return QVariant::fromValue(shown.drawing);
        return {};
    case SectionTitleRole:
        if (const auto title = titles_.constFind(index.row()); title != titles_.cend())
            return *title;
        return {};
    default:
        return {};
    }
}

QVariant PictureDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return text(section == 0 ? nameTitle : valueTitle);
}

} // namespace glimmora
