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
// empty rows that the list paints as one band with the section's title.
class PictureDataModel : public QAbstractTableModel {
public:
    // The title of the band a row opens; null for every other row.
    static constexpr int SectionTitleRole = Qt::UserRole;
    // The height of a title band, in rows.
    static constexpr int titleRows = 2;

    using QAbstractTableModel::QAbstractTableModel;

    void setSections(const QList<PictureDataSection>& sections);
    // The first rows of the title bands.
    QList<int> titleBandRows() const { return titles_.keys(); }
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
