#include "MiddleElidedLabel.h"

namespace glimmora {

MiddleElidedLabel::MiddleElidedLabel(QWidget* parent) : QLabel(parent)
{
    // The label takes the width it is given instead of asking for its whole text's.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

void MiddleElidedLabel::setFullText(const QString& text)
{
    fullText_ = text;
    elide();
}

void MiddleElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void MiddleElidedLabel::elide()
{
    setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, contentsRect().width()));
}

} // namespace glimmora
