#pragma once

#include "CommandTable.h"

#include "catalogue/PluginLoader.h"

#include <QList>

class QAction;

namespace glimmora {

class FormatRegistry;
class MainWindow;

// The functions of the function plug-ins as actions of the window, in the order the plug-ins
// were loaded, titled by the plug-in, with its description as tip. A function works on the
// pictures the commands work on (the action list, else the selection), and is enabled while
// there are selected pictures in a picture screen.
class FunctionPluginCommands {
public:
    FunctionPluginCommands(MainWindow& window, const FormatRegistry& formats, QList<FunctionPlugin> functions);

    const QList<QAction*>& actions() const { return actions_; }
    // Enables the actions for the window in this state.
    void update(const CommandState& state);
    // Runs the function at this position on the pictures, and tells the window what became of
    // them; the action list is emptied afterwards. Returns false when it was not run.
    bool run(int position);

private:
    MainWindow& window_;
    const FormatRegistry& formats_;
    QList<FunctionPlugin> functions_;
    QList<QAction*> actions_;
};

} // namespace glimmora
