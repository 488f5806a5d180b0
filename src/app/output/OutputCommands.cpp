/*
 * Connects the four output commands (resize, mail, format conversion and copies) to their task
 * panels and starts their work. Each command toggles its panel. A panel's start signal calls the
 * matching method, which reads the choices from the panel in panel_, takes the pictures to work on
 * (which closes the panel), stores the choices in settings and hands a task to the window's task
 * list. Questions a run asks on its own thread are answered on the user-interface thread through
 * askedOnUserThread. When a run writes a single file that the current list holds, that picture is
 * selected.
 */
#include "OutputCommands.h"

#include "ConvertPanel.h"
#include "CopyPanel.h"
#include "MailPanel.h"
#include "ResizePanel.h"
#include "app/commands/CommandTable.h"
#include "app/files/ReplacePictureDialog.h"
#include "app/transform/TransformSettings.h"
#include "app/window/MainWindow.h"

#include "batch/MailPreparation.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/SelectionText.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"
#include "core/UserThread.h"

#include <QDir>

#include <memory>

namespace glimmora {
namespace {

// The numbers name the panel in the window's display state, which is how a second press of the
// same command recognises its own panel.
constexpr int resizePanelNumber = 1;
constexpr int mailPanelNumber = 2;
constexpr int convertPanelNumber = 12;
constexpr int copyPanelNumber = 13;

// A question that a run asks on its task's thread, put to the user on the user-interface
// thread, where the dialogs and message boxes live; the run waits for the answer.
template <typename Answer, typename... Arguments>
std::function<Answer(Arguments...)> askedOnUserThread(std::function<Answer(Arguments...)> question)
{
    // The question is captured by value, so the returned function stays valid after this call
    // returns.
    return [question](Arguments... arguments) {
        // Answer must be default-constructible; the result is written through a reference, so
        // runOnUserThread must not return before the question has run.
        Answer answer{};
        runOnUserThread([&] { answer = question(arguments...); });
        return answer;
    };
}

} // namespace

OutputCommands::OutputCommands(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats,
                               std::function<void(int index)> selectPicture, std::unique_ptr<MailSender> mailSender)
    : window_(window), settings_(settings), formats_(formats), selectPicture_(std::move(selectPicture)),
      formatSettings_(formats, settings, window.prompts(), [&window] { window.broadcaster().refreshAll(true); }),
      mailSender_(std::move(mailSender))
{
    connect(&window_, &MainWindow::selectionTextChanged, this, &OutputCommands::showSelection);
    // A failure to send is shown to the user as a warning.
    connect(mailSender_.get(), &MailSender::failed, this, [this](const QString& message) { window_.prompts().warn(message); });
}

void OutputCommands::addCommandEffects()
{
    // Each panel is built by a factory only when togglePanel actually opens it.
    window_.setCommandEffect(Command::Resize, [this] {
        togglePanel(resizePanelNumber, [this] {
            auto* panel = new ResizePanel(readResizePanelChoices(settings_));
            connect(panel, &OutputPanel::startRequested, this, &OutputCommands::startResize);
            return panel;
        });
    });
    window_.setCommandEffect(Command::Mail, [this] {
        togglePanel(mailPanelNumber, [this] {
            auto* panel = new MailPanel(readMailPanelChoices(settings_));
            connect(panel, &OutputPanel::startRequested, this, &OutputCommands::sendMail);
            return panel;
        });
    });
    window_.setCommandEffect(Command::ConvertFormat, [this] {
        togglePanel(convertPanelNumber, [this] {
            auto* panel = new ConvertPanel(formats_, readConvertExtension(settings_));
            connect(panel, &OutputPanel::startRequested, this, &OutputCommands::startConversion);
            connect(panel, &ConvertPanel::propertiesRequested, this,
                    [this](const QString& extension) { formatSettings_.run(extension, &window_); });
            return panel;
        });
    });
    window_.setCommandEffect(Command::MakeCopy, [this] {
        togglePanel(copyPanelNumber, [this] {
            auto* panel = new CopyPanel;
            connect(panel, &OutputPanel::startRequested, this, &OutputCommands::startCopies);
            return panel;
        });
    });
}

void OutputCommands::togglePanel(int number, const std::function<OutputPanel*()>& makePanel)
{
    // Pressing a command whose panel is already shown closes it: the first Mail shows panel 2, and
    // a second Mail finds panel 2 showing and closes it.
    if (window_.displayState().taskPanel() == number) {
        window_.closeTaskPanel();
        return;
    }
    OutputPanel* panel = makePanel();
    // The panel's own close request goes straight to the window.
    connect(panel, &OutputPanel::closeRequested, &window_, &MainWindow::closeTaskPanel);
    window_.showTaskPanel(number, panel);
    panel_ = panel;
    // The current selection is shown at once instead of waiting for the next change.
    showSelection(selectionText(window_.currentList().selectedInListOrder(), formats_));
}

void OutputCommands::showSelection(const QString& selectionText)
{
    // panel_ can be empty, so it is checked before every use.
    if (!panel_)
        return;
    panel_->showSelection(selectionText);
    // Only the mail panel changes its wording with the number of selected pictures.
    if (auto* mail = qobject_cast<MailPanel*>(panel_.data()))
        mail->setSeveralPictures(window_.currentList().selection().count() > 1);
}

void OutputCommands::startResize()
{
    const auto* panel = qobject_cast<ResizePanel*>(panel_.data());
    if (!panel)
        return;
    // The choices are read before takePicturesToWorkOn closes the panel.
    const ResizePanelChoices chosen = panel->choices();
    const QStringList pictures = takePicturesToWorkOn();
    if (pictures.isEmpty())
        return;
    storeResizePanelChoices(settings_, chosen);
    const ResizeChoices choices = resizeChoices(settings_, chosen);
    // The step holds the formats by reference and the choices by value, so each picture of the run
    // uses the same choices.
    startRun(TaskKind::ResizePictures, pictures,
             [&formats = formats_, choices](const QString& picture) { return resizePicture(formats, picture, choices); },
             askedOnUserThread(promptAfterFailure(window_.prompts(), false)));
}

void OutputCommands::startConversion()
{
    const auto* panel = qobject_cast<ConvertPanel*>(panel_.data());
    // An empty extension, when there is no convert panel or no writable format, starts nothing.
    const QString extension = panel ? panel->chosenExtension() : QString();
    if (extension.isEmpty())
        return;
    const QStringList pictures = takePicturesToWorkOn();
    if (pictures.isEmpty())
        return;
    storeConvertExtension(settings_, extension);
    const bool several = pictures.size() > 1;
    // The run owns its question; the dialog opens over the window.
    auto question = std::make_shared<DialogReplaceQuestion>(formats_, &window_);
    auto conversion = std::make_shared<PictureConversion>(formats_, extension, QString(),
                                                          askedOnUserThread(askingBeforeReplace(*question, several)));
    // The step also holds question, which keeps alive the dialog object that the conversion's
    // replace question was built on.
    startRun(TaskKind::ConvertFormat, pictures,
             [conversion, question](const QString& picture) { return conversion->convert(picture); },
             askedOnUserThread(promptAfterFailure(window_.prompts(), !several)));
}

void OutputCommands::startCopies()
{
    if (!qobject_cast<CopyPanel*>(panel_.data()))
        return;
    const QStringList pictures = takePicturesToWorkOn();
    if (pictures.isEmpty())
        return;
    // A copy that could not be made is left out without a word.
    startRun(TaskKind::PictureCopy, pictures,
             [folder = workingFolder(settings_)](const QString& picture) { return copyPicture(picture, folder); },
             [](const OutputStep&) { return false; });
}

void OutputCommands::sendMail()
{
    const auto* panel = qobject_cast<MailPanel*>(panel_.data());
    if (!panel)
        return;
    const MailPanelChoices choices = panel->choices();
    const QStringList pictures = takePicturesToWorkOn();
    if (pictures.isEmpty())
        return;
    storeMailPanelChoices(settings_, choices);
    // Unchanged pictures go straight to the sender, with no task and no temporary folder.
    if (choices.sendsUnchanged) {
        mailSender_->send(pictures);
        return;
    }
    const QString folder = makeMailFolder();
    // An empty folder name means the mail folder could not be made; the warning names the
    // temporary folder.
    if (folder.isEmpty()) {
        window_.prompts().warn(formatMessage(text(32833), {QDir::tempPath()}));
        return;
    }
    // The copies are turned upright as the pictures are shown, and carry the pictures' data
    // unless "Don't send picture data" is ticked.
    const ConverterSettings converter{choices.parameters, displayHonoursOrientation(settings_), choices.stripsPictureData};
    auto task = makeMailPreparationTask(MailPreparation(formats_, converter, folder), pictures);
    // Mail is sent only when the preparation produced attachments, from the folder they were
    // written to.
    connect(task.get(), &PictureOutputTask::runEnded, this, [this, folder](const QStringList& attachments) {
        if (!attachments.isEmpty())
            mailSender_->send(attachments, folder);
    });
    window_.tasks().start(std::move(task));
}

QStringList OutputCommands::takePicturesToWorkOn()
{
    QStringList pictures = picturesToWorkOn(window_.actionList(), window_.currentList());
    // The panel is closed only when there is something to do, so with no pictures it stays open.
    if (!pictures.isEmpty())
        window_.closeTaskPanel();
    return pictures;
}

void OutputCommands::startRun(TaskKind kind, const QStringList& pictures, OutputStepFunction step,
                              FailureAnswer onFailure)
{
    auto task = std::make_unique<PictureOutputTask>(kind, pictures, std::move(step), std::move(onFailure));
    connect(task.get(), &PictureOutputTask::runEnded, this, &OutputCommands::runEnded);
    window_.tasks().start(std::move(task));
}

void OutputCommands::runEnded(const QStringList& written)
{
    // The task announced each file before it ended; the list holds it unless its extension is no
    // picture's.
    if (written.size() == 1) {
        // find gives a negative index when the list does not hold the file, and then nothing is
        // selected.
        const int index = window_.currentList().entries().find(written.constFirst());
        if (index >= 0)
            selectPicture_(index);
    }
}

} // namespace glimmora
