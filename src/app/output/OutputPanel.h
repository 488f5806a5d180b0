#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace glimmora {

// The frame of the task panels that write pictures (resize, mail, convert and copy): the title,
// the selection text under it, the panel's own controls, and the start button (named "start",
// the default button) beside "Cancel" (named "cancel"). The panel only collects choices;
// whoever opened it starts the job and closes it.
class OutputPanel : public QWidget {
    Q_OBJECT

public:
    OutputPanel(const QString& title, const QString& startText, QWidget* parent = nullptr);

    // The text under the title that says what is selected.
    void showSelection(const QString& selectionText);

signals:
    void startRequested();
    void closeRequested();

protected:
    // Where the panel's own controls go, between the selection text and the buttons.
    QVBoxLayout& controls() { return *controls_; }

private:
    QLabel* selection_;
    QVBoxLayout* controls_;
};

} // namespace glimmora
