/*
 * Assembles the program's main window and routes commands, input and list changes between its
 * parts. The constructor builds in a fixed order: the lists and the broadcaster, the show
 * commands, the commands, the widgets and screen makers, then each command group adds its effects.
 * Two timers keep things current. One writes the settings every two seconds while the window is
 * visible. The other polls every quarter second for marked-list changes, list-node counts, command
 * states, the selection text and the current picture's details. state_ holds the screen and layout
 * values that setScreen, layOut and the display modes read and write. An application-wide event
 * filter sees mouse, wheel and key events before the widgets do.
 */
#include "MainWindow.h"

#include "ContentArea.h"
#include "ListScreens.h"
#include "ScreenValues.h"
#include "SelectionView.h"

#include "app/commands/FunctionPluginCommands.h"
#include "app/commands/ProgramMenu.h"
#include "app/commands/ToolbarStrip.h"
#include "app/commands/WindowCommands.h"
#include "app/comments/CommentCommands.h"
#include "app/files/FileCommands.h"
#include "app/output/OutputCommands.h"
#include "app/properties/PropertiesCommands.h"
#include "app/settings/ColourProfilesPage.h"
#include "app/settings/DeadPixelsPage.h"
#include "app/settings/FormatsPage.h"
#include "app/settings/GammaPage.h"
#include "app/settings/GammaTestPatternWindow.h"
#include "app/settings/GeneralSettingsPage.h"
#include "app/show/PictureShowCommands.h"
#include "app/sound/MediaSoundOutput.h"
#include "app/taskpane/TaskPane.h"
#include "app/transform/TransformCommands.h"

#include "views/AddressBox.h"
#include "views/EmptyListMessage.h"
#include "views/FolderTreeView.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/MarkedList.h"
#include "catalogue/PictureFormat.h"
#include "catalogue/PictureInformation.h"
#include "catalogue/PictureReader.h"
#include "catalogue/SelectionText.h"
#include "catalogue/TaskMessageRouting.h"
#include "core/FileFailure.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/caches/LivePictures.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace glimmora {
namespace {

// Keys into the settings store, shared by the reads at start, storeSettings and settingStored.
const QString startSectionsKey = QStringLiteral("StartSections");
const QString lastUsedFolderKey = QStringLiteral("LastUsedFolder");
const QString lastPictureIndexKey = QStringLiteral("LastPictureIndex");
const QString picturesWithAudioKey = QStringLiteral("PicturesWithAudio");
const QString userSelectKey = QStringLiteral("UserSelect");
const QString optionsSelectionKey = QStringLiteral("OptionsSelection");
const QString folderAnnotationsKey = QStringLiteral("ShellTreeJpegInfo");
const QString hiddenFoldersKey = QStringLiteral("ShowHiddenFolders");

// Interval of the poll that follows changes the views do not report.
constexpr int commandRefreshMilliseconds = 250;
// While the window is visible, the settings are written at this interval.
constexpr int settingsSyncMilliseconds = 2000;

// The user's pictures folder, or the documents folder when there is none, or the home folder
// when neither exists.
QString picturesFolder()
{
    // Example: when the pictures location is empty or not a directory, the documents folder is
    // tried; when that fails too, the home path is returned.
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

// The text of one selected picture names its sizes, which change with the file (a rotation):
// its change time and size tell when to read them again.
QString fileStamp(const QStringList& selected)
{
    // Zero selected pictures, or more than one, give an empty stamp, so only a one-picture
    // selection is read again when its file changes.
    if (selected.size() != 1)
        return {};
    const QFileInfo file(selected.constFirst());
    // The metadata change time with milliseconds, then the byte size: a rotation that keeps the
    // size still changes the time.
    return file.metadataChangeTime().toString(Qt::ISODateWithMs) + u' ' + QString::number(file.size());
}

} // namespace

// The callbacks given to displayModes_ and screenInput_ use showCommands_, which the body creates,
// so they must not run during construction; pictureSound_ is built on *soundOutput_.
MainWindow::MainWindow(SettingsStore& settings, PictureReader& reader, const PictureExtensions& extensions,
                       const FormatRegistry& formats, StartRequests requests, QWidget* parent)
    : QMainWindow(parent), settings_(settings), reader_(reader), extensions_(extensions),
      formats_(formats), requests_(std::move(requests)), lists_(reader, requests_.commandLineList),
      displayModes_(*this, state_, settings_, [this] { layOut(); },
                    [this] { return showCommands_->handlePictureOnlyKey(); }),
      selectedPictureFacts_(formats),
      screenInput_([this] { return pictureScreen(); },
                   [this](const QKeyEvent& key) {
                       // Pause is the show's own key: pausing first would make it continue at once.
                       if (key.key() != Qt::Key_Pause)
                           showCommands_->pauseForKey();
                   }),
      soundOutput_(std::make_unique<MediaSoundOutput>([this](const QString& message) { prompts_.warn(message); })),
      pictureSound_(*soundOutput_, embeddedAudioOf(formats))
{
    setWindowTitle(QStringLiteral("Glimmora"));
    // Without a primary screen, the stored screen width is left unchanged.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        settings_.setScreenWidth(screen->geometry().width());
    state_ = DisplayState::read(settings_);
    pictureSound_.setPicturesWithAudio(settings_.getBool(picturesWithAudioKey, true));
    displayModes_.restorePlacement(settings_.getBinary(QStringLiteral("WindowPlacement")));

    // The personal lists, among them the marked list, are read before bindBroadcaster hands the
    // marked list to the broadcaster.
    lists_.readPersonalLists(settings_.personalFolder());
    bindBroadcaster();
    // Every failure report of a task becomes one warning naming the action.
    connect(&tasks_, &TaskList::picturesFailed, this, [this](const QString& action, const QList<FileFailure>& failures) {
        prompts_.warn(failuresText(action, failures));
    });
    // The enabling rules ask the show from the first command on.
    showCommands_ = std::make_unique<PictureShowCommands>(*this, settings_, formats_, reader_.comments(),
                                                          [this](int index) { choosePicture(index); });
    // ListScreens takes showCommands_, so the show commands must exist first; the empty-list
    // message is built on demand from the tree and the current list.
    listScreens_ = std::make_unique<ListScreens>(*this, settings_, formats_, reader_.comments(), *showCommands_,
                                                 [this] { return emptyListMessage(); });
    // Commands come before the widgets, since the toolbar, the program menu and the task pane look
    // up actions by number; the widgets come before the screen makers, which go into contentArea_.
    createCommands();
    createWidgets();
    createScreenMakers();
    showCommands_->addCommandEffects();
    // Transform commands take the show, so showCommands_ must already exist.
    transformCommands_ = std::make_unique<TransformCommands>(*this, settings_, formats_, showCommands_->show());
    transformCommands_->addCommandEffects();
    outputCommands_ = std::make_unique<OutputCommands>(*this, settings_, formats_,
                                                       [this](int index) { selectPicture(index); });
    outputCommands_->addCommandEffects();
    // The file commands connect to folderTree_, which createWidgets made.
    addFileCommands();
    commentCommands_ = std::make_unique<CommentCommands>(*this, reader_.comments(), formats_, settings_);
    commentCommands_->addCommandEffects();
    // The first evaluation of every command's enabled state.
    updateCommands();
    setAcceptDrops(true);
    // The views change their selection without telling the window: the buttons and the task
    // panel follow a moment later, and every key and menu evaluates the rules afresh anyway.
    // The window keeps its state (placement, screen, folder, picture) in its own members: they go
    // into the settings now and then, so that the settings file, written a moment after a
    // change, holds them even when the run ends without closing the window.
    settingsSyncTimer_.setInterval(settingsSyncMilliseconds);
    connect(&settingsSyncTimer_, &QTimer::timeout, this, [this] {
        // Settings are stored only while the window is visible.
        if (isVisible())
            storeSettings();
    });
    settingsSyncTimer_.start();
    commandRefreshTimer_.setInterval(commandRefreshMilliseconds);
    connect(&commandRefreshTimer_, &QTimer::timeout, this, [this] {
        // The marked list changes in many places (views, commands, renames, moves): looking
        // here finds every change within a moment.
        lists_.noticePersonalListChanges();
        // Pictures written into a list (a copy, a conversion) change the counts of its node.
        navigation_->updateListNodes();
        // A hidden or minimised window skips the command, selection and picture updates, but the
        // marked list and the list counts are still followed.
        if (isVisible() && !isMinimized()) {
            updateCommands();
            followSelection();
            followCurrentPicture();
        }
    });
    commandRefreshTimer_.start();
    // Filters the events of every object in the application; see eventFilter.
    qApp->installEventFilter(this);
}

// takeCentralWidget takes ownership of the widgets away from the main window, so the delete runs
// in the body, before members such as lists_ and tasks_ are destroyed.
MainWindow::~MainWindow()
{
    // The widgets go first: the task pane and the screens use the lists and the task list.
    delete takeCentralWidget();
}

void MainWindow::bindBroadcaster()
{
    // Only the routing connections have the task list as sender and receiver.
    QObject::disconnect(&tasks_, nullptr, &tasks_, nullptr);
    // Replacing the unique_ptr deletes the previous broadcaster; the new one is built on the
    // current list, which is why setCurrentList calls this again.
    broadcaster_ = std::make_unique<PictureBroadcaster>(lists_.current(), lists_.markedList(), extensions_);
    broadcaster_->setCacheEvents(&LivePictures::process());
    routeTaskMessages(tasks_, *broadcaster_);
}

void MainWindow::createWidgets()
{
    selectionLine_ = new QLabel(this);
    // A stretch of 1 lets the selection text take the spare width of the status bar.
    statusBar()->addWidget(selectionLine_, 1);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new ToolbarStrip(
        settings_, [this](int number) { return command(number); }, [this](int number) { return runCommand(number); },
        central);
    programMenu_ =
        createProgramMenu([this](int number) { return command(number); }, [this] { updateCommands(); }, strip);
    strip->addMenuButton(programMenu_, QStringLiteral("All commands"));
    addressBox_ = new AddressBox(settings_, strip);
    strip->addAddressBox(addressBox_);
    toolbarStrip_ = strip;
    toolbarStrip_->setObjectName(QStringLiteral("toolbarStrip"));
    toolbarStrip_->setAttribute(Qt::WA_StyledBackground);
    toolbarStrip_->setStyleSheet(QStringLiteral("#toolbarStrip { border-bottom: 1px solid palette(mid); }"));
    layout->addWidget(toolbarStrip_);

    columns_ = new QSplitter(Qt::Horizontal, central);
    columns_->setChildrenCollapsible(false);
    columns_->addWidget(createSelectionView());
    // The content area switches screens through setScreen and takes its title from the current
    // list and folder.
    contentArea_ = new ContentArea([this](quint64 chosen) { setScreen(chosen); },
                                   [this] { return lists_.current().title(lists_.folder()); }, columns_);
    columns_->addWidget(contentArea_);
    // A wider window widens the content area; the selection view keeps its width.
    columns_->setStretchFactor(0, 0);
    columns_->setStretchFactor(1, 1);
    // Both splitters report drags to the same handler, which keeps the widths and the split in
    // state_.
    connect(columns_, &QSplitter::splitterMoved, this, &MainWindow::rememberSelectionViewSizes);
    layout->addWidget(columns_, 1);
    setCentralWidget(central);
    // Made last, because it connects to the tree and the address box made above.
    navigation_ = std::make_unique<FolderNavigation>(*this, lists_, *folderTree_, *addressBox_);
}

QWidget* MainWindow::createSelectionView()
{
    folderTree_ = new FolderTreeView(settings_, extensions_, prompts_);
    connect(folderTree_, &FolderTreeView::propertiesRequested, this,
            [this](const QString& folder) { showFolderProperties(folder, extensions_, prompts_, this); });
    // Start sections are stored as a ";"-separated list; the task pane can both look up a command
    // and ask whether it has an effect.
    taskPane_ = new TaskPane(tasks_, settings_.getList(startSectionsKey, QLatin1Char(';'), true),
                             {[this](int number) { return command(number); },
                              [this](int number) { return commands_->hasEffect(number); }});
    selectionView_ = new SelectionView(folderTree_, taskPane_);
    connect(selectionView_, &QSplitter::splitterMoved, this, &MainWindow::rememberSelectionViewSizes);
    return selectionView_;
}

void MainWindow::createCommands()
{
    // Commands run through runCommand, so each run refreshes the buttons, and their enabling rules
    // read commandState.
    commands_ = std::make_unique<WindowCommands>(
        *this, [this](int number) { runCommand(number); }, [this] { return commandState(); });
    addEffect(Command::StandardView, &MainWindow::showStandardView);
    addEffect(Command::OverviewPage, &MainWindow::showOverviewPage);
    addEffect(Command::DetailView, &MainWindow::showDetailView);
    addEffect(Command::SideBySideView, &MainWindow::showSideBySideView);
    addEffect(Command::PictureData, &MainWindow::togglePictureData);
    addEffect(Command::Minimize, &MainWindow::showMinimized);
    addEffect(Command::Escape, &MainWindow::escape);
    addEffect(Command::Enter, &MainWindow::enter);
    addEffect(Command::InformationPage, &MainWindow::toggleInformationPage);
    addEffect(Command::SettingsPage, &MainWindow::toggleSettingsPage);
    addEffect(Command::SwitchFocus, &MainWindow::switchFocus);
    addEffect(Command::Refresh, &MainWindow::refresh);
    addEffect(Command::PictureInformationOverlay, &MainWindow::nextExifInfoInPicture);
    addEffect(Command::SplitPanorama, &MainWindow::splitPanorama);
    addEffect(Command::GammaTest, &MainWindow::showGammaTestPattern);
    addEffect(Command::Exit, &MainWindow::exit);
    commands_->setEffect(Command::PictureOnly, [this] { displayModes_.togglePictureOnly(); });
    commands_->setEffect(Command::DisplayInFullScreen, [this] { displayModes_.displayInFullScreen(); });
    commands_->setEffect(Command::BackToNormalView, [this] { displayModes_.backToNormalView(); });
    commands_->setEffect(Command::ShowFolderView, [this] { displayModes_.showFolderView(); });
    commands_->setEffect(Command::FullScreenWindow, [this] { displayModes_.enterFullScreenWindow(); });
    commands_->setEffect(Command::NormalWindow, [this] { displayModes_.leaveFullScreenWindow(); });
    commands_->setEffect(Command::SelectAll, [this] { listScreens_->selectAll(currentScreen_); });
    commands_->setEffect(Command::HoldPicture, [this] { listScreens_->holdPicture(); });
    commands_->setEffect(Command::Properties,
                         [this] { showPictureProperties(lists_.current().selectedInListOrder(), formats_, this); });
    // The second argument picks the set the change applies to: SetMarker and its like work on the
    // selection, MarkAll and UnmarkAll on every entry of the list.
    commands_->setEffect(Command::SetMarker, [this] { changeMarkers(setMarker, true); });
    commands_->setEffect(Command::ResetMarker, [this] { changeMarkers(resetMarker, true); });
    commands_->setEffect(Command::ReverseMarker, [this] { changeMarkers(reverseMarker, true); });
    commands_->setEffect(Command::MarkAll, [this] { changeMarkers(markAll, false); });
    commands_->setEffect(Command::UnmarkAll, [this] { changeMarkers(unmarkAll, false); });
    commands_->setEffect(Command::ResetMarkedList, [this] {
        // Screens are redrawn only when the reset reports a change.
        if (resetMarkedList(lists_.markedList()))
            markedListChanged();
    });
}

void MainWindow::addFileCommands()
{
    // The current list and the broadcaster are passed as functions because setCurrentList replaces
    // both.
    fileCommands_ = std::make_unique<FileCommands>(
        FileCommandContext{[this]() -> PictureList& { return lists_.current(); },
                           [this]() -> PictureBroadcaster& { return *broadcaster_; }, lists_.markedList(), lists_.actionList(),
                           reader_.comments(), settings_, prompts_},
        FileCommandDialogs::standard(this, settings_, formats_),
        FileCommandHooks{[this] { displayModes_.showFolderView(); }, [this] { refresh(); },
                         [this](const QString& folder) { folderTree_->folderModel().refreshAnnotation(folder); }});
    commands_->setEffect(Command::Delete, [this] {
        // Whether Control is held is read when the command runs and passed to deleteSelection.
        fileCommands_->deleteSelection(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    });
    const std::array directTargets{Command::DirectCopyMove1, Command::DirectCopyMove2, Command::DirectCopyMove3,
                                   Command::DirectCopyMove4};
    // Number 1 maps to DirectCopyMove1 at index 0; DirectTarget::count may not exceed the four
    // commands in the array.
    for (int number = 1; number <= DirectTarget::count; ++number)
        commands_->setEffect(directTargets[size_t(number - 1)],
                             [this, number] { fileCommands_->directTarget(number); });
    connect(folderTree_, &FolderTreeView::picturesDropped, this,
            [this](const QString& folder, const QStringList& pictures, const QPoint& at) {
                fileCommands_->dropOnFolder(folder, pictures, at);
            });
}

void MainWindow::addEffect(int number, void (MainWindow::*effect)())
{
    // Calls the member function through its pointer on this window.
    commands_->setEffect(number, [this, effect] { (this->*effect)(); });
}

void MainWindow::setCommandEffect(int number, std::function<void()> effect)
{
    commands_->setEffect(number, std::move(effect));
    // States are evaluated again, since the command now has an effect.
    updateCommands();
}

bool MainWindow::runCommand(int number)
{
    // A command that did not run leaves the buttons as they are.
    if (!commands_->run(number))
        return false;
    // The buttons show at once what the command changed.
    updateCommands();
    return true;
}

CommandState MainWindow::commandState()
{
    CommandState facts;
    facts.screen = state_.screen();
    facts.advanced = state_.expertMode();
    facts.panelShown = state_.taskPanel() != 0;
    const PathArray& selection = lists_.current().selection();
    facts.selected = selection.count();
    facts.listed = lists_.current().count();
    facts.anyWritable = anySelectedWritable(formats_, selection);
    // The facts of one picture are read only when exactly one picture is selected.
    if (facts.selected == 1)
        facts.selectedPicture = selectedPictureFacts_.of(selection.get(0));
    facts.pictureOnly = state_.pictureOnly();
    facts.showOrMediaRunning = pictureSound_.isSoundPlaying() || showCommands_->show().isRunning();
    facts.standardViewZoomedOrCropping = showCommands_->isZoomed();
    facts.userSelect = settings_.getBool(userSelectKey, true);
    facts.currentListIsMarked = lists_.current().kind() == ListKind::Marked;
    facts.markedListSize = lists_.markedList().count();
    // Example: a list of 500 entries, 3 of which are among 20 marked paths, gives listedMarked 3,
    // with one hash lookup per entry.
    if (facts.markedListSize > 0) {
        const QStringList& marked = lists_.markedList().entries().paths();
        const QSet<QString> markedSet(marked.cbegin(), marked.cend());
        const QStringList& listed = lists_.current().entries().paths();
        facts.listedMarked = int(std::count_if(listed.cbegin(), listed.cend(),
                                               [&markedSet](const QString& path) { return markedSet.contains(path); }));
    }
    return facts;
}

void MainWindow::updateCommands()
{
    // Before createCommands has run, there is nothing to update.
    if (!commands_)
        return;
    commands_->update();
    // Hold is a checkable command whose check follows the side-by-side view.
    command(Command::HoldPicture)->setChecked(listScreens_->isHoldChecked());
    // Plugin commands exist only after setFunctionPlugins.
    if (functionCommands_)
        functionCommands_->update(commandState());
    if (taskPane_)
        taskPane_->updateLinks();
}

void MainWindow::setFunctionPlugins(const QList<FunctionPlugin>& functions)
{
    // Replaces any earlier plugin commands; the program menu and the task pane get the new
    // actions.
    functionCommands_ = std::make_unique<FunctionPluginCommands>(*this, formats_, functions);
    addFunctionPluginMenu(*programMenu_, functionCommands_->actions());
    taskPane_->setFunctionLinks(functionCommands_->actions());
    updateCommands();
}

bool MainWindow::runMouseCommand(Qt::MouseButton button)
{
    // The first command in the table bound to the pressed button runs; the states are refreshed
    // first, so its rule sees the current selection.
    for (const CommandInfo& info : commandTable()) {
        if (info.mouseButtons & button) {
            updateCommands();
            // Returns the command's result, so a press whose command does not run goes on to the
            // widget.
            return runCommand(info.id);
        }
    }
    return false;
}

// Null until createCommands has made the command set.
QAction* MainWindow::command(int number) const { return commands_ ? commands_->action(number) : nullptr; }

QWidget& MainWindow::selectionView() { return *selectionView_; }

void MainWindow::open()
{
    // The first list is opened before a screen is set, so the screen made shows it.
    openFirstList();
    setScreen(state_.initialScreen(), false);
    if (state_.fullScreenWindow())
        setWindowState(windowState() | Qt::WindowFullScreen);
    // Whether the selection view hides at opening depends on whether the opened list is empty.
    if (state_.hidesSelectionViewAtOpening(lists_.current().count() == 0))
        state_.setSelectionViewShown(false);
    applyDisplayModes();
    // -a on the command line.
    if (state_.startsWithAutoShow())
        runCommand(Command::StartShow);
    selectionView_->setFocus();
}

void MainWindow::openFirstList()
{
    PictureList& commandLine = requests_.commandLineList;
    // A single picture from the command line opens its folder without subfolders and, when found
    // there, becomes current and the only selection: "/p/a/img.jpg" opens "/p/a".
    if (commandLine.count() == 1) {
        const QString picture = commandLine.entries().get(0);
        openFolder(QFileInfo(picture).absolutePath(), false, 0);
        const int index = lists_.folderList().entries().find(picture);
        if (index >= 0) {
            lists_.folderList().entries().setCurrentIndex(index);
            lists_.folderList().selectOnly(picture);
        }
    } else if (commandLine.count() > 1) {
        // Several pictures are shown as the command-line list itself.
        setCurrentList(commandLine);
    } else if (!requests_.startFolder.isEmpty()) {
        openFolder(requests_.startFolder, requests_.includeSubfolders, 0);
    } else {
        const QString lastUsed = settings_.getText(lastUsedFolderKey);
        // A last used folder that no longer exists falls back to the pictures folder at index 0.
        if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
            openFolder(lastUsed, false, settings_.getInt(lastPictureIndexKey, 0, SettingsStore::Validate::Yes));
        else
            openFolder(picturesFolder(), false, 0);
    }
}

bool MainWindow::opensWithSplash() const
{
    // There is no splash for an auto show, for a single command-line picture, or in picture-only
    // mode.
    return !state_.startsWithAutoShow() && requests_.commandLineList.count() != 1 && !state_.pictureOnly();
}

QRect MainWindow::openingArea() const
{
    const QScreen* shownOn = screen();
    // A full-screen window covers the screen's whole geometry and a maximised one its available
    // area; otherwise, or without a screen, the window's own geometry is used.
    if (state_.fullScreenWindow() && shownOn)
        return shownOn->geometry();
    if (isMaximized() && shownOn)
        return shownOn->availableGeometry();
    return geometry();
}

void MainWindow::setScreen(quint64 value, bool refresh)
{
    // The display state decides whether the value changes the screen and whether the old screen
    // object stays in use.
    const ScreenChange change = state_.setScreen(value);
    if (!change.changed)
        return;
    // A running show stops on every change of screen.
    showCommands_->stopShow();
    // The old screen is deactivated only when another screen object will be shown.
    if (currentScreen_ && !change.keepsScreenObject)
        currentScreen_->deactivate();
    currentScreen_ = contentArea_->show(change.to);
    currentScreen_->activate(change.to);
    // F9 comes back to the settings page shown last.
    if (change.to & ScreenValue::SettingsPages)
        settings_.setBits(optionsSelectionKey, change.to, ScreenValue::Settings);
    // With refresh false the layout is skipped, as open does.
    if (refresh)
        layOut();
    updateCommands();
}

void MainWindow::createScreenMakers()
{
    // The list screens' makers come first, then the settings pages.
    listScreens_->addScreenMakers();
    setScreenMaker(ScreenValue::Settings, [this] {
        auto* page = new GeneralSettingsPage(settings_, prompts_);
        connect(page, &GeneralSettingsPage::settingStored, this, &MainWindow::settingStored);
        return page;
    });
    // The pages below change how pictures decode or look: the caches drop what they hold.
    const auto refreshViews = [this] { broadcaster_->refreshAll(true); };
    setScreenMaker(ScreenValue::DeadPixels, [this, refreshViews] {
        return new DeadPixelsPage(
            settings_, prompts_, formats_, [this] { return lists_.current().selection().paths(); }, refreshViews);
    });
    setScreenMaker(ScreenValue::Gamma, [this, refreshViews] {
        return new GammaPage(settings_, refreshViews, [this] { showGammaTestPattern(); });
    });
    setScreenMaker(ScreenValue::ColorProfiles, [this, refreshViews] {
        return new ColourProfilesPage(settings_, prompts_, refreshViews, ColourProfilesPage::profileFileDialog(this));
    });
    setScreenMaker(ScreenValue::PictureFormats, [this, refreshViews] {
        return new FormatsPage(formats_, settings_, prompts_, refreshViews);
    });
}

void MainWindow::showGammaTestPattern()
{
    // The window is made on first use; WA_DeleteOnClose deletes it when it is closed, and its
    // callback brings back the gamma page.
    if (!gammaTestPattern_) {
        gammaTestPattern_ = new GammaTestPatternWindow([this] { setScreen(ScreenValue::Gamma); }, this);
        gammaTestPattern_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // An existing pattern window is shown, raised and activated, which brings it to the front.
    gammaTestPattern_->show();
    gammaTestPattern_->raise();
    gammaTestPattern_->activateWindow();
}

void MainWindow::settingStored(const QString& key)
{
    // Only these keys need work here; every key also goes to the display modes and to the command
    // states.
    if (key == picturesWithAudioKey)
        pictureSound_.setPicturesWithAudio(settings_.getBool(picturesWithAudioKey, true));
    else if (key == folderAnnotationsKey)
        folderTree_->setFolderAnnotations(settings_.getBool(folderAnnotationsKey, true));
    else if (key == hiddenFoldersKey)
        folderTree_->setHiddenFoldersShown(settings_.getBool(hiddenFoldersKey, false));
    displayModes_.settingStored(key);
    updateCommands();
}

void MainWindow::setScreenMaker(quint64 key, ScreenMaker maker) { contentArea_->setScreenMaker(key, std::move(maker)); }

void MainWindow::layOut()
{
    const int toolbarHeight = state_.toolbarHeight();
    // A toolbar height of zero hides the toolbar and the status bar together.
    toolbarStrip_->setVisible(toolbarHeight > 0);
    statusBar()->setVisible(toolbarHeight > 0);

    const int width = state_.selectionViewWidth();
    selectionView_->setVisible(width > 0);
    if (width > 0) {
        // Example: a 1200-pixel splitter with a 6-pixel handle and a width of 300 gives sizes 300
        // and 894; std::max keeps the content area at least 1 pixel wide.
        const int total = columns_->width() - columns_->handleWidth();
        columns_->setSizes({width, std::max(total - width, 1)});
        selectionView_->setSplit(state_.selectionViewSplit());
    }
    if (currentScreen_)
        currentScreen_->setFillsWindow(state_.pictureOnly());
}

void MainWindow::rememberSelectionViewSizes()
{
    // A hidden widget reports size 0 in a QSplitter, which would overwrite the width kept for it.
    if (!selectionView_->isVisible())
        return;
    state_.setSelectionViewWidth(columns_->sizes().constFirst());
    // A negative split means there is none to report, and the stored split stays.
    if (const int split = selectionView_->split(); split >= 0)
        state_.setSelectionViewSplit(split);
}

void MainWindow::showSelectionView(bool shown)
{
    state_.setSelectionViewShown(shown);
    layOut();
}

void MainWindow::escape()
{
    // A widget holding the mouse grab is released first, so the pointer is not stuck with it.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The toolbar's drop-downs, the standard view's zoom and the information overlays come with
    // the toolbar and the picture screens.
    switch (state_.escapeStep(EscapeFacts{})) {
    // Each Escape press does one step, chosen by the display state.
    case EscapeStep::CloseTaskPanel:
        closeTaskPanel();
        break;
    case EscapeStep::ReturnToListStyle:
        setScreen(state_.lastListStyle());
        break;
    case EscapeStep::LeavePictureOnly:
        displayModes_.backToNormalView();
        break;
    case EscapeStep::LeaveFullScreenWindow:
        displayModes_.leaveFullScreenWindow();
        break;
    case EscapeStep::CloseScreen:
        // A screen can refuse to close, and then it stays.
        if (currentScreen_->requestClose())
            setScreen(state_.lastPictureScreen());
        break;
    case EscapeStep::CloseToolbarDropDown:
    case EscapeStep::LeaveZoom:
    case EscapeStep::HideOverlays:
    case EscapeStep::Nothing:
        break;
    }
}

void MainWindow::showTaskPanel(int number, QWidget* panel)
{
    // Asking for the panel already shown closes it instead, which makes the call a toggle.
    const bool alreadyShown = state_.taskPanel() == number;
    closeTaskPanel();
    if (alreadyShown) {
        // In both branches the function takes ownership of panel: it is either deleted here or
        // handed to the selection view.
        delete panel;
        return;
    }
    selectionView_->showPanel(panel);
    state_.setTaskPanel(number);
    widenSelectionViewFor(*panel);
}

void MainWindow::widenSelectionViewFor(const QWidget& panel)
{
    // The splitter keeps the width the user gave the selection view even when a panel needs
    // more, which would cut its fields short.
    QList<int> widths = columns_->sizes();
    // Example: sizes 250 and 950 with a panel needing 320 give a missing width of 70, so the sizes
    // become 320 and 880.
    const int missing = panel.minimumSizeHint().width() - widths.constFirst();
    if (missing <= 0 || widths.size() < 2)
        return;
    widths.first() += missing;
    // std::max keeps the content width from going below zero.
    widths.last() = std::max(0, widths.last() - missing);
    columns_->setSizes(widths);
}

void MainWindow::closeTaskPanel()
{
    // The panel number is cleared only when a panel was actually closed.
    if (selectionView_->closePanel())
        state_.setTaskPanel(0);
}

void MainWindow::togglePictureData()
{
    // The information overlays it clears come with the picture screens that show them.
    setScreen(state_.screen() == ScreenValue::PictureData ? ScreenValue::StandardView : ScreenValue::PictureData);
}

void MainWindow::toggleInformationPage()
{
    closeTaskPanel();
    // From the information page this goes back to the last picture screen.
    setScreen(state_.screen() == ScreenValue::Information ? state_.lastPictureScreen() : ScreenValue::Information);
}

void MainWindow::toggleSettingsPage()
{
    if (state_.screen() & ScreenValue::SettingsPages) {
        // A settings page that agrees to close returns to the last picture screen; otherwise the
        // settings page shown last opens, or the general page.
        if (currentScreen_->requestClose())
            setScreen(state_.lastPictureScreen());
        return;
    }
    setScreen(settings_.getBits(optionsSelectionKey, ScreenValue::Settings));
}

void MainWindow::switchFocus()
{
    // Focus moves to the content stack only from inside the selection view and while the stack is
    // visible; otherwise it moves to the selection view when that is visible.
    if (selectionView_->isAncestorOf(focusWidget()) && contentArea_->stack().isVisible())
        contentArea_->stack().setFocus();
    else if (selectionView_->isVisible())
        selectionView_->setFocus();
}

void MainWindow::exit() { close(); }

void MainWindow::showStandardView() { setScreen(ScreenValue::StandardView); }
void MainWindow::showOverviewPage() { setScreen(ScreenValue::OverviewPage); }
void MainWindow::showDetailView() { setScreen(ScreenValue::DetailView); }
void MainWindow::showSideBySideView() { setScreen(ScreenValue::SideBySideView); }

void MainWindow::refresh()
{
    // Caches are refreshed first, then the tree; the folder list is read again and shown even when
    // nothing changed.
    broadcaster_->refreshAll(true);
    folderTree_->rereadAll();
    if (lists_.folderListIsCurrent())
        navigation_->rereadFolderList();
}

void MainWindow::nextExifInfoInPicture()
{
    state_.nextExifInfoInPicture();
    showCommands_->informationModeChanged();
    if (currentScreen_)
        currentScreen_->update();
}

void MainWindow::splitPanorama()
{
    // The first selected picture's header gives its size; a picture that cannot be read, or has no
    // size, does nothing.
    const QString picture = lists_.current().selection().get(0);
    const std::unique_ptr<PictureFormat> format = formats_.createFor(picture);
    if (!format || !format->readHeader(picture))
        return;
    const PictureGeometry& size = format->geometry();
    if (size.width <= 0 || size.height <= 0)
        return;
    // Integer division: a width of 3000 and a height of 1000 give 0, so the split screen opens; a
    // width of 1000 and a height of 2500 give 2, so a string-table message is shown instead.
    if (size.height / size.width < 2)
        setScreen(ScreenValue::PanoramaSplit);
    else
        prompts_.ask({text(32985), PromptIcon::Information, PromptButtons::Ok});
}

void MainWindow::enter()
{
    const quint64 screen = state_.screen();
    // On the overview page or the detail view Enter opens the standard view; elsewhere it presses
    // the default button near the focus.
    if (screen == ScreenValue::OverviewPage || screen == ScreenValue::DetailView) {
        setScreen(ScreenValue::StandardView);
        return;
    }
    if (QPushButton* button = defaultButtonFor(focusWidget()))
        button->click();
}

QPushButton* MainWindow::defaultButtonFor(QWidget* focus)
{
    // A focused button counts only while it is enabled.
    if (auto* button = qobject_cast<QPushButton*>(focus))
        return button->isEnabled() ? button : nullptr;
    // An edit box: the default button of the panel or page around it.
    for (QWidget* around = focus; around && around != this; around = around->parentWidget()) {
        // Walks up from the focus towards the window, looking at the direct children of each
        // parent, so the nearest enabled default button wins.
        for (QPushButton* button : around->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->isDefault() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

void MainWindow::followSelection()
{
    QStringList selected = lists_.current().selectedInListOrder();
    QString stamp = fileStamp(selected);
    // Nothing is redone while the selection, the one-picture stamp and a non-empty text all stay
    // the same; an empty text forces the first fill.
    if (selected == shownSelection_ && stamp == shownSelectionStamp_ && !selectionLine_->text().isEmpty())
        return;
    shownSelection_ = std::move(selected);
    shownSelectionStamp_ = std::move(stamp);
    // The pictures of the list that are selected: a folder read anew may leave paths of the
    // last one in the selection.
    selectionLine_->setText(selectionText(shownSelection_, formats_));
    emit selectionTextChanged(selectionLine_->text());
    // The comment commands follow the same list of selected paths.
    commentCommands_->followSelection(shownSelection_);
}

void MainWindow::followCurrentPicture()
{
    const PathArray& entries = lists_.current().entries();
    const int index = entries.currentIndex();
    // An index outside the entries gives no picture, and the task pane's details are cleared.
    QString current = index >= 0 && index < entries.count() ? entries.get(index) : QString();
    QString stamp = current.isEmpty() ? QString() : fileStamp({current});
    if (current == detailedPicture_ && stamp == detailedPictureStamp_)
        return;
    detailedPicture_ = std::move(current);
    detailedPictureStamp_ = std::move(stamp);
    taskPane_->showDetails(detailedPicture_.isEmpty() ? QString() : pictureInformationText(detailedPicture_, formats_));
}

bool MainWindow::makeCurrentAndOnlySelected(int index)
{
    PathArray& entries = lists_.current().entries();
    // An index outside the list returns false and changes nothing.
    if (index < 0 || index >= entries.count())
        return false;
    entries.setCurrentIndex(index);
    lists_.current().selectOnly(entries.get(index));
    return true;
}

void MainWindow::choosePicture(int index)
{
    if (makeCurrentAndOnlySelected(index))
        showCurrentPicture();
}

void MainWindow::selectPicture(int index)
{
    // Unlike choosePicture, this tells the screens about the new selection and updates the
    // selection text at once rather than on the next poll.
    if (!makeCurrentAndOnlySelected(index))
        return;
    listScreens_->showListSelection(index);
    updateCommands();
    followSelection();
    followCurrentPicture();
}

void MainWindow::showCurrentPicture()
{
    // The index is passed to every screen made so far.
    listScreens_->showPicture(lists_.current().entries().currentIndex());
    updateCommands();
    followCurrentPicture();
}

std::pair<QString, Qt::Alignment> MainWindow::emptyListMessage() const
{
    const bool noFolderList = lists_.current().kind() == ListKind::NoFolder;
    const bool treeHasFolder = !folderTree_->currentFolderPath().isEmpty();
    return {emptyListText(noFolderList, treeHasFolder, lists_.folder(), formats_.writableFormatNames()),
            emptyListAlignment(noFolderList)};
}

void MainWindow::markedListChanged()
{
    // The views draw the markers from the marked list: drawing them again is enough.
    contentArea_->redrawScreens();
    navigation_->updateListNodes();
    // The change is noticed at once rather than on the next poll.
    lists_.noticePersonalListChanges();
}

void MainWindow::changeMarkers(bool (*change)(PictureList&, const PathArray&), bool onSelection)
{
    // change reports whether the marked list changed, and only then is anything redrawn.
    if (change(lists_.markedList(), onSelection ? lists_.current().selection() : lists_.current().entries()))
        markedListChanged();
}

void MainWindow::setCurrentList(PictureList& list)
{
    // An empty list has nothing selected, whatever was selected in it before it was read anew; a
    // list shown with nothing selected has its current picture selected, as a folder read has, so
    // that the commands work on the picture the user sees.
    PathArray& entries = list.entries();
    if (entries.isEmpty()) {
        list.selection().clear();
    } else if (list.selection().isEmpty()) {
        // Example: a list of 10 entries with current index 12 and nothing selected moves to index
        // 9 and selects entry 9; an index of -1 becomes 0.
        entries.setCurrentIndex(std::clamp(entries.currentIndex(), 0, entries.count() - 1));
        list.selectOnly(entries.get(entries.currentIndex()));
    }
    // The list becomes current before bindBroadcaster, which builds the broadcaster on
    // lists_.current().
    lists_.setCurrent(list);
    bindBroadcaster();
    // Every view reloads from the new list before the counts, the message and the picture follow.
    broadcaster_->reloadAll();
    navigation_->updateListNodes();
    listScreens_->showEmptyListMessage();
    showCurrentPicture();
}

void MainWindow::startMouseHideTimer(int milliseconds) { pointerHiding_.start(milliseconds); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        // URLs that are not local files are skipped, and the paths are cleaned.
        if (url.isLocalFile())
            paths.append(QDir::cleanPath(url.toLocalFile()));
    }
    event->acceptProposedAction();
    navigation_->addDroppedFiles(paths);
}

// The window sees its input before its widgets and commands do: the pointer's events at its
// window-system window, which hands them on to the widget under the pointer; the keys at the
// widget with the focus, which they reach first, before they travel up to its parents.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse events are handled only at the window handle, so each one is seen once rather than
    // again at every widget it passes.
    const bool atWindow = watched == windowHandle();
    // Keys are handled where they arrive first: at the focus widget, or at the window when nothing
    // has focus.
    const bool atKeyReceiver = watched == (focusWidget() ? focusWidget() : this);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (atWindow)
            pointerMoved(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        // A press bound to a command is consumed when that command runs.
        if (atWindow && runMouseCommand(static_cast<QMouseEvent*>(event)->button()))
            return true;
        break;
    case QEvent::Wheel:
        if (atWindow && offerWheelToScreen(*static_cast<QWheelEvent*>(event)))
            return true;
        break;
    // Sent before the keys of the commands are looked up; accepting it keeps them from the key.
    case QEvent::ShortcutOverride:
        if (!atKeyReceiver)
            break;
        // Checks run in order: Return in edit boxes, then Delete off picture screens, then the
        // screen's own keys; the first one that takes the key ends the search.
        if (editBoxTakesReturn(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        if (deleteKeyStaysWithControl(*static_cast<QKeyEvent*>(event)))
            return true;
        if (screenInput_.offerKey(*static_cast<QKeyEvent*>(event)))
            return true;
        // The selection changes in the views, which do not tell the window: the rules are
        // evaluated again before the keys of the commands are looked up.
        updateCommands();
        break;
    case QEvent::KeyPress:
        if (atKeyReceiver && screenInput_.takeKeyPress())
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The Delete key deletes pictures only on the screens that show them; elsewhere (a settings page,
// the information page) it belongs to the focused control.
bool MainWindow::deleteKeyStaysWithControl(QKeyEvent& key) const
{
    // Delete with any modifier, or Delete on a picture screen, goes on to the Delete command.
    if (key.key() != Qt::Key_Delete || key.modifiers() != Qt::NoModifier || pictureScreen())
        return false;
    // Accepting the override lets the focused control get the key as a normal press instead of the
    // Delete command.
    key.accept();
    return true;
}

void MainWindow::pointerMoved(const QMouseEvent& move)
{
    pointerHiding_.show();
    const int x = mapFromGlobal(move.globalPosition().toPoint()).x();
    // Only the x position in window coordinates is used; the state says whether the selection view
    // should appear, hide, or stay as it is.
    const std::optional<bool> shown = state_.selectionViewForPointer(x, lists_.current().count() == 0);
    if (shown && *shown != state_.selectionViewShown())
        showSelectionView(*shown);
}

// Return is otherwise the key of the window's Enter command. The address box opens what was typed
// into it.
bool MainWindow::editBoxTakesReturn(QObject* receiver, QKeyEvent& key)
{
    const bool returnKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!returnKey || key.modifiers() != Qt::NoModifier || !widget)
        return false;
    // An edit box (also a table cell's) ends its edit with the key, unless a default button
    // around it is there for Enter to press.
    const bool editBox = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
    // Return is taken in the address box, or in an edit box with no default button around it. In a
    // page whose enabled default button sits near a line edit, Return is left to the Enter
    // command, which clicks that button.
    if (!addressBox_->isAncestorOf(widget) && !(editBox && !defaultButtonFor(widget)))
        return false;
    key.accept();
    return true;
}

bool MainWindow::offerWheelToScreen(QWheelEvent& wheel)
{
    // The folder tree and the lists of the selection view scroll themselves.
    const QWidget* under = childAt(mapFromGlobal(wheel.globalPosition().toPoint()));
    // Wheel events over the selection view are left to it.
    if (under && (under == selectionView_ || selectionView_->isAncestorOf(under)))
        return false;
    return screenInput_.offerWheel(wheel);
}

ContentScreen* MainWindow::pictureScreen() const
{
    // Null off the picture screens, so screen input and the Delete rule act only there.
    return currentScreen_ && isPictureScreen(state_.screen()) ? currentScreen_ : nullptr;
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The column sizes depend on the window's width, which is known here.
    layOut();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first layout needs the widths that are known once the window is shown.
    layOut();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The pointer is hidden only over the active window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pointerHiding_.show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The screen is deactivated and sound is given an empty request before the settings and the
    // personal lists are written and the base class handles the close.
    if (currentScreen_)
        currentScreen_->deactivate();
    playAudio({});
    storeSettings();
    lists_.writePersonalLists();
    QMainWindow::closeEvent(event);
}

void MainWindow::storeSettings()
{
    // The display state is stored together with the window's saved geometry.
    state_.store(settings_, saveGeometry());
    // The folder shown last opens at the next start at the picture chosen in it. A run that
    // showed no folder (only the pictures of the command line, say) keeps the one stored before.
    if (!lists_.folder().isEmpty()) {
        settings_.setInt(lastPictureIndexKey, lists_.folderList().entries().currentIndex(), 0,
                         SettingsStore::Validate::Yes);
        settings_.setText(lastUsedFolderKey, lists_.folder());
    }
    // Written with the same ";" separator that createSelectionView reads.
    settings_.setList(startSectionsKey, taskPane_->startSections(), QLatin1Char(';'), true);
    folderTree_->store(settings_);
    addressBox_->store(settings_);
}

} // namespace glimmora
