#pragma once

#include <QLabel>

namespace glimmora {

// A line that shows its whole text when there is room and leaves out the middle when there is
// not: the start and the end of a path say the most about it.
class MiddleElidedLabel : public QLabel {
public:
    explicit MiddleElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString fullText_;
};

} // namespace glimmora
