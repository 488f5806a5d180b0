/*
 * Fills the content area for a screen value with its title, the current list's title on picture
 * screens, and a greyed "not available yet" line. On picture-page keys it also adds the picture
 * pages' tab bar, which reports tab choices through showScreen.
 */
#include "PlaceholderScreen.h"

#include "ScreenTabBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {

QString notAvailableYet() { return QStringLiteral("not available yet"); }

QLabel* notAvailableYetLabel(Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new QLabel(notAvailableYet(), parent);
    label->setAlignment(alignment);
    label->setEnabled(false);
    return label;
}

PlaceholderScreen::PlaceholderScreen(quint64 key, std::function<void(quint64)> showScreen,
                                     std::function<QString()> listTitle, QWidget* parent)
    : ContentScreen(parent), listTitle_(std::move(listTitle)), label_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (screenTabs(key) == ScreenTabs::PicturePages) {
        tabs_ = new ScreenTabBar(ScreenTabs::PicturePages, this);
        connect(tabs_, &ScreenTabBar::screenChosen, this, std::move(showScreen));
        layout->addWidget(tabs_);
    }
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    layout->addWidget(label_, 1);
}

void PlaceholderScreen::activate(quint64 value)
{
    value_ = value;
    // showScreen marks the tab without emitting screenChosen, so activating does not ask for the
    // screen again.
    if (tabs_)
        tabs_->showScreen(value);
    showText();
}

void PlaceholderScreen::reloadAll()
{
    // Nothing is shown before the first activate(), while value_ is still 0.
    if (value_ != 0)
        showText();
}

void PlaceholderScreen::showText()
{
    QStringList lines;
    if (const QString title = screenTitle(value_); !title.isEmpty())
        lines.append(title);
    if (isPictureScreen(value_))
        lines.append(listTitle_());
    lines.append(notAvailableYet());
    // Parts are separated by blank lines; for example, the histogram page shows its title, the
    // list title and the notice.
    label_->setText(lines.join(QStringLiteral("\n\n")));
}

QString PlaceholderScreen::shownText() const { return label_->text(); }

} // namespace glimmora
