/*
 * Wires the transformation commands of the main window to their effects. A window command either
 * closes its own task panel, transforms the current picture at once, or opens a TransformPanel
 * whose Change starts a PictureTransformTask; view buttons go straight to the current picture.
 * Holding Ctrl suppresses the file change for every kind except auto rotate. Task ids started here
 * stay in runningTasks_ until the task list reports them ended, and then all views are refreshed.
 * Setting the orientation and restoring originals work on the selection directly and gather
 * per-file failures into one warning.
 */
#include "TransformCommands.h"

#include "OrientationDialog.h"
#include "TransformConfirmationDialog.h"
#include "TransformPanel.h"
#include "TransformSettings.h"
#include "app/commands/CommandTable.h"
#include "app/shared/WaitCursor.h"
#include "app/window/MainWindow.h"

#include "batch/PictureTransform.h"
#include "batch/PictureTransformTask.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureFormat.h"
#include "catalogue/SelectionText.h"
#include "core/FileReplacement.h"
#include "core/StringTable.h"
#include "views/AutoShow.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <array>

namespace glimmora {
namespace {

// The commands of the window with the number of their task panel and their kind.
struct TransformCommand {
    int command;
    int panelNumber;
    TransformKind kind;
};
// The panel number lets runTransformCommand tell whether the command's own panel is the one open.
constexpr std::array<TransformCommand, 6> transformCommands{{
    {Command::RotateRight, 17, TransformKind::RotateRight},
    {Command::RotateLeft, 18, TransformKind::RotateLeft},
    {Command::AutoRotate, 19, TransformKind::AutoRotate},
    {Command::Mirror, 20, TransformKind::MirrorLeftRight},
    {Command::Greyscale, 21, TransformKind::Greyscale},
    {Command::RemovePictureData, 22, TransformKind::RemovePictureData},
}};

// The control buttons of the picture view.
struct ViewButton {
    int command;
    TransformKind kind;
};
constexpr std::array<ViewButton, 8> viewButtons{{
    {Command::ViewRotateRight, TransformKind::RotateRight},
    {Command::ViewRotateLeft, TransformKind::RotateLeft},
    {Command::ViewMirrorLeftRight, TransformKind::MirrorLeftRight},
    {Command::ViewMirrorTopBottom, TransformKind::MirrorTopBottom},
    {Command::ViewMirrorMainDiagonal, TransformKind::MirrorMainDiagonal},
    {Command::ViewMirrorSubDiagonal, TransformKind::MirrorSubDiagonal},
    {Command::ViewGreyscale, TransformKind::Greyscale},
    {Command::ViewAutoRotate, TransformKind::AutoRotate},
}};

bool isOrientation(int value) { return value >= 1 && value <= 8; }

// With Ctrl held the view turns only what it shows, in memory; the file is left alone.
bool turnsInMemoryOnly(TransformKind kind)
{
    // Auto rotate acts on the file even with Ctrl held.
    return kind != TransformKind::AutoRotate
           && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// The orientation flag of the picture, 1 to 8; nothing when its format keeps none or it has
// no valid one.
std::optional<int> readableOrientation(PictureFormat& format, const QString& picture)
{
    if (!(format.capabilities() & orientationCapability))
        return std::nullopt;
    const int orientation = format.readOrientation(picture);
    // Any value outside 1 to 8 counts as no flag.
    return isOrientation(orientation) ? std::optional(orientation) : std::nullopt;
}

} // namespace

TransformCommands::TransformCommands(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats,
                                     const AutoShow& show)
    : window_(window), settings_(settings), formats_(formats), show_(show)
{
    // remove returns true only for ids this object inserted, so tasks started elsewhere do not
    // trigger the refresh.
    connect(&window_.tasks(), &TaskList::taskEnded, this, [this](int id) {
        // The thumbnails and the shown picture are made again from the changed files.
        if (runningTasks_.remove(id))
            window_.broadcaster().refreshAll(false);
    });
}

void TransformCommands::addCommandEffects()
{
    for (const TransformCommand& entry : transformCommands) {
        // entry is captured by value because the loop variable does not outlive the loop.
        window_.setCommandEffect(entry.command, [this, entry] {
            if (!turnsInMemoryOnly(entry.kind))
                runTransformCommand(entry.panelNumber, entry.kind);
        });
    }
    for (const ViewButton& button : viewButtons) {
        window_.setCommandEffect(button.command, [this, kind = button.kind] {
            if (!turnsInMemoryOnly(kind))
                transformCurrentPicture(kind);
        });
    }
    window_.setCommandEffect(Command::SetOrientation, [this] { setOrientation(); });
    window_.setCommandEffect(Command::RestoreOriginal, [this] { restoreOriginals(); });
}

void TransformCommands::runTransformCommand(int panelNumber, TransformKind kind)
{
    // Running the command while its own panel is open closes that panel instead.
    if (window_.displayState().taskPanel() == panelNumber) {
        window_.closeTaskPanel();
        return;
    }
    const int selected = window_.currentList().selection().count();
    // One selected picture with an empty action list is transformed at once. Otherwise any
    // selection opens the panel, and an empty selection does nothing.
    if (selected == 1 && window_.actionList().entries().isEmpty())
        transformCurrentPicture(kind);
    else if (selected > 0)
        openPanel(panelNumber, kind);
}

void TransformCommands::transformCurrentPicture(TransformKind kind)
{
    const QString picture = currentPicture();
    // An empty current picture yields no format, and the command then does nothing.
    const std::unique_ptr<PictureFormat> format = picture.isEmpty() ? nullptr : formats_.createFor(picture);
    if (!format || !formatOffers(format->capabilities(), kind))
        return;
    if (window_.displayState().expertMode() && !confirm(picture, kind))
        return;
    const TransformResult result = [&] {
        const WaitCursor waiting;
        return transformPicture(formats_, picture, kind, transformChoices(settings_));
    }();
    // A changed file is announced even when a failure is also reported.
    if (!result.changedFile.isEmpty())
        announceChange(picture, result.changedFile);
    if (result.failure)
        window_.prompts().warn(failureText(transformActionText(kind), *result.failure));
}

bool TransformCommands::confirm(const QString& picture, TransformKind kind)
{
    const std::unique_ptr<PictureFormat> format = formats_.createFor(picture);
    TransformToggleOffer offer;
    offer.modifyThumbnails = kind != TransformKind::RemovePictureData;
    // The orientation toggle is offered only when all of these hold: the kind turns by the flag,
    // the display honours the flag, a single picture is selected, and that picture has a readable
    // flag.
    offer.orientationFlag = turnsByOrientation(kind) && displayHonoursOrientation(settings_)
                            && window_.currentList().selection().count() == 1 && format
                            && readableOrientation(*format, picture);
    offer.workingFolder = workingFolder(settings_);
    TransformConfirmationDialog dialog(text(transformKindInfo(kind).titleText), offer, readTransformToggles(settings_),
                                       &window_);
    dialog.placeUnderPointer();

    // Only a running, unpaused show is paused. Afterwards PauseShow runs again only if the show is
    // still running and paused, so a show that stopped or was resumed meanwhile is left as it is.
    const bool pausesShow = show_.isRunning() && !show_.isPaused();
    if (pausesShow)
        window_.runCommand(Command::PauseShow);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (pausesShow && show_.isRunning() && show_.isPaused())
        window_.runCommand(Command::PauseShow);
    // Cancel leaves the stored toggles untouched.
    if (confirmed)
        storeTransformToggles(settings_, dialog.state());
    return confirmed;
}

void TransformCommands::openPanel(int panelNumber, TransformKind kind)
{
    TransformToggleOffer offer;
    offer.modifyThumbnails = kind != TransformKind::RemovePictureData;
    // Each picture is then turned by its flag where it has one.
    offer.orientationFlag = turnsByOrientation(kind) && displayHonoursOrientation(settings_);
    offer.workingFolder = workingFolder(settings_);
    auto* panel = new TransformPanel(text(transformKindInfo(kind).titleText), offer, readTransformToggles(settings_));
    panel->showSelection(selectionText(window_.currentList().selectedInListOrder(), formats_));
    // panel_ is a QPointer, so changePictures returns early once the panel is gone.
    connect(panel, &TransformPanel::changeRequested, this, [this, kind] { changePictures(kind); });
    window_.showTaskPanel(panelNumber, panel);
    panel_ = panel;
}

void TransformCommands::changePictures(TransformKind kind)
{
    if (!panel_)
        return;
    // The toggles are read before closeTaskPanel, while the panel still shows them.
    storeTransformToggles(settings_, panel_->state());
    window_.closeTaskPanel();
    const QStringList pictures = picturesToWorkOn(window_.actionList(), window_.currentList());
    if (pictures.isEmpty())
        return;
    // The id is recorded so the taskEnded handler refreshes the views when this task ends.
    auto task = std::make_unique<PictureTransformTask>(formats_, pictures, kind, transformChoices(settings_));
    runningTasks_.insert(task->id());
    window_.tasks().start(std::move(task));
}

void TransformCommands::setOrientation()
{
    const QStringList targets = window_.currentList().selectedInListOrder();
    if (targets.isEmpty())
        return;
    const std::unique_ptr<PictureFormat> firstFormat = formats_.createFor(targets.front());
    // The dialog opens on the first selected picture's flag, or on 1 when it has no readable one.
    const std::optional<int> preset = firstFormat ? readableOrientation(*firstFormat, targets.front()) : std::nullopt;
    OrientationDialog dialog(preset.value_or(1), &window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int value = dialog.chosenValue();
    QList<FileFailure> failures;
    for (const QString& target : targets) {
        const std::unique_ptr<PictureFormat> format = formats_.createFor(target);
        // Pictures whose format keeps no orientation are skipped without a failure.
        if (!format || !(format->capabilities() & orientationCapability))
            continue;
        const int current = format->readOrientation(target);
        // A picture without an orientation entry cannot take one and is passed over.
        if (current == value || (current == -1 && QFileInfo::exists(target)))
            continue;
        // Example with value 6: a picture at 6 is skipped and one at 1 is written. One with -1
        // that exists is passed over. One with -1 that no longer exists is listed as a failure,
        // and so is one whose write returns -1.
        if (current != -1 && format->writeOrientation(target, value) != -1)
            window_.broadcaster().pictureChanged(target, PictureChange::ContentChanged);
        else
            failures.append(fileFailure(target, QStringLiteral("its orientation flag could not be written")));
    }
    tellFailures(QStringLiteral("set the orientation of %1"), failures);
}

void TransformCommands::restoreOriginals()
{
    QList<FileFailure> failures;
    for (const QString& picture : window_.currentList().selectedInListOrder()) {
        // Pictures without a kept original are skipped without a failure.
        if (!QFileInfo::exists(originalBackupPath(picture)))
            continue;
        if (restoreOriginal(picture))
            window_.broadcaster().pictureChanged(picture, PictureChange::ContentChanged);
        else
            failures.append(fileFailure(picture, QStringLiteral("the original could not be put back")));
    }
    tellFailures(QStringLiteral("restore the original of %1"), failures);
}

void TransformCommands::tellFailures(const QString& action, const QList<FileFailure>& failures)
{
    // Nothing is shown when every picture succeeded.
    if (!failures.isEmpty())
        window_.prompts().warn(failuresText(action, failures));
}

QString TransformCommands::currentPicture() const
{
    const PathArray& entries = window_.currentList().entries();
    const int index = entries.currentIndex();
    // A current index of -1 or past the end gives an empty path.
    return index >= 0 && index < entries.count() ? entries.get(index) : QString();
}

void TransformCommands::announceChange(const QString& picture, const QString& changedFile)
{
    // A changed file at a different path is announced as added rather than as a change of the
    // picture.
    if (changedFile == picture)
        window_.broadcaster().pictureChanged(picture, PictureChange::ContentChanged);
    else
        window_.broadcaster().pictureAdded(changedFile, PictureChange::ContentChanged);
}

} // namespace glimmora
