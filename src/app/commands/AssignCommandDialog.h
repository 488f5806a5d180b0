#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QListWidget;

namespace glimmora {

// The number a button holds while no command is assigned to it; its text explains the button.
inline constexpr int unassignedCommand = 40220;

// The commands a user may put on an assignable button, in the order they are offered.
const QList<int>& assignableCommands();

// The tool-tip text of a command, as its action shows it; empty for a number that is no command
// or has no text.
QString commandTipText(int commandNumber);

// "Assign a picture function": the assignable commands by their tool-tip texts, one per row,
// the current one chosen (the first when there is none).
class AssignCommandDialog : public QDialog {
    Q_OBJECT

public:
    explicit AssignCommandDialog(std::optional<int> current, QWidget* parent = nullptr);

    int chosenCommand() const;

    // Asks the user; nothing when the dialog is cancelled.
    static std::optional<int> ask(std::optional<int> current, QWidget* parent);

private:
    QListWidget* list_ = nullptr;
};

} // namespace glimmora
