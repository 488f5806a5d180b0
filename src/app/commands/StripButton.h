#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QToolButton>

#include <optional>

namespace glimmora {

// Breaks a tool-tip text into lines no wider than width in the font. The text's own line breaks
// stay; a word wider than the width gets a line of its own.
QString wrapTipText(const QString& text, const QFont& font, int width);

// A button of the toolbar strip: a 16-pixel icon only, raised under the pointer, never taking the
// focus from the views. Its tool tip wraps at 256 pixels and stays up for 12 seconds, in the
// system's tip colours unless the button is given colours of its own.
class StripButton : public QToolButton {
    Q_OBJECT

public:
    static constexpr int tipWidth = 256;
    static constexpr int tipDisplayMilliseconds = 12000;

    explicit StripButton(QWidget* parent = nullptr);

    void setTipColours(const QColor& text, const QColor& background);

protected:
    bool event(QEvent* event) override;

private:
    void showTip(const QPoint& globalPosition);

    std::optional<QPalette> tipPalette_;
};

} // namespace glimmora
