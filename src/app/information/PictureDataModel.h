#pragma once

#include "jpeg/PictureDataRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QMap>

namespace glimmora {

// How the rows of a kind are coloured.
struct PictureDataRowColours {
    QColor background;
    QColor text;
};
PictureDataRowColours pictureDataRowColours(int kind);

// The picture-data list as a table of two columns, name and value. Each section is opened by two
// empty rows that the list paints as one band with the section's title; the drawings beside some
// rows, and the thumbnail beside the IFD1 rows, have rows of their own below (listedSectionRows).
class PictureDataModel : public QAbstractTableModel {
public:
    // The title of the band a row opens; null for every other row.
    static constexpr int SectionTitleRole = Qt::UserRole;
    // The RowDrawing beside the value of a row; null for rows without one.
    static constexpr int DrawingRole = Qt::UserRole + 1;
    // The height of a title band, in rows.
    static constexpr int titleRows = 2;

    using QAbstractTableModel::QAbstractTableModel;

    // thumbnailRows: how many rows the thumbnail beside the IFD1 rows covers.
    void setSections(const QList<PictureDataSection>& sections, int thumbnailRows = 0);
    // The first rows of the title bands.
    QList<int> titleBandRows() const { return titles_.keys(); }
    // The first row of the kind; -1 when there is none.
    int firstRowOfKind(int kind) const;
    const PictureDataRow& row(int index) const { return rows_[index]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<PictureDataRow> rows_;
    // The section titles by the first row of their bands.
    QMap<int, QString> titles_;
};

} // namespace glimmora
