/*
 * Gives the Comment command an effect that toggles the comment panel. If task panel 6 is showing,
 * it is closed; otherwise a new CommentPanel is built, wired to the window and shown. The panel is
 * held through a QPointer, so once it is destroyed followSelection sees null and does nothing.
 * shownSelection_ keeps the last selection handed to the panel, so only real changes are
 * forwarded.
 */
#include "CommentCommands.h"

#include "CommentPanel.h"

#include "app/commands/CommandTable.h"
#include "app/window/MainWindow.h"

namespace glimmora {
namespace {

constexpr int commentPanelNumber = 6;

} // namespace

CommentCommands::CommentCommands(MainWindow& window, CommentStore& comments, const FormatRegistry& formats,
                                 SettingsStore& settings)
    : window_(window), comments_(comments), formats_(formats), settings_(settings)
{
}

void CommentCommands::addCommandEffects()
{
    window_.setCommandEffect(Command::Comment, [this] { togglePanel(); });
}

void CommentCommands::togglePanel()
{
    if (window_.displayState().taskPanel() == commentPanelNumber) {
        window_.closeTaskPanel();
        return;
    }
    // Each picture the panel writes is announced to the window as a CommentChanged change.
    auto* panel = new CommentPanel(comments_, formats_, settings_, [this](const QString& path) {
        window_.broadcaster().pictureChanged(path, PictureChange::CommentChanged);
    });
    QObject::connect(panel, &CommentPanel::closeRequested, &window_, &MainWindow::closeTaskPanel);
    // Failed writes end in one warning listing every failure.
    QObject::connect(panel, &CommentPanel::commentsNotWritten, &window_, [this](const QList<FileFailure>& failures) {
        window_.prompts().warn(failuresText(QStringLiteral("write the comment into %1"), failures));
    });
    // Before it shows: the panel puts the focus into the first box the selection lets it fill.
    shownSelection_ = window_.currentList().selectedInListOrder();
    panel->selectionChanged(shownSelection_);
    window_.showTaskPanel(commentPanelNumber, panel);
    panel_ = panel;
}

void CommentCommands::followSelection(const QStringList& selected)
{
    // An unchanged selection is not passed on, so the panel's boxes keep what the user typed.
    if (!panel_ || selected == shownSelection_)
        return;
    shownSelection_ = selected;
    panel_->selectionChanged(shownSelection_);
}

} // namespace glimmora
