/*
 * Shows one screen object at a time in a stacked widget, with an optional tab bar above it in a
 * vertical column. show() first replaces or updates the tab bar for the value's group, then gets
 * the screen object from screenFor and raises it in the stack. Screen objects are keyed by
 * screenObjectKey(value), so several values can share one object. A made object stays in screens_
 * and in the stack, so later makers for its key are never called.
 */
#include "ContentArea.h"

#include "PlaceholderScreen.h"
#include "ScreenTabBar.h"
#include "ScreenValues.h"

#include <QAbstractScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace glimmora {

ContentArea::ContentArea(std::function<void(quint64 value)> chooseScreen, std::function<QString()> listTitle,
                         QWidget* parent)
    : QWidget(parent), chooseScreen_(std::move(chooseScreen)), listTitle_(std::move(listTitle))
{
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    stack_ = new QStackedWidget(this);
    // Stretch 1 gives the stack all spare height; the tab bar is later inserted at index 0, above
    // it.
    column_->addWidget(stack_, 1);
}

void ContentArea::setScreenMaker(quint64 key, ScreenMaker maker) { screenMakers_[key] = std::move(maker); }

ContentScreen* ContentArea::show(quint64 value)
{
    updateTabBar(value);
    ContentScreen* screen = screenFor(value);
    stack_->setCurrentWidget(screen);
    return screen;
}

void ContentArea::redrawScreens()
{
    // Visits only screens already made, including those not on top of the stack, and asks each
    // scroll area's viewport for a repaint as well as the screen itself.
    for (const auto& [key, screen] : screens_) {
        for (QAbstractScrollArea* area : screen->findChildren<QAbstractScrollArea*>())
            area->viewport()->update();
        screen->update();
    }
}

ContentScreen* ContentArea::screenFor(quint64 value)
{
    const quint64 key = screenObjectKey(value);
    // operator[] inserts a null entry for an unseen key; the assignment below fills that same
    // entry.
    ContentScreen*& screen = screens_[key];
    if (screen)
        return screen;
    if (const auto maker = screenMakers_.find(key); maker != screenMakers_.end())
        screen = maker->second();
    else
        screen = new PlaceholderScreen(key, chooseScreen_, listTitle_);
    stack_->addWidget(screen);
    return screen;
}

void ContentArea::updateTabBar(quint64 value)
{
    ScreenTabs group = screenTabs(value);
    // The picture screen carries its own tabs.
    if (group == ScreenTabs::PicturePages)
        group = ScreenTabs::None;
    // A bar of another group is deleted and rebuilt rather than reconfigured. A bar of the same
    // group is kept and only told the new value.
    if (tabBar_ && tabBar_->group() != group) {
        delete tabBar_;
        tabBar_ = nullptr;
    }
    if (group == ScreenTabs::None)
        return;
    if (!tabBar_) {
        tabBar_ = new ScreenTabBar(group);
        // The lambda calls chooseScreen_ when a tab is chosen, not when the bar is built.
        connect(tabBar_, &ScreenTabBar::screenChosen, this, [this](quint64 chosen) { chooseScreen_(chosen); });
        column_->insertWidget(0, tabBar_);
    }
    tabBar_->showScreen(value);
}

} // namespace glimmora
