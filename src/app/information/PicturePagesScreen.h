#pragma once

#include "views/ContentScreen.h"
#include "views/CurrentList.h"
#include "views/PictureSteps.h"

#include "catalogue/PictureObservers.h"

#include <functional>

class QStackedWidget;

namespace glimmora {

class InformationPages;
class ScreenTabBar;
class StandardViewScreen;

// The screen of the current picture: the standard view, or one of the information pages about
// the picture, with the tabs that choose between them in expert mode. It passes to the standard
// view what the window asks of a picture screen while the standard view is shown.
class PicturePagesScreen : public ContentScreen, public PictureObserver {
public:
    // The screen takes both views. showScreen is how its tabs ask the window for a screen.
    PicturePagesScreen(StandardViewScreen* standardView, InformationPages* pages, CurrentList current,
                       bool expertMode, std::function<void(quint64)> showScreen,
                       PictureObserverTable* observers = &PictureObserverTable::process(), QWidget* parent = nullptr);

    void activate(quint64 value) override;
    void deactivate() override;
    void setFillsWindow(bool fills) override;
    bool handleKey(QKeyEvent* event) override;
    bool takesKeyFromControl(const QKeyEvent& key, const QWidget& control) const override;
    bool handleWheel(QWheelEvent* event) override;

    // The list's current picture changed.
    void showPicture(int index);
    void setEmptyListMessage(const QString& text, Qt::Alignment alignment);
    // A page shown reads its picture again when the file changed.
    void pictureChanged(const QString& path, quint32 flags) override;

    StandardViewScreen& standardView() { return *standardView_; }
    InformationPages& pages() { return *pages_; }

private:
    bool showsStandardView() const;
    // The picture at index of the current list; none outside it.
    QString pathAt(int index) const;
    void updateTabs();
    // Enables the tabs of the pages offered for the picture.
    void enableOfferedTabs(const QString& path);

    StandardViewScreen* standardView_;
    InformationPages* pages_;
    CurrentList current_;
    bool expertMode_;
    std::function<void(quint64)> showScreen_;
    bool fillsWindow_ = false;
    quint64 value_ = 0;
    ScreenTabBar* tabs_;
    QStackedWidget* shown_;
};

} // namespace glimmora
