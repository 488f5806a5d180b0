/*
 * Keeps its command number in settings_ under settingsKey_ and reads it again on each use, so the
 * stored value is the only state. A click runs the command through runCommand_; when the runner
 * declines or nothing is assigned, the assignment dialog opens. Every assignment refreshes the
 * icon and the tool tip.
 */
#include "AssignableButton.h"

#include "AssignCommandDialog.h"
#include "CommandIcons.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QContextMenuEvent>

#include <utility>

namespace glimmora {

AssignableButton::AssignableButton(QString settingsKey, SettingsStore& settings, CommandRunner runCommand,
                                   QWidget* parent)
    : StripButton(parent)
    , settingsKey_(std::move(settingsKey))
    , settings_(settings)
    , runCommand_(std::move(runCommand))
{
    connect(this, &QToolButton::clicked, this, &AssignableButton::runAssignedCommand);
    showAssignment();
}

std::optional<int> AssignableButton::assignedCommand() const
{
    // An unset key gives unassignedCommand, which is not assignable; any stored number outside the
    // assignable list also counts as no command.
    const int stored = settings_.getInt(settingsKey_, unassignedCommand);
    if (!assignableCommands().contains(stored))
        return std::nullopt;
    return stored;
}

void AssignableButton::assign(int commandNumber)
{
    settings_.setInt(settingsKey_, commandNumber, unassignedCommand);
    // The icon and tool tip follow each new assignment.
    showAssignment();
}

void AssignableButton::chooseCommand()
{
    if (const std::optional<int> chosen = AssignCommandDialog::ask(assignedCommand(), this))
        assign(*chosen);
}

void AssignableButton::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting keeps the right click from going on to the parent widget.
    event->accept();
    chooseCommand();
}

void AssignableButton::runAssignedCommand()
{
    const std::optional<int> command = assignedCommand();
    // Falls through to the dialog when nothing is assigned or the runner reports that it did not
    // carry the command out.
    if (command && runCommand_(*command))
        return;
    chooseCommand();
}

void AssignableButton::showAssignment()
{
    const std::optional<int> command = assignedCommand();
    // Without a command, the icon is the one for unassignedCommand, and the tool tip is that
    // number's text from the string table.
    setIcon(commandIcon(command.value_or(unassignedCommand)));
    setToolTip(command ? commandTipText(*command) : glimmora::text(unassignedCommand));
}

} // namespace glimmora
