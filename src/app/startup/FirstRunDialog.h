#pragma once

#include "core/SettingsStore.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QCheckBox;
class QRadioButton;
class QScreen;

namespace glimmora {

// What the first-run dialog tells the user about their machine.
struct DisplayFacts {
    QSize resolution;     // in device pixels
    int colourDepth = 0;  // bits per pixel
    bool videoSupport = false;
};

DisplayFacts displayFactsOf(const QScreen& screen, bool videoSupport);

struct StatusLine {
    QString text;
    bool warning = false;
};

// The dialog's status lines: resolution, colour depth and video support, the good news first and
// the warnings below it.
QList<StatusLine> statusLines(const DisplayFacts& facts);

struct FirstRunChoices {
    bool makeShortcuts = true;
    bool advancedMode = false;
};

// The questions asked once per user: desktop entries, and the user mode to start in.
class FirstRunDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstRunDialog(const DisplayFacts& facts, QWidget* parent = nullptr);

    FirstRunChoices choices() const;

private:
    QWidget* createUserModeBox();
    QWidget* createStatusBox(const DisplayFacts& facts);

    QCheckBox* shortcutBox_ = nullptr;
    QRadioButton* advancedButton_ = nullptr;
};

// Stores the choices of an accepted dialog: the dialog is not asked again, the desktop entries are
// written when wanted (listing the MIME types of the readable extensions), and the user mode is
// kept. Desktop entries that cannot be written are passed over: the program starts all the same.
void applyFirstRunChoices(SettingsStore& settings, const FirstRunChoices& choices,
                          const QStringList& readableExtensions);

// The first-run step of the launch: shows the dialog while `FirstRun` is on, unless the program
// runs from a read-only folder; Cancel leaves it on so the dialog comes again next time. Returns
// the main window's first-run request: `FirstRun` as it was read, unless the folder is read-only.
// The desktop entries list the MIME types of readableExtensions, the readable formats'
// extensions ("." included).
bool runFirstRunStep(SettingsStore& settings, QWidget* parent, const QStringList& readableExtensions = {});

} // namespace glimmora
