#pragma once

#include "CommandTable.h"

#include <functional>
#include <map>

class QAction;
class QWidget;

namespace glimmora {

// The window's commands as actions, one per entry of the command table, added to the window so
// that their keys work wherever the focus is. Each command does what the part of the window that
// owns it gave it as its effect; a command without an effect stays disabled.
class WindowCommands {
public:
    // trigger runs a command whose action was triggered (its key, menu item or button); facts
    // tells the enabling rules the window's state as it is now.
    WindowCommands(QWidget& window, std::function<void(int number)> trigger, std::function<CommandState()> facts);

    // Null for a number that is no command.
    QAction* action(int number) const;
    // Replaces the effect the command had.
    void setEffect(int number, std::function<void()> effect);
    // Whether the command does anything: a command without an effect is not built yet.
    bool hasEffect(int number) const { return effects_.contains(number); }
    // Carries the command out when its rule allows it and it has an effect; returns whether it
    // was carried out.
    bool run(int number);
    // Enables each action whose command has an effect and whose rule allows it now.
    void update();

private:
    std::function<CommandState()> facts_;
    std::map<int, QAction*> actions_;
    std::map<int, std::function<void()>> effects_;
};

} // namespace glimmora
