#pragma once

#include "OutputSettings.h"
#include "app/settings/FormatSettings.h"

#include "batch/PictureOutputTask.h"
#include "platform/MailSender.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace glimmora {

class FormatRegistry;
class MainWindow;
class OutputPanel;
class SettingsStore;

// The commands that write new versions of pictures, each through its task panel: resize
// (Ctrl+R), convert (Ctrl+F), make copy (Ctrl+K) and mail (Ctrl+M). A command opens its panel,
// or closes it when it is shown; the panel's start button stores the panel's choices, closes it
// and starts the run over the pictures to work on, as a task of the window's task list. When a
// run wrote exactly one file, that file becomes the current picture. A mail carries the
// pictures themselves, or copies prepared by a task, handed to the mail program at its end.
class OutputCommands : public QObject {
    Q_OBJECT

public:
    // selectPicture makes the picture at an index of the current list the current and only
    // selected one.
    OutputCommands(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats,
                   std::function<void(int index)> selectPicture,
                   std::unique_ptr<MailSender> mailSender = std::make_unique<MailSender>());

    // Gives the window's commands their effects.
    void addCommandEffects();

private:
    // Closes the panel of the number when it is shown, else shows the one made.
    void togglePanel(int number, const std::function<OutputPanel*()>& makePanel);
    // The shown panel follows the selection.
    void showSelection(const QString& selectionText);

    void startResize();
    void startConversion();
    void startCopies();
    void sendMail();
    // The pictures the shown panel's job works on; when there are some the panel is closed.
    QStringList takePicturesToWorkOn();
    void startRun(TaskKind kind, const QStringList& pictures, OutputStepFunction step, FailureAnswer onFailure);
    void runEnded(const QStringList& writtenFiles);

    MainWindow& window_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    std::function<void(int)> selectPicture_;
    FormatSettings formatSettings_;
    QPointer<OutputPanel> panel_;
    const std::unique_ptr<MailSender> mailSender_;
};

} // namespace glimmora
