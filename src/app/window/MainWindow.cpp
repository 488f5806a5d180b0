#include "MainWindow.h"

#include "app/comments/CommentPanel.h"
#include "app/settings/FormatsPage.h"
#include "app/settings/GeneralSettingsPage.h"
#include "app/sound/MediaSoundOutput.h"
#include "app/output/OutputCommands.h"
#include "app/files/FileCommands.h"
#include "app/show/PictureShowCommands.h"
#include "PlaceholderScreen.h"
#include "ScreenTabBar.h"
#include "app/commands/ProgramMenu.h"
#include "app/properties/PropertiesCommands.h"
#include "ScreenValues.h"
#include "views/SettingColour.h"
#include "app/taskpane/TaskPane.h"
#include "app/commands/ToolbarStrip.h"
#include "app/transform/TransformCommands.h"

#include "views/AddressBox.h"
#include "views/DetailView.h"
#include "views/EmptyListMessage.h"
#include "views/OverviewPage.h"
#include "views/SideBySideView.h"
#include "views/StandardViewScreen.h"
#include "views/FolderTreeView.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/MarkedList.h"
#include "catalogue/PictureFormat.h"
#include "catalogue/PictureReader.h"
#include "catalogue/SelectionText.h"
#include "catalogue/TaskMessageRouting.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/caches/LivePictures.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace glimmora {
namespace {

const QString startSectionsKey = QStringLiteral("StartSections");
const QString lastUsedFolderKey = QStringLiteral("LastUsedFolder");
const QString lastPictureIndexKey = QStringLiteral("LastPictureIndex");
const QString picturesWithAudioKey = QStringLiteral("PicturesWithAudio");
const QString fullScreenBackgroundKey = QStringLiteral("BackgroundColorFullScreen");
const QString userSelectKey = QStringLiteral("UserSelect");
const QString optionsSelectionKey = QStringLiteral("OptionsSelection");
const QString folderAnnotationsKey = QStringLiteral("ShellTreeJpegInfo");

constexpr int commentPanelNumber = 6;

constexpr int commandRefreshMilliseconds = 250;

// The split of the selection view is kept in ten-thousandths of its height.
constexpr int splitScale = 10000;

// The user's pictures folder, or the documents folder when there is none.
QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Controls that use the keys themselves: the trees and lists, and the boxes that take text.
bool keepsKeys(const QWidget* focus)
{
    return qobject_cast<const QAbstractItemView*>(focus) || qobject_cast<const QLineEdit*>(focus) ||
           qobject_cast<const QAbstractSpinBox*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QPlainTextEdit*>(focus);
}

// The text of one selected picture names its sizes, which change with the file (a rotation):
// its change time and size tell when to read them again.
QString fileStamp(const QStringList& selected)
{
    if (selected.size() != 1)
        return {};
    const QFileInfo file(selected.constFirst());
    return file.metadataChangeTime().toString(Qt::ISODateWithMs) + u' ' + QString::number(file.size());
}

bool isModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

MainWindow::MainWindow(SettingsStore& settings, PictureReader& reader, const PictureExtensions& extensions,
                       const FormatRegistry& formats, StartRequests requests, QWidget* parent)
    : QMainWindow(parent), settings_(settings), reader_(reader), extensions_(extensions),
      formats_(formats), requests_(std::move(requests)), selectedPictureFacts_(formats),
      soundOutput_(std::make_unique<MediaSoundOutput>()), pictureSound_(*soundOutput_, embeddedAudioOf(formats))
{
    setWindowTitle(QStringLiteral("Glimmora"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        settings_.setScreenWidth(screen->geometry().width());
    state_ = DisplayState::read(settings_);
    pictureSound_.setPicturesWithAudio(settings_.getBool(picturesWithAudioKey, true));
    if (!restoreGeometry(settings_.getBinary(QStringLiteral("WindowPlacement"))))
        setGeometry(defaultArea());

    readPersonalLists();
    bindBroadcaster();
    // The enabling rules ask the show from the first command on.
    showCommands_ = std::make_unique<PictureShowCommands>(*this, settings_, formats_, reader_.comments(),
                                                          [this](int index) { choosePicture(index); });
    createCommands();
    createWidgets();
    createScreenMakers();
    showCommands_->addCommandEffects();
    transformCommands_ = std::make_unique<TransformCommands>(*this, settings_, formats_, showCommands_->show());
    transformCommands_->addCommandEffects();
    outputCommands_ = std::make_unique<OutputCommands>(*this, settings_, formats_,
                                                       [this](int index) { choosePicture(index); });
    outputCommands_->addCommandEffects();
    addFileCommands();
    updateCommands();
    setAcceptDrops(true);
    // The views change their selection without telling the window: the buttons and the task
    // panel follow a moment later, and every key and menu evaluates the rules afresh anyway.
    commandRefreshTimer_.setInterval(commandRefreshMilliseconds);
    connect(&commandRefreshTimer_, &QTimer::timeout, this, [this] {
        if (isVisible() && !isMinimized()) {
            updateCommands();
            followSelection();
        }
    });
    commandRefreshTimer_.start();
    mouseHideTimer_.setSingleShot(true);
    connect(&mouseHideTimer_, &QTimer::timeout, this, [this] {
        if (isActiveWindow())
            hidePointer();
    });
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    showPointer();
    // The widgets go first: the task pane and the screens use the lists and the task list.
    delete takeCentralWidget();
}

void MainWindow::bindBroadcaster()
{
    // Only the routing connections have the task list as sender and receiver.
    QObject::disconnect(&tasks_, nullptr, &tasks_, nullptr);
    broadcaster_ = std::make_unique<PictureBroadcaster>(*currentList_, markedList_, extensions_);
    broadcaster_->setCacheEvents(&LivePictures::process());
    routeTaskMessages(tasks_, *broadcaster_);
}

void MainWindow::createWidgets()
{
    selectionLine_ = new QLabel(this);
    statusBar()->addWidget(selectionLine_, 1);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new ToolbarStrip(
        settings_, [this](int number) { return command(number); }, [this](int number) { return runCommand(number); },
        central);
    strip->addMenuButton(createProgramMenu([this](int number) { return command(number); }, [this] { updateCommands(); },
                                           strip),
                         QStringLiteral("All commands"));
    addressBox_ = new AddressBox(settings_, strip);
    connect(addressBox_, &AddressBox::folderRequested, this, &MainWindow::goToAddress);
    strip->addAddressBox(addressBox_);
    toolbarStrip_ = strip;
    toolbarStrip_->setObjectName(QStringLiteral("toolbarStrip"));
    toolbarStrip_->setAttribute(Qt::WA_StyledBackground);
    toolbarStrip_->setStyleSheet(QStringLiteral("#toolbarStrip { border-bottom: 1px solid palette(mid); }"));
    layout->addWidget(toolbarStrip_);

    columns_ = new QSplitter(Qt::Horizontal, central);
    columns_->setChildrenCollapsible(false);
    columns_->addWidget(createSelectionView());
    auto* content = new QWidget(columns_);
    contentColumn_ = new QVBoxLayout(content);
    contentColumn_->setContentsMargins(0, 0, 0, 0);
    contentColumn_->setSpacing(0);
    contentArea_ = new QStackedWidget(content);
    contentColumn_->addWidget(contentArea_, 1);
    columns_->addWidget(content);
    // A wider window widens the content area; the selection view keeps its width.
    columns_->setStretchFactor(0, 0);
    columns_->setStretchFactor(1, 1);
    connect(columns_, &QSplitter::splitterMoved, this, &MainWindow::rememberSelectionViewSizes);
    layout->addWidget(columns_, 1);
    setCentralWidget(central);
}

QWidget* MainWindow::createSelectionView()
{
    selectionView_ = new QSplitter(Qt::Vertical);
    selectionView_->setObjectName(QStringLiteral("selectionView"));
    selectionView_->setMinimumWidth(100);
    selectionView_->setChildrenCollapsible(false);
    folderTree_ = new FolderTreeView(settings_, extensions_, prompts_);
    selectionView_->addWidget(folderTree_);
    connect(folderTree_, &FolderTreeView::folderChosen, this, &MainWindow::chooseFolder);
    connect(folderTree_, &FolderTreeView::listChosen, this, &MainWindow::chooseList);
    connect(folderTree_, &FolderTreeView::folderRenamed, this, &MainWindow::followFolderRename);
    connect(folderTree_, &FolderTreeView::propertiesRequested, this,
            [this](const QString& folder) { showFolderProperties(folder, extensions_, prompts_, this); });
    lowerSelectionView_ = new QStackedWidget(selectionView_);
    taskPane_ = new TaskPane(tasks_, settings_.getList(startSectionsKey, QLatin1Char(';'), true));
    lowerSelectionView_->addWidget(taskPane_);
    selectionView_->addWidget(lowerSelectionView_);
    connect(selectionView_, &QSplitter::splitterMoved, this, &MainWindow::rememberSelectionViewSizes);
    return selectionView_;
}

void MainWindow::createCommands()
{
    for (const CommandInfo& info : commandTable()) {
        auto* action = new QAction(this);
        action->setShortcuts(info.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const CommandTexts texts = commandTexts(info.textNumber);
        action->setText(texts.menu);
        action->setToolTip(texts.tip);
        // The texts name their keys themselves.
        action->setShortcutVisibleInContextMenu(false);
        action->setProperty("command", info.id);
        action->setCheckable(info.id == Command::HoldPicture);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, number = info.id] { runCommand(number); });
        addAction(action);
        commands_[info.id] = action;
    }
    addEffect(Command::StandardView, &MainWindow::showStandardView);
    addEffect(Command::OverviewPage, &MainWindow::showOverviewPage);
    addEffect(Command::DetailView, &MainWindow::showDetailView);
    addEffect(Command::SideBySideView, &MainWindow::showSideBySideView);
    addEffect(Command::PictureOnly, &MainWindow::togglePictureOnly);
    addEffect(Command::PictureData, &MainWindow::togglePictureData);
    addEffect(Command::DisplayInFullScreen, &MainWindow::displayInFullScreen);
    addEffect(Command::BackToNormalView, &MainWindow::backToNormalView);
    addEffect(Command::ShowFolderView, &MainWindow::showFolderView);
    addEffect(Command::FullScreenWindow, &MainWindow::enterFullScreenWindow);
    addEffect(Command::NormalWindow, &MainWindow::leaveFullScreenWindow);
    addEffect(Command::Minimize, &MainWindow::showMinimized);
    addEffect(Command::Escape, &MainWindow::escape);
    addEffect(Command::Enter, &MainWindow::enter);
    addEffect(Command::InformationPage, &MainWindow::toggleInformationPage);
    addEffect(Command::SettingsPage, &MainWindow::toggleSettingsPage);
    addEffect(Command::SwitchFocus, &MainWindow::switchFocus);
    addEffect(Command::Refresh, &MainWindow::refresh);
    addEffect(Command::PictureInformationOverlay, &MainWindow::nextExifInfoInPicture);
    addEffect(Command::SplitPanorama, &MainWindow::splitPanorama);
    addEffect(Command::Exit, &MainWindow::exit);
    addEffect(Command::Comment, &MainWindow::toggleCommentPanel);
    effects_[Command::SelectAll] = [this] { selectAllInView(); };
    effects_[Command::HoldPicture] = [this] {
        if (sideBySideView_)
            sideBySideView_->holdPicture();
    };
    effects_[Command::Properties] = [this] { showPictureProperties(currentList_->selectedInListOrder(), formats_, this); };
    effects_[Command::SetMarker] = [this] { changeMarkers(setMarker, true); };
    effects_[Command::ResetMarker] = [this] { changeMarkers(resetMarker, true); };
    effects_[Command::ReverseMarker] = [this] { changeMarkers(reverseMarker, true); };
    effects_[Command::MarkAll] = [this] { changeMarkers(markAll, false); };
    effects_[Command::UnmarkAll] = [this] { changeMarkers(unmarkAll, false); };
    effects_[Command::ResetMarkedList] = [this] {
        if (resetMarkedList(markedList_))
            markedListChanged();
    };
}

void MainWindow::addFileCommands()
{
    fileCommands_ = std::make_unique<FileCommands>(
        FileCommandContext{[this]() -> PictureList& { return *currentList_; },
                           [this]() -> PictureBroadcaster& { return *broadcaster_; }, markedList_, actionList_,
                           reader_.comments(), settings_, prompts_},
        FileCommandDialogs::standard(this, settings_, formats_),
        FileCommandHooks{[this] { showFolderView(); }, [this] { refresh(); },
                         [this](const QString& folder) { folderTree_->folderModel().refreshAnnotation(folder); }});
    effects_[Command::Delete] = [this] {
        fileCommands_->deleteSelection(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    };
    const std::array directTargets{Command::DirectCopyMove1, Command::DirectCopyMove2, Command::DirectCopyMove3,
                                   Command::DirectCopyMove4};
    for (int number = 1; number <= DirectTarget::count; ++number)
        effects_[directTargets[size_t(number - 1)]] = [this, number] { fileCommands_->directTarget(number); };
    connect(folderTree_, &FolderTreeView::picturesDropped, this,
            [this](const QString& folder, const QStringList& pictures, const QPoint& at) {
                fileCommands_->dropOnFolder(folder, pictures, at);
            });
}

void MainWindow::addEffect(int number, void (MainWindow::*effect)())
{
    effects_[number] = [this, effect] { (this->*effect)(); };
}

void MainWindow::setCommandEffect(int number, std::function<void()> effect)
{
    effects_[number] = std::move(effect);
    updateCommands();
}

bool MainWindow::runCommand(int number)
{
    const auto effect = effects_.find(number);
    if (effect == effects_.end() || !commandEnabled(number, commandState()))
        return false;
    // The effect may replace itself.
    const std::function<void()> run = effect->second;
    run();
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
    const PathArray& selection = currentList_->selection();
    facts.selected = selection.count();
    facts.listed = currentList_->count();
    facts.anyWritable = anySelectedWritable(formats_, selection);
    if (facts.selected == 1)
        facts.selectedPicture = selectedPictureFacts_.of(selection.get(0));
    facts.pictureOnly = state_.pictureOnly();
    facts.showOrMediaRunning = pictureSound_.isSoundPlaying() || showCommands_->show().isRunning();
    facts.standardViewZoomedOrCropping = showCommands_->isZoomed();
    facts.userSelect = settings_.getBool(userSelectKey, true);
    facts.currentListIsMarked = currentList_->kind() == ListKind::Marked;
    facts.markedListSize = markedList_.count();
    if (facts.markedListSize > 0) {
        const QStringList& marked = markedList_.entries().paths();
        const QSet<QString> markedSet(marked.cbegin(), marked.cend());
        const QStringList& listed = currentList_->entries().paths();
        facts.listedMarked = int(std::count_if(listed.cbegin(), listed.cend(),
                                               [&markedSet](const QString& path) { return markedSet.contains(path); }));
    }
    return facts;
}

void MainWindow::updateCommands()
{
    if (commands_.empty())
        return;
    const CommandState facts = commandState();
    for (const auto& [number, action] : commands_)
        action->setEnabled(effects_.contains(number) && commandEnabled(number, facts));
    command(Command::HoldPicture)->setChecked(sideBySideView_ && sideBySideView_->isHoldChecked());
}

bool MainWindow::runMouseCommand(Qt::MouseButton button)
{
    for (const CommandInfo& info : commandTable()) {
        if (info.mouseButtons & button) {
            updateCommands();
            return runCommand(info.id);
        }
    }
    return false;
}

QAction* MainWindow::command(int number) const
{
    const auto found = commands_.find(number);
    return found == commands_.end() ? nullptr : found->second;
}

QWidget& MainWindow::selectionView() { return *selectionView_; }

void MainWindow::open()
{
    openFirstList();
    setScreen(state_.initialScreen(), false);
    if (state_.fullScreenWindow())
        setWindowState(windowState() | Qt::WindowFullScreen);
    if (state_.hidesSelectionViewAtOpening(currentList_->count() == 0))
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
    if (commandLine.count() == 1) {
        const QString picture = commandLine.entries().get(0);
        openFolder(QFileInfo(picture).absolutePath(), false, 0);
        const int index = folderList_.entries().find(picture);
        if (index >= 0) {
            folderList_.entries().setCurrentIndex(index);
            folderList_.selectOnly(picture);
        }
    } else if (commandLine.count() > 1) {
        setCurrentList(commandLine);
    } else if (!requests_.startFolder.isEmpty()) {
        openFolder(requests_.startFolder, requests_.includeSubfolders, 0);
    } else {
        const QString lastUsed = settings_.getText(lastUsedFolderKey);
        if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
            openFolder(lastUsed, false, settings_.getInt(lastPictureIndexKey, 0, SettingsStore::Validate::Yes));
        else
            openFolder(picturesFolder(), false, 0);
    }
}

bool MainWindow::opensWithSplash() const
{
    return !state_.startsWithAutoShow() && requests_.commandLineList.count() != 1 && !state_.pictureOnly();
}

QRect MainWindow::openingArea() const
{
    const QScreen* shownOn = screen();
    if (state_.fullScreenWindow() && shownOn)
        return shownOn->geometry();
    if (isMaximized() && shownOn)
        return shownOn->availableGeometry();
    return geometry();
}

QRect MainWindow::defaultArea() const
{
    const QScreen* shownOn = QGuiApplication::primaryScreen();
    if (!shownOn)
        return geometry();
    const QRect area = shownOn->geometry();
    return QRect(QPoint(area.x() + area.width() / 6, area.y() + area.height() / 12),
                 QPoint(area.x() + area.width() * 5 / 6, area.y() + area.height() * 9 / 12));
}

void MainWindow::setScreen(quint64 value, bool refresh)
{
    const ScreenChange change = state_.setScreen(value);
    if (!change.changed)
        return;
    showCommands_->stopShow();
    if (currentScreen_ && !change.keepsScreenObject)
        currentScreen_->deactivate();
    updateTabBar(change.to);
    currentScreen_ = screenFor(change.to);
    contentArea_->setCurrentWidget(currentScreen_);
    currentScreen_->activate(change.to);
    // F9 comes back to the settings page shown last.
    if (change.to & ScreenValue::SettingsPages)
        settings_.setBits(optionsSelectionKey, change.to, ScreenValue::Settings);
    if (refresh)
        layOut();
    updateCommands();
}

void MainWindow::createScreenMakers()
{
    const CurrentList current = [this]() -> PictureList& { return *currentList_; };
    setScreenMaker(ScreenValue::StandardView, [this, current] {
        auto* screen = new StandardViewScreen(current, markedList_, settings_, formats_);
        connect(screen, &StandardViewScreen::currentPictureChosen, this, &MainWindow::choosePicture);
        connect(screen, &StandardViewScreen::markersChanged, this, &MainWindow::markedListChanged);
        connect(screen, &StandardViewScreen::markerMenuRequested, this,
                [this](QPoint at) { showCommandMenu(markerMenuCommands(), at); });
        connect(screen, &StandardViewScreen::tileMenuRequested, this, &MainWindow::showTileMenu);
        connect(screen, &StandardViewScreen::commandRequested, this, [this](int command) { runCommand(command); });
        showCommands_->attachStandardView(screen);
        addListScreen(screen, [screen](int index) { screen->showPicture(index); });
        return screen;
    });
    setScreenMaker(ScreenValue::OverviewPage, [this, current] {
        auto* page = new OverviewPage(current, [this] { return currentList_->title(currentFolder_); }, markedList_,
                                      settings_, formats_);
        connect(page, &OverviewPage::currentPictureChosen, this, &MainWindow::choosePicture);
        connect(page, &OverviewPage::markersChanged, this, &MainWindow::markedListChanged);
        connect(page, &OverviewPage::pictureMenuRequested, this,
                [this](const QPoint& at) { showCommandMenu(pictureMenuCommands(true), at); });
        connect(page, &OverviewPage::markerMenuRequested, this,
                [this](const QPoint& at) { showCommandMenu(markerMenuCommands(), at); });
        // The picture under the mouse is told over the selection text while it stays there.
        connect(page, &OverviewPage::statusText, this, [this](const QString& text) {
            if (text.isEmpty())
                statusBar()->clearMessage();
            else
                statusBar()->showMessage(text);
        });
        overviewPage_ = page;
        addListScreen(page, [page](int) { page->showCurrentPicture(); });
        return page;
    });
    setScreenMaker(ScreenValue::DetailView, [this, current] {
        auto* view = new DetailView(current, markedList_, settings_, formats_, reader_.comments());
        connect(view, &DetailView::currentPictureChosen, this, &MainWindow::choosePicture);
        connect(view, &DetailView::pictureOpened, this, [this](int index) {
            choosePicture(index);
            setScreen(ScreenValue::StandardView);
        });
        connect(view, &DetailView::markersChanged, this, &MainWindow::markedListChanged);
        connect(view, &DetailView::pictureMenuRequested, this,
                [this](QPoint at) { showCommandMenu(pictureMenuCommands(true), at); });
        connect(view, &DetailView::markerMenuRequested, this,
                [this](QPoint at) { showCommandMenu(markerMenuCommands(), at); });
        detailView_ = view;
        addListScreen(view, [view](int index) { view->showPicture(index); });
        return view;
    });
    setScreenMaker(ScreenValue::SideBySideView, [this, current] {
        auto* view = new SideBySideView(current, markedList_, settings_, formats_);
        connect(view, &SideBySideView::currentPictureChosen, this, &MainWindow::choosePicture);
        connect(view, &SideBySideView::markersChanged, this, &MainWindow::markedListChanged);
        connect(view, &SideBySideView::pictureMenuRequested, this,
                [this](QPoint at) { showCommandMenu(pictureMenuCommands(false), at); });
        connect(view, &SideBySideView::holdMenuRequested, this,
                [this](QPoint at) { showCommandMenu(holdMenuCommands(), at); });
        connect(view, &SideBySideView::markerMenuRequested, this,
                [this](QPoint at) { showCommandMenu(markerMenuCommands(), at); });
        sideBySideView_ = view;
        addListScreen(view, [view](int index) { view->showPicture(index); });
        return view;
    });
    setScreenMaker(ScreenValue::Settings, [this] {
        auto* page = new GeneralSettingsPage(settings_, prompts_);
        connect(page, &GeneralSettingsPage::settingStored, this, &MainWindow::settingStored);
        return page;
    });
    setScreenMaker(ScreenValue::PictureFormats, [this] {
        // A format's settings may change how its pictures decode.
        return new FormatsPage(formats_, settings_, prompts_, [this] { broadcaster_->refreshAll(true); });
    });
}

void MainWindow::settingStored(const QString& key)
{
    if (key == picturesWithAudioKey)
        pictureSound_.setPicturesWithAudio(settings_.getBool(picturesWithAudioKey, true));
    else if (key == folderAnnotationsKey)
        folderTree_->setFolderAnnotations(settings_.getBool(folderAnnotationsKey, true));
    else if (key == fullScreenBackgroundKey)
        updateBackground();
    updateCommands();
}

void MainWindow::setScreenMaker(quint64 key, ScreenMaker maker) { screenMakers_[key] = std::move(maker); }

ContentScreen* MainWindow::screenFor(quint64 value)
{
    const quint64 key = screenObjectKey(value);
    ContentScreen*& screen = screens_[key];
    if (screen)
        return screen;
    if (const auto maker = screenMakers_.find(key); maker != screenMakers_.end())
        screen = maker->second();
    else
        screen = new PlaceholderScreen(
            key, [this](quint64 chosen) { setScreen(chosen); },
            [this] { return currentList_->title(currentFolder_); });
    contentArea_->addWidget(screen);
    return screen;
}

void MainWindow::updateTabBar(quint64 value)
{
    ScreenTabs group = screenTabs(value);
    // The picture screen carries its own tabs.
    if (group == ScreenTabs::PicturePages)
        group = ScreenTabs::None;
    if (tabBar_ && tabBar_->group() != group) {
        delete tabBar_;
        tabBar_ = nullptr;
    }
    if (group == ScreenTabs::None)
        return;
    if (!tabBar_) {
        tabBar_ = new ScreenTabBar(group);
        connect(tabBar_, &ScreenTabBar::screenChosen, this, [this](quint64 chosen) { setScreen(chosen); });
        contentColumn_->insertWidget(0, tabBar_);
    }
    tabBar_->showScreen(value);
}

void MainWindow::layOut()
{
    const int toolbarHeight = state_.toolbarHeight();
    toolbarStrip_->setVisible(toolbarHeight > 0);
    statusBar()->setVisible(toolbarHeight > 0);

    const int width = state_.selectionViewWidth();
    selectionView_->setVisible(width > 0);
    if (width > 0) {
        const int total = columns_->width() - columns_->handleWidth();
        columns_->setSizes({width, std::max(total - width, 1)});
        const int height = selectionView_->height() - selectionView_->handleWidth();
        const int treeHeight = int(qint64(height) * state_.selectionViewSplit() / splitScale);
        selectionView_->setSizes({treeHeight, std::max(height - treeHeight, 1)});
    }
    if (currentScreen_)
        currentScreen_->setFillsWindow(state_.pictureOnly());
}

void MainWindow::rememberSelectionViewSizes()
{
    if (!selectionView_->isVisible())
        return;
    state_.setSelectionViewWidth(columns_->sizes().constFirst());
    const QList<int> parts = selectionView_->sizes();
    const int height = parts[0] + parts[1];
    if (height > 0)
        state_.setSelectionViewSplit(int(qint64(parts[0]) * splitScale / height));
}

void MainWindow::updateTitle()
{
    if (const std::optional<QString> title = state_.title())
        setWindowTitle(*title);
}

void MainWindow::applyDisplayModes()
{
    updateBackground();
    updateTitle();
    layOut();
    updateCommands();
}

// The window's own background shows wherever its widgets paint none.
void MainWindow::updateBackground()
{
    QPalette colours;
    if (state_.fullScreenBackground())
        colours.setColor(QPalette::Window, settingColour(settings_, fullScreenBackgroundKey));
    setPalette(colours);
}

void MainWindow::setPictureOnly(bool on)
{
    state_.setPictureOnly(on);
    applyDisplayModes();
}

void MainWindow::togglePictureOnly()
{
    if (showCommands_->handlePictureOnlyKey())
        return;
    if (state_.pictureOnly())
        backToNormalView();
    else
        setPictureOnly(true);
}

void MainWindow::backToNormalView()
{
    state_.backToNormalView();
    applyDisplayModes();
}

void MainWindow::showFolderView()
{
    state_.showFolderView();
    applyDisplayModes();
}

void MainWindow::enterFullScreenWindow()
{
    if (state_.fullScreenWindow())
        return;
    state_.enterFullScreenWindow(saveGeometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
    applyDisplayModes();
}

void MainWindow::displayInFullScreen()
{
    setScreen(ScreenValue::StandardView, false);
    state_.displayInFullScreen(saveGeometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
    applyDisplayModes();
}

void MainWindow::leaveFullScreenWindow()
{
    if (!state_.fullScreenWindow())
        return;
    const std::optional<QByteArray> placement = state_.leaveFullScreenWindow();
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (!placement || !restoreGeometry(*placement))
        setGeometry(defaultArea());
    applyDisplayModes();
}

void MainWindow::showSelectionView(bool shown)
{
    state_.setSelectionViewShown(shown);
    layOut();
}

void MainWindow::escape()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The toolbar's drop-downs, the standard view's zoom and the information overlays come with
    // the toolbar and the picture screens.
    switch (state_.escapeStep(EscapeFacts{})) {
    case EscapeStep::CloseTaskPanel:
        closeTaskPanel();
        break;
    case EscapeStep::ReturnToListStyle:
        setScreen(state_.lastListStyle());
        break;
    case EscapeStep::LeavePictureOnly:
        backToNormalView();
        break;
    case EscapeStep::LeaveFullScreenWindow:
        leaveFullScreenWindow();
        break;
    case EscapeStep::CloseScreen:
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
    const bool alreadyShown = state_.taskPanel() == number;
    closeTaskPanel();
    if (alreadyShown) {
        delete panel;
        return;
    }
    taskPanel_ = panel;
    lowerSelectionView_->addWidget(panel);
    lowerSelectionView_->setCurrentWidget(panel);
    state_.setTaskPanel(number);
    widenSelectionViewFor(*panel);
}

void MainWindow::widenSelectionViewFor(const QWidget& panel)
{
    // The splitter keeps the width the user gave the selection view even when a panel needs
    // more, which would cut its fields short.
    QList<int> widths = columns_->sizes();
    const int missing = panel.minimumSizeHint().width() - widths.constFirst();
    if (missing <= 0 || widths.size() < 2)
        return;
    widths.first() += missing;
    widths.last() = std::max(0, widths.last() - missing);
    columns_->setSizes(widths);
}

void MainWindow::closeTaskPanel()
{
    if (!taskPanel_)
        return;
    lowerSelectionView_->setCurrentWidget(taskPane_);
    taskPanel_->deleteLater();
    taskPanel_ = nullptr;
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
    setScreen(state_.screen() == ScreenValue::Information ? state_.lastPictureScreen() : ScreenValue::Information);
}

void MainWindow::toggleSettingsPage()
{
    if (state_.screen() & ScreenValue::SettingsPages) {
        if (currentScreen_->requestClose())
            setScreen(state_.lastPictureScreen());
        return;
    }
    setScreen(settings_.getBits(optionsSelectionKey, ScreenValue::Settings));
}

void MainWindow::switchFocus()
{
    if (selectionView_->isAncestorOf(focusWidget()) && contentArea_->isVisible())
        contentArea_->setFocus();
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
    broadcaster_->refreshAll(true);
    if (currentList_ == &folderList_ && !currentFolder_.isEmpty())
        openFolder(currentFolder_, folderIncludesSubfolders_, folderList_.entries().currentIndex());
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
    const QString picture = currentList_->selection().get(0);
    const std::unique_ptr<PictureFormat> format = formats_.createFor(picture);
    if (!format || !format->readHeader(picture))
        return;
    const PictureGeometry& size = format->geometry();
    if (size.width <= 0 || size.height <= 0)
        return;
    if (size.height / size.width < 2)
        setScreen(ScreenValue::PanoramaSplit);
    else
        prompts_.ask({text(32985), PromptIcon::Information, PromptButtons::Ok});
}

void MainWindow::enter()
{
    const quint64 screen = state_.screen();
    if (screen == ScreenValue::OverviewPage || screen == ScreenValue::DetailView) {
        setScreen(ScreenValue::StandardView);
        return;
    }
    if (QPushButton* button = defaultButtonFor(focusWidget()))
        button->click();
}

QPushButton* MainWindow::defaultButtonFor(QWidget* focus)
{
    if (auto* button = qobject_cast<QPushButton*>(focus))
        return button->isEnabled() ? button : nullptr;
    // An edit box: the default button of the panel or page around it.
    for (QWidget* around = focus; around && around != this; around = around->parentWidget()) {
        for (QPushButton* button : around->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->isDefault() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

void MainWindow::toggleCommentPanel()
{
    if (state_.taskPanel() == commentPanelNumber) {
        closeTaskPanel();
        return;
    }
    auto* panel = new CommentPanel(reader_.comments(), formats_, settings_, [this](const QString& path) {
        broadcaster_->pictureChanged(path, PictureChange::CommentChanged);
    });
    connect(panel, &CommentPanel::closeRequested, this, &MainWindow::closeTaskPanel);
    // Before it shows: the panel puts the focus into the first box the selection lets it fill.
    shownSelection_ = currentList_->selectedInListOrder();
    panel->selectionChanged(shownSelection_);
    showTaskPanel(commentPanelNumber, panel);
    commentPanel_ = panel;
}

void MainWindow::followSelection()
{
    QStringList selected = currentList_->selectedInListOrder();
    QString stamp = fileStamp(selected);
    const bool sameSelection = selected == shownSelection_;
    if (sameSelection && stamp == shownSelectionStamp_ && !selectionLine_->text().isEmpty())
        return;
    shownSelection_ = std::move(selected);
    shownSelectionStamp_ = std::move(stamp);
    selectionLine_->setText(selectionText(currentList_->selection(), formats_));
    emit selectionTextChanged(selectionLine_->text());
    if (commentPanel_ && !sameSelection)
        commentPanel_->selectionChanged(shownSelection_);
}

void MainWindow::showCommandMenu(const QList<int>& numbers, const QPoint& at)
{
    const std::unique_ptr<QMenu> menu(createCommandMenu(
        {}, numbers, [this](int number) { return command(number); }, [this] { updateCommands(); }, this));
    menu->exec(at);
}

void MainWindow::showTileMenu(int index, const QPoint& at)
{
    const QString picture = currentList_->entries().get(index);
    if (picture.isEmpty())
        return;
    const std::unique_ptr<QMenu> menu(createTileMenu(
        picture, pictureData_, [this](int number) { return command(number); }, [this] { updateCommands(); }, this));
    menu->exec(at);
}

// In the overview page and the detail view the view selects; elsewhere nothing happens.
void MainWindow::selectAllInView()
{
    if (currentScreen_ == overviewPage_)
        overviewPage_->selectAll();
    else if (currentScreen_ == detailView_)
        detailView_->selectAll();
}

void MainWindow::choosePicture(int index)
{
    PathArray& entries = currentList_->entries();
    if (index < 0 || index >= entries.count())
        return;
    entries.setCurrentIndex(index);
    currentList_->selectOnly(entries.get(index));
    showCurrentPicture();
}

void MainWindow::showCurrentPicture()
{
    const int index = currentList_->entries().currentIndex();
    for (const ListScreen& screen : listScreens_)
        screen.showPicture(index);
    updateCommands();
}

std::pair<QString, Qt::Alignment> MainWindow::emptyListMessage() const
{
    const bool noFolderList = currentList_->kind() == ListKind::NoFolder;
    const bool treeHasFolder = !folderTree_->currentFolderPath().isEmpty();
    return {emptyListText(noFolderList, treeHasFolder, currentFolder_, formats_.writableFormatNames()),
            emptyListAlignment(noFolderList)};
}

void MainWindow::showEmptyListMessage()
{
    const auto [text, alignment] = emptyListMessage();
    for (const ListScreen& screen : listScreens_)
        screen.showEmptyListMessage(text, alignment);
}

template <typename Screen>
void MainWindow::addListScreen(Screen* screen, std::function<void(int)> showPicture)
{
    ListScreen hooks{[screen](const QString& text, Qt::Alignment alignment) {
                         screen->setEmptyListMessage(text, alignment);
                     },
                     std::move(showPicture)};
    const auto [text, alignment] = emptyListMessage();
    hooks.showEmptyListMessage(text, alignment);
    hooks.showPicture(currentList_->entries().currentIndex());
    listScreens_.push_back(std::move(hooks));
}

void MainWindow::markedListChanged()
{
    // The views draw the markers from the marked list: drawing them again is enough.
    for (const auto& [key, screen] : screens_) {
        for (QAbstractScrollArea* area : screen->findChildren<QAbstractScrollArea*>())
            area->viewport()->update();
        screen->update();
    }
    updateListNodes();
}

void MainWindow::changeMarkers(bool (*change)(PictureList&, const PathArray&), bool onSelection)
{
    if (change(markedList_, onSelection ? currentList_->selection() : currentList_->entries()))
        markedListChanged();
}

void MainWindow::setCurrentList(PictureList& list)
{
    currentList_ = &list;
    bindBroadcaster();
    broadcaster_->reloadAll();
    updateListNodes();
    showEmptyListMessage();
    showCurrentPicture();
}

void MainWindow::openFolder(const QString& chosenFolder, bool includeSubfolders, int index)
{
    // The tree names folders with a closing "/", the command line and the settings without.
    const QString folder = chosenFolder.isEmpty() ? QString() : QDir::cleanPath(chosenFolder);
    FolderPictureIndex& remembered = folderTree_->pictureIndex();
    if (currentList_ == &folderList_ && !currentFolder_.isEmpty())
        remembered.remember(currentFolder_, folderList_.entries().currentIndex());
    if (folder.isEmpty())
        folderList_.clear();
    else
        reader_.readFolder(folder, includeSubfolders, folderList_);
    folderIncludesSubfolders_ = includeSubfolders;
    folderList_.setKind(ListKind::Folder);
    currentFolder_ = folder;
    PathArray& entries = folderList_.entries();
    if (entries.count() > 0) {
        const bool given = index >= 0 && index < entries.count();
        const int chosen = given ? index : remembered.indexFor(folder, entries.count()).value_or(0);
        entries.setCurrentIndex(chosen);
        folderList_.selectOnly(entries.get(chosen));
    }
    setCurrentList(folderList_);
    addressBox_->showFolder(folder);
    if (!folder.isEmpty() && QDir::cleanPath(folderTree_->currentFolderPath()) != folder)
        folderTree_->goToFolder(folder);
}

void MainWindow::chooseFolder(const QString& folder, bool includeSubfolders)
{
    // Away from the pictures, choosing a folder only names it.
    if (!isPictureScreen(state_.screen())) {
        addressBox_->showFolder(folder);
        return;
    }
    openFolder(folder, includeSubfolders, -1);
    afterTreeChoice();
}

void MainWindow::chooseList(ListKind kind)
{
    if (!isPictureScreen(state_.screen()))
        return;
    if (PictureList* list = specialList(kind))
        setCurrentList(*list);
    afterTreeChoice();
}

void MainWindow::afterTreeChoice()
{
    if (state_.screen() != state_.lastPictureScreen())
        setScreen(state_.lastPictureScreen());
    showSelectionView(true);
}

void MainWindow::goToAddress(const QString& folder)
{
    if (!folderTree_->goToFolder(folder))
        return;
    openFolder(folder, false, -1);
    if (state_.pictureOnly())
        backToNormalView();
    showSelectionView(true);
}

void MainWindow::followFolderRename(const QString& oldPath, const QString& newPath)
{
    const QString oldPrefix = oldPath.endsWith(u'/') ? oldPath : oldPath + u'/';
    if (currentFolder_ != oldPath && !currentFolder_.startsWith(oldPrefix))
        return;
    const QString moved = newPath + currentFolder_.mid(oldPath.size());
    openFolder(moved, folderIncludesSubfolders_, folderList_.entries().currentIndex());
}

PictureList* MainWindow::specialList(ListKind kind)
{
    switch (kind) {
    case ListKind::SearchResult:
        return &searchResults_;
    case ListKind::Marked:
        return &markedList_;
    case ListKind::DragAndDrop:
        return &dragAndDropList_;
    case ListKind::CommandLine:
        return &requests_.commandLineList;
    default:
        return nullptr;
    }
}

void MainWindow::updateListNodes()
{
    for (const ListKind kind : {ListKind::SearchResult, ListKind::Marked, ListKind::DragAndDrop, ListKind::CommandLine})
        folderTree_->setListCount(kind, specialList(kind)->count());
}

void MainWindow::addDroppedFiles(const QStringList& paths)
{
    PictureList dropped = reader_.readDropped(paths);
    if (dropped.count() == 0)
        return;
    dragAndDropList_ = std::move(dropped);
    setCurrentList(dragAndDropList_);
    folderTree_->selectList(ListKind::DragAndDrop);
    if (!isPictureScreen(state_.screen()))
        setScreen(ScreenValue::StandardView);
}

void MainWindow::startMouseHideTimer(int milliseconds) { mouseHideTimer_.start(milliseconds); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(QDir::cleanPath(url.toLocalFile()));
    }
    event->acceptProposedAction();
    addDroppedFiles(paths);
}

void MainWindow::hidePointer()
{
    if (pointerHidden_)
        return;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    pointerHidden_ = true;
}

void MainWindow::showPointer()
{
    if (!pointerHidden_)
        return;
    QGuiApplication::restoreOverrideCursor();
    pointerHidden_ = false;
}

// The window sees its input before its widgets and commands do: the pointer's events at its
// window-system window, which hands them on to the widget under the pointer; the keys at the
// widget with the focus, which they reach first, before they travel up to its parents.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool atWindow = watched == windowHandle();
    const bool atKeyReceiver = watched == (focusWidget() ? focusWidget() : this);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (atWindow)
            pointerMoved(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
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
        if (addressBoxTakesKey(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        if (offerKeyToScreen(*static_cast<QKeyEvent*>(event)))
            return true;
        // The selection changes in the views, which do not tell the window: the rules are
        // evaluated again before the keys of the commands are looked up.
        updateCommands();
        break;
    case QEvent::KeyPress:
        if (atKeyReceiver && std::exchange(keyTakenByScreen_, false))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::pointerMoved(const QMouseEvent& move)
{
    showPointer();
    const int x = mapFromGlobal(move.globalPosition().toPoint()).x();
    const std::optional<bool> shown = state_.selectionViewForPointer(x, currentList_->count() == 0);
    if (shown && *shown != state_.selectionViewShown())
        showSelectionView(*shown);
}

// The address box opens what was typed into it on Return, which is otherwise the window's key.
bool MainWindow::addressBoxTakesKey(QObject* receiver, QKeyEvent& key) const
{
    const bool returnKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!returnKey || key.modifiers() != Qt::NoModifier || !widget || !addressBox_->isAncestorOf(widget))
        return false;
    key.accept();
    return true;
}

bool MainWindow::offerKeyToScreen(QKeyEvent& key)
{
    if (pressedWhileNavigating(key)) {
        key.accept();
        keyTakenByScreen_ = true;
        return true;
    }
    if (!screenTakesKeys() || isModifierOnly(key.key()))
        return false;
    // Pause is the show's own key: pausing first would make it continue at once.
    if (key.key() != Qt::Key_Pause)
        showCommands_->pauseForKey();
    QElapsedTimer handling;
    handling.start();
    if (!currentScreen_->handleKey(&key))
        return false;
    // A platform that gives its events no time cannot tell which keys waited.
    if (key.timestamp() != 0)
        navigatedUntil_ = key.timestamp() + quint64(handling.elapsed());
    key.accept();
    keyTakenByScreen_ = true;
    return true;
}

bool MainWindow::screenTakesKeys() const
{
    return currentScreen_ && isPictureScreen(state_.screen()) && !keepsKeys(QApplication::focusWidget());
}

bool MainWindow::pressedWhileNavigating(const QKeyEvent& key) const
{
    return navigatedUntil_ && key.timestamp() <= *navigatedUntil_;
}

bool MainWindow::offerWheelToScreen(QWheelEvent& wheel)
{
    if (!currentScreen_ || !isPictureScreen(state_.screen()))
        return false;
    // The folder tree and the lists of the selection view scroll themselves.
    const QWidget* under = childAt(mapFromGlobal(wheel.globalPosition().toPoint()));
    if (under && (under == selectionView_ || selectionView_->isAncestorOf(under)))
        return false;
    return currentScreen_->handleWheel(&wheel);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layOut();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    layOut();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The pointer is hidden only over the active window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        showPointer();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (currentScreen_)
        currentScreen_->deactivate();
    playAudio({});
    storeSettings();
    writePersonalLists();
    QMainWindow::closeEvent(event);
}

void MainWindow::storeSettings()
{
    state_.store(settings_, saveGeometry());
    settings_.setInt(lastPictureIndexKey, currentList_->entries().currentIndex(), 0, SettingsStore::Validate::Yes);
    // The folder tree's stand-in: the folder shown is the folder last used.
    settings_.setText(lastUsedFolderKey, currentFolder_);
    settings_.setList(startSectionsKey, taskPane_->startSections(), QLatin1Char(';'), true);
    folderTree_->store(settings_);
    addressBox_->store(settings_);
}

std::array<std::pair<QString, PictureList*>, 3> MainWindow::personalLists()
{
    const QString folder = settings_.personalFolder();
    return {{
        {folder + QStringLiteral("Glimmora_sb.txt"), &searchResults_},
        {folder + QStringLiteral("Glimmora_fa.txt"), &keptList_},
        {folder + QStringLiteral("Glimmora_se.txt"), &markedList_},
    }};
}

void MainWindow::readPersonalLists()
{
    for (const auto& [file, list] : personalLists())
        reader_.readPersonalList(file, *list);
}

void MainWindow::writePersonalLists()
{
    for (const auto& [file, list] : personalLists()) {
        // The window closes all the same; the loss is told on standard error.
        if (const Outcome written = reader_.writePersonalList(file, *list); !written)
            std::fprintf(stderr, "glimmora: %s\n", qPrintable(written.error()));
    }
}

} // namespace glimmora
