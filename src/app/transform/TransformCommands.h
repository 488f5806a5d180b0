#pragma once

#include "core/FileFailure.h"
#include "jpeg/TransformKind.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

namespace glimmora {

class AutoShow;
class FormatRegistry;
class MainWindow;
class SettingsStore;
class TransformPanel;

// The lossless transformations as commands of the main window: rotate, mirror, greyscale,
// auto rotate and the removal of picture data, for the shown picture or, through a task panel,
// for several; the orientation flag set by hand; and the originals put back.
class TransformCommands : public QObject {
    Q_OBJECT

public:
    // The show is paused while the confirmation popup is open.
    TransformCommands(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats, const AutoShow& show);

    // Gives the window's commands their effects.
    void addCommandEffects();

    // The current picture of the current list, transformed as the settings say; in advanced
    // user mode after the user confirmed the choices.
    void transformCurrentPicture(TransformKind kind);

    // Sets the orientation flag of the selected pictures to the value chosen in the dialog.
    void setOrientation();
    // Puts the kept original back in the place of every selected picture that has one.
    void restoreOriginals();

private:
    // A main-window command: closes its panel, transforms the one selected picture, or opens
    // the panel for the pictures to work on.
    void runTransformCommand(int panelNumber, TransformKind kind);
    void openPanel(int panelNumber, TransformKind kind);
    void changePictures(TransformKind kind);
    // The picture the command path works on; empty when the list has none.
    QString currentPicture() const;
    // The confirmation popup; OK stores the choices.
    bool confirm(const QString& picture, TransformKind kind);
    void announceChange(const QString& picture, const QString& changedFile);
    // One message for the pictures a command could not change.
    void tellFailures(const QString& action, const QList<FileFailure>& failures);

    MainWindow& window_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    const AutoShow& show_;
    QPointer<TransformPanel> panel_;
    // The tasks started from the panel, until they end.
    QSet<int> runningTasks_;
};

} // namespace glimmora
