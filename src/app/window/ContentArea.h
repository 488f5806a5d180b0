#pragma once

#include <QWidget>

#include <functional>
#include <map>

class QStackedWidget;
class QVBoxLayout;

namespace glimmora {

class ContentScreen;
class ScreenTabBar;

// The right-hand part of the window: one screen at a time, with the tabs of the screen's group
// above it. Each screen object is made the first time one of its values is shown, by the maker
// given for its key (see screenObjectKey), or as a stand-in without one, and kept from then on.
class ContentArea : public QWidget {
public:
    using ScreenMaker = std::function<ContentScreen*()>;

    // chooseScreen asks the window for another screen (a tab, a stand-in's link); listTitle names
    // the current list for the stand-ins.
    ContentArea(std::function<void(quint64 value)> chooseScreen, std::function<QString()> listTitle,
                QWidget* parent = nullptr);

    // Has no effect on a screen already made.
    void setScreenMaker(quint64 key, ScreenMaker maker);
    // Brings the screen of the value to the front, with its group's tabs; returns it.
    ContentScreen* show(quint64 value);
    // Draws every screen made again, with the lists and views in it.
    void redrawScreens();
    // The stack of screens, which takes the focus for the screen shown.
    QStackedWidget& stack() { return *stack_; }

private:
    ContentScreen* screenFor(quint64 value);
    void updateTabBar(quint64 value);

    std::function<void(quint64)> chooseScreen_;
    std::function<QString()> listTitle_;
    QVBoxLayout* column_ = nullptr;
    ScreenTabBar* tabBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::map<quint64, ContentScreen*> screens_;
    std::map<quint64, ScreenMaker> screenMakers_;
};

} // namespace glimmora
