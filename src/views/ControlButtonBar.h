#pragma once

#include <QMap>
#include <QWidget>

class QToolButton;

namespace glimmora {

// The row of small buttons of the standard view: the lossless operations, zoom mode and the
// zoom steps; during a picture show only stop and pause. Each button sends a command number.
class ControlButtonBar : public QWidget {
    Q_OBJECT

public:
    explicit ControlButtonBar(QWidget* parent = nullptr);

    // The zoom-mode button names what it does next; the zoom steps need zoom mode.
    void setZoomed(bool zoomed);
    // While a show runs only stop and pause are offered.
    void setShowRunning(bool running);
    // The pause button stays pressed while the show is paused.
    void setPaused(bool paused);
    QToolButton* button(int command) const { return buttons_.value(command); }

signals:
    void commandRequested(int command);

private:
    QToolButton* addButton(int command, const QString& label, int tipNumber);

    QMap<int, QToolButton*> buttons_;
    bool zoomed_ = false;
    bool showRunning_ = false;
};

} // namespace glimmora
