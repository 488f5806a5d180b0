#include "ScreenTabBar.h"

#include <QSignalBlocker>

namespace glimmora {

ScreenTabBar::ScreenTabBar(ScreenTabs group, QWidget* parent) : QTabBar(parent), group_(group)
{
    setDrawBase(true);
    setExpanding(false);
    for (const ScreenTab& tab : tabsOf(group)) {
        addTab(tab.title);
        values_.append(tab.value);
    }
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            emit screenChosen(values_[index]);
    });
}

void ScreenTabBar::showScreen(quint64 value)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(int(values_.indexOf(value)));
}

} // namespace glimmora
