#include "StripButton.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace glimmora {
namespace {

constexpr int iconPixels = 16;

QString withoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// The label Qt shows tool tips in. There is one at a time; one that is fading in is not yet
// visible but no longer hidden.
QWidget* shownTipLabel()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->windowType() == Qt::ToolTip && window->inherits("QLabel") && !window->isHidden();
    });
    return found == windows.end() ? nullptr : *found;
}

} // namespace

QString wrapTipText(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << withoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines.join(QLatin1Char('\n'));
}

StripButton::StripButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(iconPixels, iconPixels));
    setFocusPolicy(Qt::NoFocus);
}

void StripButton::setTipColours(const QColor& text, const QColor& background)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::ToolTipBase, background);
    tipPalette_ = palette;
}

bool StripButton::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QToolButton::event(event);
    // A tip of a single blank means the button has none.
    if (toolTip().trimmed().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        showTip(static_cast<QHelpEvent*>(event)->globalPos());
    }
    return true;
}

void StripButton::showTip(const QPoint& globalPosition)
{
    QToolTip::showText(globalPosition, wrapTipText(toolTip(), QToolTip::font(), tipWidth), this, {},
                       tipDisplayMilliseconds);
    // Qt keeps one label for all tips and reuses it while it is up, so every button sets its
    // colours, the system's ones included.
    if (QWidget* label = shownTipLabel())
        label->setPalette(tipPalette_.value_or(QToolTip::palette()));
}

} // namespace glimmora
