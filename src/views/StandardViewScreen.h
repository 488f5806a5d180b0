#pragma once

#include "CurrentList.h"

#include "ContentScreen.h"

#include "catalogue/PictureObservers.h"

#include <QPoint>
#include <QString>

class QLabel;

namespace glimmora {

class FormatRegistry;
class PreviewStrip;
class SettingsStore;

// The standard view: the picture view above, the preview strip below. Until the picture view
// is there, its place shows a grey note.
class StandardViewScreen final : public ContentScreen, public PictureObserver {
    Q_OBJECT

public:
    StandardViewScreen(CurrentList current, PictureList& marked, SettingsStore& settings,
                       const FormatRegistry& formats, PictureObserverTable* observers = &PictureObserverTable::process(),
                       QWidget* parent = nullptr);

    void activate(quint64 value) override;

    // What the screen shows while the list holds no picture; the window chooses it.
    void setEmptyListMessage(const QString& text, Qt::Alignment alignment);
    // The list's current picture changed.
    void showPicture(int index);
    PreviewStrip& strip() { return *strip_; }

    void reloadAll() override;
    void pictureChanged(const QString& path, quint32 flags) override;
    void pictureRemoved(const QString& path, int newCurrentIndex) override;
    void pictureAdded(const QString& path, int index) override;
    void pictureRenamed(const QString& oldPath, const QString& newPath, bool final) override;

signals:
    void currentPictureChosen(int index);
    void markersChanged();
    void markerMenuRequested(QPoint globalPosition);
    void tileMenuRequested(int index, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows the strip and the picture's place, or only the empty-list message.
    void refresh();

    CurrentList current_;
    SettingsStore& settings_;
    QLabel* picturePlace_ = nullptr;
    PreviewStrip* strip_ = nullptr;
    QString emptyText_;
    Qt::Alignment emptyAlignment_ = Qt::AlignHCenter;
};

} // namespace glimmora
