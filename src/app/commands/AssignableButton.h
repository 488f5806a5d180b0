#pragma once

#include "StripButton.h"

#include <QString>

#include <functional>
#include <optional>

namespace glimmora {

class SettingsStore;

// A toolbar button that carries a command chosen by the user, kept as a whole number under its
// settings key. A click sends that command; when nothing is assigned, or the command is not
// carried out, the user is asked for a command instead. A right click always asks.
class AssignableButton : public StripButton {
    Q_OBJECT

public:
    // Carries a command out; answers whether it did.
    using CommandRunner = std::function<bool(int commandNumber)>;

    AssignableButton(QString settingsKey, SettingsStore& settings, CommandRunner runCommand,
                     QWidget* parent = nullptr);

    // The command kept under the key, when it is one that may be assigned.
    std::optional<int> assignedCommand() const;
    void assign(int commandNumber);
    // Opens the assignment dialog and keeps the command chosen there.
    void chooseCommand();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void runAssignedCommand();
    void showAssignment();

    QString settingsKey_;
    SettingsStore& settings_;
    CommandRunner runCommand_;
};

} // namespace glimmora
