#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QPainter;
class QRect;

namespace glimmora {

// What a list view shows while its list holds no picture: the whole area in the background
// colour and the window's explanation, word-wrapped in the middle three quarters of the width
// and 20 pixels clear of the top and bottom.
void paintEmptyList(QPainter& painter, const QRect& area, const QString& text, Qt::Alignment alignment,
                    const QColor& background, const QColor& textColour);

// The explanation for an empty list: how to make a favorite when no folder is chosen, that the
// chosen folder holds no readable picture (naming it when the window has a current folder), or
// that the chosen folder is not available.
QString emptyListText(bool noFolderList, bool treeHasFolder, const QString& currentFolder,
                      const QString& writableFormatNames);
Qt::Alignment emptyListAlignment(bool noFolderList);

} // namespace glimmora
