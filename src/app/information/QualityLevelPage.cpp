#include "QualityLevelPage.h"

#include "core/LatestRequestWorker.h"
#include "imaging/output/QualityEstimate.h"
#include "imaging/output/QualityLevelText.h"

#include <QMetaObject>
#include <QPainter>

#include <algorithm>

namespace glimmora {
namespace {

// The scale: from 0 at scaleLeft to 100 at scaleLeft + scaleLength, on the line at scaleY.
constexpr int scaleLeft = 20;
constexpr int scaleLength = 200;
constexpr int scaleY = 80;
constexpr int tickHalfHeight = 5;
constexpr int markHalfHeight = 8;
constexpr int markWidth = 2;
constexpr int tickStep = 10;
// The text under the scale is centred on this point.
constexpr QPoint resultCentre(100, 100);
// The message stands a little below the top of the page.
constexpr int messageTopMargin = 10;

// A text centred on a point.
void drawCentred(QPainter& painter, QPoint centre, const QString& text, int verticalAlignment)
{
    const int room = 1000;
    const QRect box(centre.x() - room / 2, verticalAlignment == Qt::AlignTop ? centre.y() : centre.y() - room / 2,
                    room, room);
    painter.drawText(box, Qt::AlignHCenter | verticalAlignment, text);
}

void drawScale(QPainter& painter, int quality)
{
    painter.drawLine(scaleLeft, scaleY, scaleLeft + scaleLength, scaleY);
    for (int value = 0; value <= 100; value += tickStep) {
        const int x = scaleLeft + value * scaleLength / 100;
        painter.drawLine(x, scaleY - tickHalfHeight, x, scaleY + tickHalfHeight);
        drawCentred(painter, QPoint(x, scaleY + tickHalfHeight), QString::number(value), Qt::AlignTop);
    }
    const QPen text = painter.pen();
    const int x = scaleLeft + quality * scaleLength / 100;
    painter.setPen(QPen(Qt::red, markWidth));
    painter.drawLine(x, scaleY - markHalfHeight, x, scaleY + markHalfHeight);
    painter.setPen(text);
}

} // namespace

QualityLevelPage::QualityLevelPage(const FormatRegistry& formats, QWidget* parent)
    : QWidget(parent),
      worker_(std::make_unique<LatestRequestWorker>([this, &formats](const QString& path, const std::atomic_bool& abandoned) {
          const int quality = estimateQuality(path, formats, &abandoned);
          if (abandoned)
              return;
          QMetaObject::invokeMethod(this, [this, path, quality] { received(path, quality); }, Qt::QueuedConnection);
      }))
{
    setAutoFillBackground(true);
}

QualityLevelPage::~QualityLevelPage() = default;

void QualityLevelPage::showPicture(const QString& path)
{
    if (path == path_ && !path_.isEmpty())
        return;
    path_ = path;
    reload();
}

void QualityLevelPage::reload()
{
    estimating_ = true;
    setCursor(Qt::WaitCursor);
    worker_->request(path_);
    update();
}

void QualityLevelPage::received(const QString& path, int quality)
{
    // A picture left before its estimate came.
    if (path != path_)
        return;
    quality_ = quality;
    estimating_ = false;
    unsetCursor();
    update();
}

void QualityLevelPage::paintEvent(QPaintEvent*)
{
    if (estimating_)
        return;
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    const QString result = qualityLevelText(path_, quality_);
    if (quality_ < 0) {
        painter.drawText(rect().adjusted(0, messageTopMargin, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         result);
        return;
    }
    drawScale(painter, quality_);
    // Below the scale's numbers also when the interface font is taller than they have room for.
    const int lineHeight = painter.fontMetrics().height();
    const int below = scaleY + tickHalfHeight + lineHeight + lineHeight / 2;
    drawCentred(painter, QPoint(resultCentre.x(), std::max(resultCentre.y(), below)), result, Qt::AlignVCenter);
}

} // namespace glimmora
