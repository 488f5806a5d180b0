#include "PageHeading.h"

#include "core/StringTable.h"

#include <QBoxLayout>
#include <QLabel>

namespace glimmora {
namespace {

// The title stands out by this many points.
constexpr int titleGrowth = 4;

} // namespace

void addPageHeading(QBoxLayout& layout, int titleText, int introductionText)
{
    auto* title = new QLabel(text(titleText));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + titleGrowth);
    title->setFont(titleFont);

    auto* introduction = new QLabel(text(introductionText));
    introduction->setWordWrap(true);

    layout.addWidget(title);
    layout.addWidget(introduction);
    layout.addSpacing(introduction->fontMetrics().lineSpacing() / 2);
}

} // namespace glimmora
