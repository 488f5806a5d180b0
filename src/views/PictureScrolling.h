#pragma once

#include <QPoint>
#include <QSize>

namespace glimmora {

// A line step of the picture view's scroll bars; a page step is the page size.
inline constexpr int scrollLineStep = 15;

// An offset is where the shown picture's top left corner lies in the view. A side larger than
// the view keeps its offset between (view − picture) and 0, so no background shows beside it;
// a smaller side keeps it between 0 and (view − picture), so the picture stays whole in sight.
QPoint clampedPictureOffset(QPoint offset, QSize picture, QSize view);

// How far the picture can be scrolled in each direction (0 where it fits): the range of the
// scroll bar along that side, which appears only where this is positive.
QSize scrollOverflow(QSize picture, QSize view);

} // namespace glimmora
