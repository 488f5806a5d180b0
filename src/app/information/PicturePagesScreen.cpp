#include "PicturePagesScreen.h"

#include "InformationPages.h"

#include "app/window/ScreenTabBar.h"
#include "app/window/ScreenValues.h"

#include "views/StandardViewScreen.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace glimmora {

PicturePagesScreen::PicturePagesScreen(StandardViewScreen* standardView, InformationPages* pages,
                                       CurrentList current, bool expertMode, std::function<void(quint64)> showScreen,
                                       PictureObserverTable* observers, QWidget* parent)
    : ContentScreen(parent), PictureObserver(observers), standardView_(standardView), pages_(pages),
      current_(std::move(current)), expertMode_(expertMode), showScreen_(std::move(showScreen)), tabs_(new ScreenTabBar(ScreenTabs::PicturePages)),
      shown_(new QStackedWidget)
{
    for (const ScreenTab& tab : tabsOf(ScreenTabs::PicturePages)) {
        const bool built = tab.value == ScreenValue::StandardView || InformationPages::hasPage(tab.value);
        tabs_->setScreenEnabled(tab.value, built);
    }
    connect(tabs_, &ScreenTabBar::screenChosen, this, [this](quint64 value) { showScreen_(value); });
    shown_->addWidget(standardView_);
    shown_->addWidget(pages_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(shown_, 1);
    updateTabs();
}

void PicturePagesScreen::activate(quint64 value)
{
    value_ = value;
    tabs_->showScreen(value);
    enableOfferedTabs(pathAt(current_().entries().currentIndex()));
    if (showsStandardView()) {
        shown_->setCurrentWidget(standardView_);
        standardView_->activate(value);
    } else {
        pages_->showPage(value, pathAt(current_().entries().currentIndex()));
        shown_->setCurrentWidget(pages_);
    }
}

void PicturePagesScreen::deactivate() { standardView_->deactivate(); }

void PicturePagesScreen::setFillsWindow(bool fills)
{
    fillsWindow_ = fills;
    standardView_->setFillsWindow(fills);
    updateTabs();
}

bool PicturePagesScreen::handleKey(QKeyEvent* event)
{
    if (showsStandardView())
        return standardView_->handleKey(event);
    // The binary page scrolls with the keys that go up and down and to its ends.
    if (pages_->handleKey(*event))
        return true;
    // An information page steps through the pictures as the standard view does.
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const PictureStep step = modified ? PictureStep::None : sidewaysStep(event->key());
    standardView_->stepTo(step);
    return step != PictureStep::None;
}

// The data list scrolls with the keys that go up and down and to its ends; the sideways keys,
// Space and Backspace it has no use for, and they browse the pictures there too.
bool PicturePagesScreen::takesKeyFromControl(const QKeyEvent& key, const QWidget& control) const
{
    if (showsStandardView() || !pages_->isAncestorOf(&control))
        return false;
    return key.key() != Qt::Key_Home && key.key() != Qt::Key_End && sidewaysStep(key.key()) != PictureStep::None;
}

bool PicturePagesScreen::handleWheel(QWheelEvent* event)
{
    return showsStandardView() && standardView_->handleWheel(event);
}

void PicturePagesScreen::showPicture(int index)
{
    standardView_->showPicture(index);
    const QString path = pathAt(index);
    // A page the picture has none of is left before its tab is disabled: a tab bar whose current
    // tab goes disabled moves on to a neighbouring page by itself.
    if (!showsStandardView() && !pages_->offersPage(value_, path))
        showScreen_(ScreenValue::StandardView);
    enableOfferedTabs(path);
    if (!showsStandardView())
        pages_->showPage(value_, path);
}

void PicturePagesScreen::setEmptyListMessage(const QString& text, Qt::Alignment alignment)
{
    standardView_->setEmptyListMessage(text, alignment);
}

void PicturePagesScreen::pictureChanged(const QString& path, quint32)
{
    if (!showsStandardView() && path == pages_->path())
        pages_->reload();
}

bool PicturePagesScreen::showsStandardView() const { return !(value_ & ScreenValue::InformationPages); }

QString PicturePagesScreen::pathAt(int index) const
{
    const PathArray& entries = current_().entries();
    return index >= 0 && index < entries.count() ? entries.get(index) : QString();
}

void PicturePagesScreen::enableOfferedTabs(const QString& path)
{
    for (const ScreenTab& tab : tabsOf(ScreenTabs::PicturePages)) {
        if (InformationPages::hasPage(tab.value))
            tabs_->setScreenEnabled(tab.value, pages_->offersPage(tab.value, path));
    }
}

void PicturePagesScreen::updateTabs() { tabs_->setVisible(expertMode_ && !fillsWindow_); }

} // namespace glimmora
