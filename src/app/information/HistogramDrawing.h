#pragma once

#include "imaging/pixels/Histogram.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace glimmora {

// The views of the histogram, in the order of the small tiles that choose them.
enum class HistogramView { All, Red, Green, Blue, Grey };
inline constexpr int histogramViewCount = 5;

// Where the small tiles stand that choose the view: a row in the top left corner, smaller in a
// narrow page.
class HistogramTiles {
public:
    explicit HistogramTiles(int pageWidth);

    int width() const { return width_; }
    int height() const { return width_ * 3 / 4; }
    int gap() const { return width_ / 8; }
    // The tile's area; its graph's points lie in it, its bottom line included.
    QRect rectOf(HistogramView view) const;
    // The view of the tile under the point, or -1.
    int viewAt(QPoint point) const;

    static constexpr int left = 14;
    static constexpr int top = 14;

private:
    int width_;
};

// The page's picture: the large graph of the view over the whole size, the tiles over it with
// the chosen one framed, a grey frame and the average grey value in the top left corner.
QImage drawHistogram(const Histogram& histogram, QSize size, HistogramView view, const QString& averageText);

} // namespace glimmora
