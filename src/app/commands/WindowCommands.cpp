/*
 * Creates one QAction per command-table entry, parented to and added to the window, and keeps them
 * by command number. A triggered action does not run an effect itself: it passes its number to the
 * trigger function given at construction. Effects are set later by the parts of the window.
 * update() enables an action only when its command has an effect and its rule passes on the
 * current facts, and run() checks those same two conditions again before running.
 */
#include "WindowCommands.h"

#include <QAction>
#include <QWidget>

namespace glimmora {

WindowCommands::WindowCommands(QWidget& window, std::function<void(int number)> trigger,
                               std::function<CommandState()> facts)
    : facts_(std::move(facts))
{
    for (const CommandInfo& info : commandTable()) {
        auto* action = new QAction(&window);
        action->setShortcuts(info.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const CommandTexts texts = commandTexts(info.textNumber);
        action->setText(texts.menu);
        action->setToolTip(texts.tip);
        action->setStatusTip(texts.tip);
        // Every menu shows the keys in its shortcut column, context menus too.
        action->setShortcutVisibleInContextMenu(true);
        action->setProperty("command", info.id);
        // Only HoldPicture can be checked.
        action->setCheckable(info.id == Command::HoldPicture);
        // Stays disabled until update() finds an effect and a passing rule.
        action->setEnabled(false);
        // Each lambda captures its own number; with the window as context, the connection ends
        // when the window does.
        QObject::connect(action, &QAction::triggered, &window, [trigger, number = info.id] { trigger(number); });
        window.addAction(action);
        actions_[info.id] = action;
    }
}

QAction* WindowCommands::action(int number) const
{
    const auto found = actions_.find(number);
    return found == actions_.end() ? nullptr : found->second;
}

void WindowCommands::setEffect(int number, std::function<void()> effect) { effects_[number] = std::move(effect); }

bool WindowCommands::run(int number)
{
    const auto effect = effects_.find(number);
    // The rule is checked on fresh facts rather than on the action's enabled state.
    if (effect == effects_.end() || !commandEnabled(number, facts_()))
        return false;
    // The effect may replace itself.
    const std::function<void()> run = effect->second;
    run();
    return true;
}

void WindowCommands::update()
{
    // Fetched once for the whole pass.
    const CommandState facts = facts_();
    for (const auto& [number, action] : actions_)
        action->setEnabled(effects_.contains(number) && commandEnabled(number, facts));
}

} // namespace glimmora
