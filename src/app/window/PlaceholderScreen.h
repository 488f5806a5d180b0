#pragma once

#include "views/ContentScreen.h"

#include "catalogue/PictureObservers.h"

#include <functional>

class QLabel;

namespace glimmora {

class ScreenTabBar;

// What stands where a feature of a later part of the program will be.
QString notAvailableYet();
// The same as a greyed label.
QLabel* notAvailableYetLabel(Qt::Alignment alignment, QWidget* parent = nullptr);

// The stand-in for a screen whose feature is not built yet: it names the screen and says so.
// The stand-ins of the picture screens name the list they would show and follow it; the
// picture screen's stand-in already carries the picture screen's own tab bar.
class PlaceholderScreen : public ContentScreen, public PictureObserver {
public:
    // showScreen is how the screen's tabs ask the window for another screen; listTitle gives
    // the title of the current list.
    PlaceholderScreen(quint64 key, std::function<void(quint64)> showScreen, std::function<QString()> listTitle,
                      QWidget* parent = nullptr);

    void activate(quint64 value) override;
    void reloadAll() override;

    QString shownText() const;

private:
    void showText();

    std::function<QString()> listTitle_;
    QLabel* label_;
    ScreenTabBar* tabs_ = nullptr;
    quint64 value_ = 0;
};

} // namespace glimmora
