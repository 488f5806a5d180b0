#pragma once

#include "ScreenValues.h"

#include <QTabBar>

namespace glimmora {

// A row of tabs, one per screen of a group; choosing a tab asks for its screen.
class ScreenTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit ScreenTabBar(ScreenTabs group, QWidget* parent = nullptr);

    ScreenTabs group() const { return group_; }
    // Marks the tab of the value without asking for its screen again.
    void showScreen(quint64 value);
    void setScreenEnabled(quint64 value, bool enabled);

signals:
    void screenChosen(quint64 value);

private:
    ScreenTabs group_;
    QList<quint64> values_;
};

} // namespace glimmora
