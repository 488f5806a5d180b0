/*
 * Adds a settings page's heading to a box layout: a bold title four points larger than the label's
 * font, then a word-wrapped introduction and some spacing; the number overload first looks both
 * texts up with text().
 */
#include "PageHeading.h"

#include "core/StringTable.h"

#include <QBoxLayout>
#include <QLabel>

namespace glimmora {
namespace {

// The title stands out by this many points.
constexpr int titleGrowth = 4;

} // namespace

void addPageHeading(QBoxLayout& layout, const QString& title, const QString& introduction)
{
    auto* titleLabel = new QLabel(title);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + titleGrowth);
    titleLabel->setFont(titleFont);

    auto* introductionLabel = new QLabel(introduction);
    introductionLabel->setWordWrap(true);

    layout.addWidget(titleLabel);
    layout.addWidget(introductionLabel);
    // The space is half the introduction's line spacing, for example 8 pixels after a 16-pixel
    // line.
    layout.addSpacing(introductionLabel->fontMetrics().lineSpacing() / 2);
}

void addPageHeading(QBoxLayout& layout, int titleText, int introductionText)
{
    addPageHeading(layout, text(titleText), text(introductionText));
}

} // namespace glimmora
