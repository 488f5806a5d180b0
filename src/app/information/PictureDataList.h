#pragma once

#include "PictureDataModel.h"

#include <QTableView>

namespace glimmora {

// The list of the picture-data page: a row per entry with grid lines, selected as whole rows,
// as wide as the page (the values are cut at its right edge), and the title bands that open
// the sections.
class PictureDataList : public QTableView {
public:
    explicit PictureDataList(QWidget* parent = nullptr);

    void setSections(const QList<PictureDataSection>& sections);
    const PictureDataModel& rows() const { return rows_; }

private:
    PictureDataModel rows_;
};

} // namespace glimmora
