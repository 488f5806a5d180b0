/*
 * Turns the loaded plug-in functions into window actions, all starting disabled until update
 * applies the one shared enabling rule to every action at once. run checks that rule again, runs
 * the function on the pictures the commands work on, reports what changed or vanished through the
 * broadcaster, and then resets the window's action list and selection and refreshes every
 * command's state.
 */
#include "FunctionPluginCommands.h"

#include "app/window/MainWindow.h"

#include "batch/PictureFunctionRun.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureObservers.h"

#include <QAction>

namespace glimmora {

FunctionPluginCommands::FunctionPluginCommands(MainWindow& window, const FormatRegistry& formats,
                                               QList<FunctionPlugin> functions)
    : window_(window), formats_(formats), functions_(std::move(functions))
{
    for (int position = 0; position < functions_.size(); ++position) {
        const FunctionPlugin& function = functions_[position];
        auto* action = new QAction(&window);
        // A title is shown as it is: an "&" in it marks no key.
        action->setText(QString(function.title).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setToolTip(function.description);
        action->setEnabled(false);
        QObject::connect(action, &QAction::triggered, &window, [this, position] { run(position); });
        actions_.append(action);
    }
}

void FunctionPluginCommands::update(const CommandState& state)
{
    const bool enabled = functionPluginsEnabled(state);
    for (QAction* action : actions_)
        action->setEnabled(enabled);
}

bool FunctionPluginCommands::run(int position)
{
    // The rule is read again from the window's current state, because the action may have been
    // enabled under an older one.
    if (position < 0 || position >= functions_.size() || !functionPluginsEnabled(window_.commandState()))
        return false;
    const QStringList pictures = picturesToWorkOn(window_.actionList(), window_.currentList());
    if (pictures.isEmpty())
        return false;
    const PictureFunctionResults results =
        runPictureFunction(functions_[position].factory, pictures, static_cast<QWidget*>(&window_), formats_);

    PictureBroadcaster& broadcaster = window_.broadcaster();
    broadcaster.beginChanges();
    for (const QString& changed : results.changed)
        broadcaster.pictureChanged(changed, PictureChange::ContentChanged);
    for (const QString& deleted : results.deleted)
        broadcaster.pictureRemoved(deleted);
    broadcaster.endChanges();
    // updateCommands then recomputes every rule with the action list and the selection both
    // emptied.
    window_.actionList().clear();
    window_.actionList().selection().clear();
    window_.updateCommands();
    return true;
}

} // namespace glimmora
