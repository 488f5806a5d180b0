#pragma once

#include "ContentArea.h"
#include "DisplayModes.h"
#include "DisplayState.h"
#include "FolderNavigation.h"
#include "PictureLists.h"
#include "PointerHiding.h"
#include "ScreenInput.h"
#include "WindowPrompts.h"

#include "app/commands/CommandTable.h"
#include "app/commands/SelectedPictureFacts.h"
#include "app/sound/PictureSound.h"
#include "app/sound/SoundOutput.h"
#include "app/startup/Startup.h"

#include "catalogue/PictureList.h"
#include "catalogue/PictureObservers.h"
#include "core/TaskList.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QSplitter;
class QWheelEvent;

namespace glimmora {

class AddressBox;
class CommentCommands;
class ContentScreen;
class FileCommands;
class FolderTreeView;
class FormatRegistry;
class FunctionPluginCommands;
class GammaTestPatternWindow;
class ListScreens;
class OutputCommands;
class PictureReader;
class PictureShowCommands;
class SelectionView;
class SettingsStore;
class TaskPane;
class TransformCommands;
class WindowCommands;
struct FunctionPlugin;

// The program's one top-level window: the toolbar strip at the top, the selection view at the
// left (folder tree above, task pane or task panel below) and the content area, which shows one
// screen at a time. It owns the picture lists, the broadcaster that tells the views of changed
// pictures, the task list and the player of the pictures' sounds. Constructing it reads its
// settings and the personal list files; closing it stores them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(SettingsStore& settings, PictureReader& reader, const PictureExtensions& extensions,
               const FormatRegistry& formats, StartRequests requests, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Chooses the first list (the command-line pictures, the start folder, the folder last used,
    // the pictures folder) and puts the stored screen and display modes in place. Called once,
    // before the window is first shown.
    void open();
    // The splash window covers the window while it gets ready, unless the window opens with
    // a picture show, a single picture from the command line, or picture only.
    bool opensWithSplash() const;
    // Where the window will appear, for the splash window to cover.
    QRect openingArea() const;

    const DisplayState& displayState() const { return state_; }
    // Switches the content area; the same screen again changes nothing.
    void setScreen(quint64 value, bool refresh = true);
    ContentScreen* currentScreen() const { return currentScreen_; }
    // Makes the screen object for the values of key (see screenObjectKey) when it is first
    // shown; a screen without a maker shows a stand-in. Has no effect on a screen already made.
    using ScreenMaker = ContentArea::ScreenMaker;
    void setScreenMaker(quint64 key, ScreenMaker maker);

    void setPictureOnly(bool on) { displayModes_.setPictureOnly(on); }
    // Lays the window out again for its display modes, with title, background and commands.
    void applyDisplayModes() { displayModes_.apply(); }
    void backToNormalView() { displayModes_.backToNormalView(); }
    void leaveFullScreenWindow() { displayModes_.leaveFullScreenWindow(); }
    void showSelectionView(bool shown);
    // Escape: the first of the steps that applies.
    void escape();

    // Shows the panel in the lower part of the selection view, or closes it when the panel of
    // that number is already shown. The window takes the panel.
    void showTaskPanel(int number, QWidget* panel);
    void closeTaskPanel();

    PictureList& currentList() { return lists_.current(); }
    const QString& currentFolder() const { return lists_.folder(); }
    void setCurrentList(PictureList& list);
    // See FolderNavigation.
    void openFolder(const QString& chosenFolder, bool includeSubfolders, int index)
    {
        navigation_->openFolder(chosenFolder, includeSubfolders, index);
    }
    void addDroppedFiles(const QStringList& paths) { navigation_->addDroppedFiles(paths); }

    // The full-screen picture views hide the pointer after a while without movement.
    void startMouseHideTimer(int milliseconds);

    // Plays the sound of the picture at path; the empty path stops every sound and the video.
    void playAudio(const QString& path) { pictureSound_.playAudio(path); }
    bool isSoundPlaying() const { return pictureSound_.isSoundPlaying(); }
    PictureSound& pictureSound() { return pictureSound_; }

    PictureList& searchResults() { return lists_.searchResults(); }
    PictureList& keptList() { return lists_.keptList(); }
    PictureList& markedList() { return lists_.markedList(); }
    PictureList& actionList() { return lists_.actionList(); }
    PictureBroadcaster& broadcaster() { return *broadcaster_; }
    TaskList& tasks() { return tasks_; }
    TaskPane& taskPane() { return *taskPane_; }
    QWidget& selectionView();
    // The action of a command, with its keys, text and enabled state; null for a number that
    // is no command of the window.
    QAction* command(int number) const;
    // Where the window asks its questions and tells its messages: message boxes, unless
    // replaced (the window does not own the replacement).
    PromptService& prompts() { return prompts_; }
    void setPrompts(PromptService& prompts) { prompts_.replaceWith(prompts); }
    // The facts of the window that the enabling rules read, as they are now.
    CommandState commandState();
    // Carries the command out when its rule allows it and it has an effect; returns whether it
    // was carried out.
    bool runCommand(int number);
    // Gives a command its effect, replacing the one it had. A command without an effect stays
    // disabled.
    void setCommandEffect(int number, std::function<void()> effect);
    // Enables the commands as their rules say for the window as it is now.
    void updateCommands();
    // Offers the functions of the function plug-ins in the program's menu and the task pane.
    // Called once, before the window opens.
    void setFunctionPlugins(const QList<FunctionPlugin>& functions);

    // A view chose a picture of the current list; the others follow.
    void choosePicture(int index);
    // The window makes a picture of the current list the current and only selected one by itself
    // (the one file a run wrote): every screen, the status line and the commands follow at once.
    void selectPicture(int index);
    // The views draw their markers again and the tree counts the marked list again.
    void markedListChanged();

signals:
    // The status line shows a changed selection with this text, as the task panels show it too.
    void selectionTextChanged(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    QWidget* createSelectionView();
    void bindBroadcaster();
    void createCommands();
    // Copy, move and delete: the Delete key, the direct targets and pictures dropped on the tree.
    void addFileCommands();
    // The screens the window makes itself; the other parts of the program add theirs.
    void createScreenMakers();
    // A settings page stored the option: the window's own copies follow.
    void settingStored(const QString& key);
    void addEffect(int number, void (MainWindow::*effect)());
    bool runMouseCommand(Qt::MouseButton button);
    void layOut();

    // The input that reaches the window before its widgets and commands.
    void pointerMoved(const QMouseEvent& move);
    // Return belongs to the address box, and to an edit box that Enter has no default button for.
    bool editBoxTakesReturn(QObject* receiver, QKeyEvent& key);
    bool deleteKeyStaysWithControl(QKeyEvent& key) const;
    bool offerWheelToScreen(QWheelEvent& wheel);
    // The screen shown while it shows pictures, else null.
    ContentScreen* pictureScreen() const;

    void openFirstList();
    void rememberSelectionViewSizes();
    void storeSettings();

    // The command effects.
    void togglePictureData();
    void toggleInformationPage();
    void toggleSettingsPage();
    void switchFocus();
    void exit();
    void showStandardView();
    void showOverviewPage();
    void showDetailView();
    void showSideBySideView();
    void refresh();
    void nextExifInfoInPicture();
    void splitPanorama();
    // Opens the gamma test pattern beside the window, or brings it to the front.
    void showGammaTestPattern();
    void enter();
    // The button Enter presses for the control with the focus; null when there is none.
    QPushButton* defaultButtonFor(QWidget* focus);
    // The markers change the marked list; the views are drawn again only when it changed.
    void changeMarkers(bool (*change)(PictureList&, const PathArray&), bool onSelection);
    // False for an index outside the current list.
    bool makeCurrentAndOnlySelected(int index);
    void showCurrentPicture();
    // What the views show while the current list holds no picture, and how it is aligned.
    std::pair<QString, Qt::Alignment> emptyListMessage() const;
    // Gives the selection view at least the width the panel needs.
    void widenSelectionViewFor(const QWidget& panel);
    // The status line and the comment panel hear of a changed selection.
    void followSelection();
    // The task pane's details show the current picture as its file is now.
    void followCurrentPicture();

    SettingsStore& settings_;
    PictureReader& reader_;
    const PictureExtensions& extensions_;
    const FormatRegistry& formats_;
    StartRequests requests_;

    PictureLists lists_;

    // The broadcaster works on one current list: each new current list gets a new one.
    std::unique_ptr<PictureBroadcaster> broadcaster_;
    TaskList tasks_;
    DisplayState state_;
    DisplayModes displayModes_;

    QWidget* toolbarStrip_ = nullptr;
    QSplitter* columns_ = nullptr;
    SelectionView* selectionView_ = nullptr;
    FolderTreeView* folderTree_ = nullptr;
    AddressBox* addressBox_ = nullptr;
    std::unique_ptr<FolderNavigation> navigation_;
    TaskPane* taskPane_ = nullptr;
    QStringList shownSelection_;
    QString shownSelectionStamp_;
    QString detailedPicture_;
    QString detailedPictureStamp_;
    QMenu* programMenu_ = nullptr;
    // The status line's text of the selection (how many, or the one picture's sizes).
    QLabel* selectionLine_ = nullptr;
    ContentArea* contentArea_ = nullptr;
    ContentScreen* currentScreen_ = nullptr;
    std::unique_ptr<WindowCommands> commands_;
    QPointer<GammaTestPatternWindow> gammaTestPattern_;
    WindowPrompts prompts_{this};
    SelectedPictureFacts selectedPictureFacts_;

    QTimer commandRefreshTimer_;
    QTimer settingsSyncTimer_;
    PointerHiding pointerHiding_{*this};
    ScreenInput screenInput_;

    std::unique_ptr<SoundOutput> soundOutput_;
    PictureSound pictureSound_;
    std::unique_ptr<PictureShowCommands> showCommands_;
    std::unique_ptr<ListScreens> listScreens_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<TransformCommands> transformCommands_;
    std::unique_ptr<OutputCommands> outputCommands_;
    std::unique_ptr<CommentCommands> commentCommands_;
    std::unique_ptr<FunctionPluginCommands> functionCommands_;
};

} // namespace glimmora
