#include "LargePreviewGrowth.h"

#include "ThumbnailTile.h"

#include <algorithm>

namespace glimmora {
namespace {

// Each step adds the tick count less this to the side, starting from the tile's side: the
// preview starts a little larger than the tile and grows faster and faster.
constexpr int growthLag = 15;

// Moves a start so that [start, start + length) lies in [low, high).
int keptInside(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

LargePreviewGrowth::Step LargePreviewGrowth::tick()
{
    ++ticks_;
    if (ticks_ < loadTick)
        return Step::Wait;
    if (ticks_ == loadTick)
        return Step::Load;
    if (!isGrowing())
        return Step::Wait;
    if (side_ == 0)
        side_ = tileSide;
    side_ = std::min(ticks_ + side_ - growthLag, target_);
    return Step::Grow;
}

bool LargePreviewGrowth::begin(QSize picture)
{
    if (picture.width() <= tileSide || picture.height() <= tileSide)
        return false;
    picture_ = picture;
    target_ = std::max(picture.width(), picture.height());
    side_ = 0;
    return true;
}

QSize LargePreviewGrowth::shownSize() const
{
    if (side_ == 0)
        return {0, 0};
    return {side_ * picture_.width() / target_, side_ * picture_.height() / target_};
}

std::optional<QRect> largePreviewPlace(QSize shown, QPoint anchor, const QRect& visibleArea)
{
    if (shown.width() > visibleArea.width() || shown.height() > visibleArea.height())
        return std::nullopt;
    const int left = anchor.x() - shown.width() / 2;
    const int top = anchor.y() - shown.height() / 2;
    return QRect(keptInside(left, shown.width(), visibleArea.left(), visibleArea.left() + visibleArea.width()),
                 keptInside(top, shown.height(), visibleArea.top(), visibleArea.top() + visibleArea.height()),
                 shown.width(), shown.height());
}

} // namespace glimmora
