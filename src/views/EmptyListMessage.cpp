/*
 * Paints the placeholder that a list view shows while it is empty, and picks that placeholder's
 * text and alignment. A caller passes the same flag to emptyListText and emptyListAlignment, then
 * hands both results to paintEmptyList.
 */
#include "EmptyListMessage.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QPainter>
#include <QRect>

namespace glimmora {

namespace {

// Example: an area at x 0 that is 400 wide gives a text box from x 50 to x 349, 20 pixels in from
// the top and bottom. The two-point QRect form is inclusive, hence the minus one.
QRect messageArea(const QRect& area) {
    const int width = area.width();
    return QRect(QPoint(area.left() + width / 8, area.top() + 20),
                 QPoint(area.left() + 7 * width / 8 - 1, area.top() + area.height() - 20 - 1));
}

} // namespace

void paintEmptyList(QPainter& painter, const QRect& area, const QString& text, Qt::Alignment alignment,
                    const QColor& background, const QColor& textColour) {
    painter.fillRect(area, background);
    painter.setPen(textColour);
    // Without Qt::TextShowMnemonic an ampersand stays an ampersand.
    painter.drawText(messageArea(area), static_cast<int>(alignment) | Qt::TextWordWrap, text);
}

QString emptyListText(bool noFolderList, bool treeHasFolder, const QString& currentFolder,
                      const QString& writableFormatNames) {
    // Each case returns a different string-table text; the checks run in this order.
    if (noFolderList)
        return text(33079);
    if (!treeHasFolder)
        return text(33553);
    // A leading space and quotes sit inside the fragment, so with no current folder the message
    // simply has no name in it.
    const QString namedFolder = currentFolder.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(currentFolder);
    return formatMessage(text(33006), {namedFolder, writableFormatNames});
}

Qt::Alignment emptyListAlignment(bool noFolderList) {
    return (noFolderList ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop;
}

} // namespace glimmora
