#include "StandardViewScreen.h"

#include "EmptyListMessage.h"
#include "PreviewStrip.h"
#include "SettingColour.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace glimmora {

StandardViewScreen::StandardViewScreen(CurrentList current, PictureList& marked, SettingsStore& settings,
                                       const FormatRegistry& formats, PictureObserverTable* observers, QWidget* parent)
    : ContentScreen(parent), PictureObserver(observers), current_(std::move(current)), settings_(settings) {
    picturePlace_ = new QLabel(QStringLiteral("not available yet"), this);
    picturePlace_->setAlignment(Qt::AlignCenter);
    picturePlace_->setStyleSheet(QStringLiteral("color: grey"));
    strip_ = new PreviewStrip(current_, marked, settings, formats, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picturePlace_, 1);
    layout->addWidget(strip_);
    connect(strip_, &PreviewStrip::currentPictureChosen, this, &StandardViewScreen::currentPictureChosen);
    connect(strip_, &PreviewStrip::markersChanged, this, &StandardViewScreen::markersChanged);
    connect(strip_, &PreviewStrip::markerMenuRequested, this, &StandardViewScreen::markerMenuRequested);
    connect(strip_, &PreviewStrip::tileMenuRequested, this, &StandardViewScreen::tileMenuRequested);
    refresh();
}

void StandardViewScreen::activate(quint64) { refresh(); }

void StandardViewScreen::setEmptyListMessage(const QString& text, Qt::Alignment alignment) {
    emptyText_ = text;
    emptyAlignment_ = alignment;
    update();
}

void StandardViewScreen::showPicture(int index) { strip_->showPicture(index); }

void StandardViewScreen::refresh() {
    const bool empty = current_().count() == 0;
    picturePlace_->setVisible(!empty);
    strip_->setVisible(!empty);
    strip_->refresh();
    update();
}

void StandardViewScreen::paintEvent(QPaintEvent*) {
    if (current_().count() > 0)
        return;
    QPainter painter(this);
    paintEmptyList(painter, rect(), emptyText_, emptyAlignment_, settingColour(settings_, QStringLiteral("BackgroundColor")),
                   settingColour(settings_, QStringLiteral("TextColor")));
}

void StandardViewScreen::reloadAll() { refresh(); }

void StandardViewScreen::pictureChanged(const QString&, quint32) { strip_->update(); }

void StandardViewScreen::pictureRemoved(const QString&, int) { refresh(); }

void StandardViewScreen::pictureAdded(const QString&, int) { refresh(); }

void StandardViewScreen::pictureRenamed(const QString&, const QString&, bool) { strip_->update(); }

} // namespace glimmora
