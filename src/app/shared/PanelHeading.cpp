/*
 * Builds the top of a panel: a bold heading made from the title, the selection label set to
 * word-wrap under it, and a vertical layout installed on the panel with 6-pixel margins.
 */
#include "PanelHeading.h"

#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {

QVBoxLayout* addPanelHeading(QWidget& panel, const QString& title, QLabel& selection)
{
    auto* heading = new QLabel(title);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    selection.setWordWrap(true);

    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(heading);
    layout->addWidget(&selection);
    layout->addSpacing(4);
    return layout;
}

} // namespace glimmora
