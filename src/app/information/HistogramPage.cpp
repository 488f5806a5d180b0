/*
 * Shows a picture's histogram, read on the worker's thread: the worker's function reads it and,
 * unless the request was abandoned, posts received back to the page through a queued call, and
 * received drops a result whose path is no longer shown. reload clears the histogram and marks the
 * page as reading, so paintEvent draws plain white until the result comes, and then either the
 * read error with the path or the image from drawHistogram. The chosen view is one variable of
 * this file, shared by all pages and set by clicks on the tiles.
 */
#include "HistogramPage.h"

#include "core/LatestRequestWorker.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

namespace glimmora {
namespace {

constexpr int averageGreyText = 33192;
constexpr int readErrorText = 32885;
// The error stands a little below the top of the page.
constexpr int messageTopMargin = 10;

HistogramView chosenHistogramView = HistogramView::All;

} // namespace

HistogramPage::HistogramPage(const FormatRegistry& formats, QWidget* parent)
    : QWidget(parent),
      worker_(std::make_unique<LatestRequestWorker>([this, &formats](const QString& path, const std::atomic_bool& abandoned) {
          const Histogram histogram = readHistogram(path, formats, &abandoned);
          if (abandoned)
              return;
          // Queued, so received runs on the page's thread; the path and the histogram are captured
          // by value.
          QMetaObject::invokeMethod(this, [this, path, histogram] { received(path, histogram); }, Qt::QueuedConnection);
      }))
{
    setMouseTracking(true);
}

HistogramPage::~HistogramPage() = default;

void HistogramPage::showPicture(const QString& path)
{
    // An empty path never counts as already shown, so it is always requested.
    if (path == path_ && !path_.isEmpty())
        return;
    path_ = path;
    reload();
}

void HistogramPage::reload()
{
    reading_ = true;
    histogram_ = {};
    worker_->request(path_);
    update();
}

HistogramView HistogramPage::chosenView() { return chosenHistogramView; }

void HistogramPage::received(const QString& path, const Histogram& histogram)
{
    // A picture left before its histogram came.
    if (path != path_)
        return;
    histogram_ = histogram;
    reading_ = false;
    update();
}

void HistogramPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (reading_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    if (histogram_.failed) {
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().windowText().color());
        painter.drawText(rect().adjusted(0, messageTopMargin, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         formatMessage(text(readErrorText), {path_}));
        return;
    }
    painter.drawImage(0, 0, drawHistogram(histogram_, size(), chosenHistogramView,
                                          formatMessage(text(averageGreyText), {histogram_.averageGrey})));
}

void HistogramPage::mouseMoveEvent(QMouseEvent* event)
{
    // The tiles are measured from the widget's width, the same width drawHistogram gets through
    // size(), so hits match what is drawn.
    const bool overTile = HistogramTiles(width()).viewAt(event->position().toPoint()) >= 0;
    setCursor(overTile ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void HistogramPage::mousePressEvent(QMouseEvent* event)
{
    const int view = HistogramTiles(width()).viewAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || view < 0)
        return QWidget::mousePressEvent(event);
    chosenHistogramView = HistogramView(view);
    update();
}

} // namespace glimmora
