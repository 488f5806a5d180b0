/*
 * Draws a task-pane link as an optional 16-pixel glyph beside word-wrapped text, and reports sizes
 * that let a layout trade width for height. The sizes and the painting all go through textArea,
 * which measures the wrapped text at a given width.
 */
#include "TaskLink.h"

#include <QAction>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace glimmora {
namespace {

constexpr int glyphPixels = 16;
constexpr int textIndent = glyphPixels + 6;
constexpr int verticalPadding = 2;
// The narrowest a link lets the pane become: its text wraps down to this.
constexpr int narrowestText = 60;

} // namespace

TaskLink::TaskLink(QAction* action, const QString& text, const QIcon& icon, QWidget* parent)
    : QAbstractButton(parent), action_(action)
{
    setText(text);
    setIcon(icon);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Painted again when the pointer comes and goes, for the underline.
    setAttribute(Qt::WA_Hover);
    // The height is fixed by heightForWidth, so only the width follows the layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setEnabled(action->isEnabled());
    connect(action, &QAction::changed, this, [this] { setEnabled(action_->isEnabled()); });
    connect(this, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}

QRect TaskLink::textArea(int width) const
{
    const int textWidth = std::max(width - textIndent, 1);
    // An INT_MAX height leaves room for every wrapped line, so the rectangle's height is what the
    // text needs; the width is kept at least 1 for very narrow widgets.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, textWidth, INT_MAX), Qt::TextWordWrap, text());
    return {textIndent, verticalPadding, textWidth, needed.height()};
}

int TaskLink::heightForWidth(int width) const
{
    // At least the glyph's height, plus padding above and below: one 15-pixel line gives 16 + 4 =
    // 20.
    return std::max(glyphPixels, textArea(width).height()) + 2 * verticalPadding;
}

QSize TaskLink::sizeHint() const
{
    // Wide enough for the text on one line.
    const int width = textIndent + fontMetrics().horizontalAdvance(text());
    return {width, heightForWidth(width)};
}

QSize TaskLink::minimumSizeHint() const
{
    const int width = textIndent + narrowestText;
    return {width, heightForWidth(width)};
}

void TaskLink::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    if (!icon().isNull()) {
        const QRect glyph(0, verticalPadding, glyphPixels, glyphPixels);
        icon().paint(&painter, glyph, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    }
    QFont font = this->font();
    font.setUnderline(enabled && underMouse());
    painter.setFont(font);
    painter.setPen(enabled ? palette().color(QPalette::Link) : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea(width()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
}

} // namespace glimmora
