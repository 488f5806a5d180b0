#pragma once

#include "PictureDataModel.h"

#include <QImage>
#include <QTableView>

namespace glimmora {

// The list of the picture-data page: a row per entry with grid lines, selected as whole rows,
// as wide as the page (the values are cut at its right edge), and the title bands that open
// the sections. Beside the orientation the list draws the glyphs of the eight values, beside the
// colour filter pattern its cells, each over the entry's row and the one below; beside the IFD1
// rows the picture's thumbnail.
class PictureDataList : public QTableView {
public:
    explicit PictureDataList(QWidget* parent = nullptr);

    // thumbnail: the picture's own small picture, drawn at its size beside the IFD1 rows.
    void setSections(const QList<PictureDataSection>& sections, const QImage& thumbnail = {});
    const PictureDataModel& rows() const { return rows_; }

    // Where the thumbnail is drawn, in the viewport; empty when it is not.
    QRect thumbnailArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawOrientation(QPainter& painter, int row) const;
    void drawFilterPattern(QPainter& painter, int row) const;
    // Hides the grid line between a drawing's two rows in the value column.
    void joinDrawingRows(QPainter& painter, int row) const;

    PictureDataModel rows_;
    QImage thumbnail_;
};

} // namespace glimmora
