#pragma once

#include "app/commands/CommandTable.h"
#include "DisplayState.h"
#include "WindowPrompts.h"
#include "app/files/PictureDataSaving.h"
#include "app/sound/PictureSound.h"
#include "app/commands/SelectedPictureFacts.h"
#include "app/sound/SoundOutput.h"
#include "app/startup/Startup.h"

#include "catalogue/PictureList.h"
#include "catalogue/PictureObservers.h"
#include "core/TaskList.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QKeyEvent;
class QMouseEvent;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWheelEvent;

namespace glimmora {

class AddressBox;
class CommentPanel;
class DetailView;
class OverviewPage;
class SideBySideView;
class ContentScreen;
class FileCommands;
class FolderTreeView;
class FormatRegistry;
class OutputCommands;
class PictureReader;
class PictureShowCommands;
class ScreenTabBar;
class SettingsStore;
class TaskPane;
class TransformCommands;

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
    using ScreenMaker = std::function<ContentScreen*()>;
    void setScreenMaker(quint64 key, ScreenMaker maker);

    void setPictureOnly(bool on);
    // Lays the window out again for its display modes, with title, background and commands.
    void applyDisplayModes();
    void backToNormalView();
    void showFolderView();
    void enterFullScreenWindow();
    void leaveFullScreenWindow();
    void showSelectionView(bool shown);
    // Escape: the first of the steps that applies.
    void escape();

    // Shows the panel in the lower part of the selection view, or closes it when the panel of
    // that number is already shown. The window takes the panel.
    void showTaskPanel(int number, QWidget* panel);
    void closeTaskPanel();

    PictureList& currentList() { return *currentList_; }
    const QString& currentFolder() const { return currentFolder_; }
    void setCurrentList(PictureList& list);
    // Reads the folder into the folder list, makes it current and chooses the picture at index,
    // or with -1 the picture last chosen in that folder during this run. An empty folder
    // empties the folder list.
    void openFolder(const QString& chosenFolder, bool includeSubfolders, int index);
    // Files and folders dropped on the window become the drag-and-drop list.
    void addDroppedFiles(const QStringList& paths);

    // The full-screen picture views hide the pointer after a while without movement.
    void startMouseHideTimer(int milliseconds);

    // Plays the sound of the picture at path; the empty path stops every sound and the video.
    void playAudio(const QString& path) { pictureSound_.playAudio(path); }
    bool isSoundPlaying() const { return pictureSound_.isSoundPlaying(); }
    PictureSound& pictureSound() { return pictureSound_; }

    PictureList& searchResults() { return searchResults_; }
    PictureList& keptList() { return keptList_; }
    PictureList& markedList() { return markedList_; }
    PictureList& actionList() { return actionList_; }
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
    void updateCommands();
    bool runMouseCommand(Qt::MouseButton button);
    void updateBackground();
    void layOut();
    void updateTitle();
    void updateTabBar(quint64 value);
    ContentScreen* screenFor(quint64 value);
    QRect defaultArea() const;

    // The input that reaches the window before its widgets and commands.
    void pointerMoved(const QMouseEvent& move);
    bool addressBoxTakesKey(QObject* receiver, QKeyEvent& key) const;
    bool offerKeyToScreen(QKeyEvent& key);
    bool screenTakesKeys() const;
    bool pressedWhileNavigating(const QKeyEvent& key) const;
    bool offerWheelToScreen(QWheelEvent& wheel);
    void hidePointer();
    void showPointer();

    void openFirstList();
    void rememberSelectionViewSizes();
    void storeSettings();
    // The personal list files, in the order they are read and written.
    std::array<std::pair<QString, PictureList*>, 3> personalLists();
    void readPersonalLists();
    void writePersonalLists();

    // The command effects.
    void togglePictureOnly();
    void togglePictureData();
    void displayInFullScreen();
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
    void enter();
    // The button Enter presses for the control with the focus; null when there is none.
    QPushButton* defaultButtonFor(QWidget* focus);
    // The markers change the marked list; the views are drawn again only when it changed.
    void changeMarkers(bool (*change)(PictureList&, const PathArray&), bool onSelection);
    void markedListChanged();
    void showCommandMenu(const QList<int>& numbers, const QPoint& at);
    void showTileMenu(int index, const QPoint& at);
    void selectAllInView();
    // A view chose a picture of the current list; the others follow.
    void choosePicture(int index);
    void showCurrentPicture();
    // What the views show while the current list holds no picture, and how it is aligned.
    std::pair<QString, Qt::Alignment> emptyListMessage() const;
    void showEmptyListMessage();
    // The screens that show the current list, as the window reaches them.
    struct ListScreen {
        std::function<void(const QString&, Qt::Alignment)> showEmptyListMessage;
        std::function<void(int)> showPicture;
    };
    template <typename Screen>
    void addListScreen(Screen* screen, std::function<void(int)> showPicture);
    void toggleCommentPanel();
    // Gives the selection view at least the width the panel needs.
    void widenSelectionViewFor(const QWidget& panel);
    // The comment panel hears of a changed selection.
    void followSelection();

    // The folder tree and the address box.
    void chooseFolder(const QString& folder, bool includeSubfolders);
    void chooseList(ListKind kind);
    void afterTreeChoice();
    void goToAddress(const QString& folder);
    void followFolderRename(const QString& oldPath, const QString& newPath);
    // The lists the tree shows as nodes of their own; null for other kinds.
    PictureList* specialList(ListKind kind);
    void updateListNodes();

    SettingsStore& settings_;
    PictureReader& reader_;
    const PictureExtensions& extensions_;
    const FormatRegistry& formats_;
    StartRequests requests_;

    PictureList folderList_{ListKind::Folder};
    PictureList searchResults_{ListKind::SearchResult};
    PictureList keptList_{ListKind::NoFolder};
    PictureList dragAndDropList_{ListKind::DragAndDrop};
    PictureList markedList_{ListKind::Marked};
    PictureList actionList_{ListKind::Marked};
    PictureList* currentList_ = &folderList_;
    QString currentFolder_;
    bool folderIncludesSubfolders_ = false;

    // The broadcaster works on one current list: each new current list gets a new one.
    std::unique_ptr<PictureBroadcaster> broadcaster_;
    TaskList tasks_;
    DisplayState state_;

    QWidget* toolbarStrip_ = nullptr;
    QSplitter* columns_ = nullptr;
    QSplitter* selectionView_ = nullptr;
    FolderTreeView* folderTree_ = nullptr;
    AddressBox* addressBox_ = nullptr;
    QStackedWidget* lowerSelectionView_ = nullptr;
    TaskPane* taskPane_ = nullptr;
    QWidget* taskPanel_ = nullptr;
    QPointer<CommentPanel> commentPanel_;
    QStringList shownSelection_;
    QString shownSelectionStamp_;
    // The status line's text of the selection (how many, or the one picture's sizes).
    QLabel* selectionLine_ = nullptr;
    QVBoxLayout* contentColumn_ = nullptr;
    ScreenTabBar* tabBar_ = nullptr;
    QStackedWidget* contentArea_ = nullptr;
    std::map<quint64, ContentScreen*> screens_;
    std::map<quint64, ScreenMaker> screenMakers_;
    std::vector<ListScreen> listScreens_;
    QPointer<OverviewPage> overviewPage_;
    QPointer<DetailView> detailView_;
    QPointer<SideBySideView> sideBySideView_;
    ContentScreen* currentScreen_ = nullptr;
    std::map<int, QAction*> commands_;
    std::map<int, std::function<void()>> effects_;
    WindowPrompts prompts_{this};
    PictureDataSaving pictureData_{formats_, prompts_, saveFileDialog(this)};
    SelectedPictureFacts selectedPictureFacts_;

    QTimer commandRefreshTimer_;
    QTimer mouseHideTimer_;
    bool pointerHidden_ = false;
    // The screen took the key before the commands; its key press goes no further.
    bool keyTakenByScreen_ = false;
    // Keys pressed until then (in event time) waited while the screen navigated: they are
    // dropped, so that a held key does not queue up pictures.
    std::optional<quint64> navigatedUntil_;

    std::unique_ptr<SoundOutput> soundOutput_;
    PictureSound pictureSound_;
    std::unique_ptr<PictureShowCommands> showCommands_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<TransformCommands> transformCommands_;
    std::unique_ptr<OutputCommands> outputCommands_;
};

} // namespace glimmora
