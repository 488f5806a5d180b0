#pragma once

#include <QPointer>
#include <QStringList>

namespace glimmora {

class CommentPanel;
class CommentStore;
class FormatRegistry;
class MainWindow;
class SettingsStore;

// The Comment command: shows the comment panel in the selection view, or closes it when it is
// shown. The panel edits the comments of the selected pictures and follows the selection.
class CommentCommands {
public:
    CommentCommands(MainWindow& window, CommentStore& comments, const FormatRegistry& formats,
                    SettingsStore& settings);

    // Gives the window's command its effect.
    void addCommandEffects();
    // The selection of the current list changed (in list order); a shown panel follows it.
    void followSelection(const QStringList& selected);

private:
    void togglePanel();

    MainWindow& window_;
    CommentStore& comments_;
    const FormatRegistry& formats_;
    SettingsStore& settings_;
    QPointer<CommentPanel> panel_;
    QStringList shownSelection_;
};

} // namespace glimmora
