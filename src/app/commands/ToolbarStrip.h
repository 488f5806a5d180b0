#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace glimmora {

class SettingsStore;

// The strip of command buttons at the top of the main window, DisplayState::toolbarStripHeight
// pixels high. Each button shows the action of its command, so that it follows the action's
// enabled and checked state and tool tip; a command without an action gets no button. Two
// buttons carry commands chosen by the user (`CustomID1`, `CustomID2`).
class ToolbarStrip : public QWidget {
    Q_OBJECT

public:
    // The numbers the assignable buttons answer to.
    static constexpr int firstAssignableButton = 40218;
    static constexpr int secondAssignableButton = 40219;

    // The action of a command; null for a number that is no command of the window.
    using ActionLookup = std::function<QAction*(int commandNumber)>;
    // Carries a command out; answers whether it did.
    using CommandRunner = std::function<bool(int commandNumber)>;

    // Actions without an icon get the command's glyph.
    ToolbarStrip(SettingsStore& settings, const ActionLookup& action, const CommandRunner& runCommand,
                 QWidget* parent = nullptr);

    // Puts the address box after the buttons, taking the room they leave.
    void addAddressBox(QWidget* box);
    // Puts the button that opens the menu at the right end of the strip.
    void addMenuButton(QMenu* menu, const QString& tip);

    // The button of a command, or of an assignable button by its number; null when there is none.
    QToolButton* button(int commandNumber) const;

private:
    QToolButton* createButton(int number, SettingsStore& settings, const ActionLookup& action,
                              const CommandRunner& runCommand);

    QHash<int, QToolButton*> buttons_;
};

} // namespace glimmora
