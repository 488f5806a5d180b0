/*
 * Builds one tab per entry of tabsOf(group) and keeps values_ parallel to the tab indices, turning
 * a tab choice into screenChosen with that screen's value.
 */
#include "ScreenTabBar.h"

#include <QSignalBlocker>

namespace glimmora {

ScreenTabBar::ScreenTabBar(ScreenTabs group, QWidget* parent) : QTabBar(parent), group_(group)
{
    setDrawBase(true);
    setExpanding(false);
    for (const ScreenTab& tab : tabsOf(group)) {
        const int index = addTab(tab.title);
        setTabToolTip(index, tab.toolTip);
        values_.append(tab.value);
    }
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        // A negative index, meaning no current tab, asks for no screen.
        if (index >= 0)
            emit screenChosen(values_[index]);
    });
}

void ScreenTabBar::showScreen(quint64 value)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(int(values_.indexOf(value)));
}

void ScreenTabBar::setScreenEnabled(quint64 value, bool enabled)
{
    setTabEnabled(int(values_.indexOf(value)), enabled);
}

} // namespace glimmora
