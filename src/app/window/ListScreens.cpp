/*
 * Builds the four screens that display the current list and keeps each one in step with the window
 * once it exists. addScreenMakers hands the window one maker per screen value. Each maker creates
 * its screen when first asked for, connects the screen's picture choices, marker changes and menus
 * to the window, and registers a ListScreen record through addListScreen. Later calls to
 * showPicture and showEmptyListMessage reach every screen made so far through those records. The
 * QPointer members reach the overview page, the detail view and the side-by-side view for their
 * own commands, and they become null when those widgets are destroyed.
 */
#include "ListScreens.h"

#include "MainWindow.h"
#include "ScreenValues.h"

#include "app/commands/ProgramMenu.h"
#include "app/files/OpenFileChooser.h"
#include "app/files/SaveFileChooser.h"
#include "app/information/InformationPages.h"
#include "app/information/PicturePagesScreen.h"
#include "app/show/PictureShowCommands.h"
#include "app/transform/AskedPictureDataRemoval.h"

#include "views/DetailView.h"
#include "views/OverviewPage.h"
#include "views/SideBySideView.h"
#include "views/StandardViewScreen.h"

#include <QMenu>
#include <QStatusBar>
#include <QStyle>

#include <memory>

namespace glimmora {

// The picture-data saver and the data-file handler each get file dialogs parented to the window.
ListScreens::ListScreens(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats,
                         CommentStore& comments, PictureShowCommands& showCommands, EmptyListMessage emptyListMessage)
    : window_(window), settings_(settings), formats_(formats), comments_(comments), showCommands_(showCommands),
      emptyListMessage_(std::move(emptyListMessage)), pictureData_(formats, window.prompts(), saveFileDialog(&window)),
      pictureDataFiles_(settings, window.prompts(), saveFileDialog(&window), openFileDialog(&window))
{
}

void ListScreens::addScreenMakers()
{
    // The makers run later, and current looks up the window's list on every call, so a screen made
    // once follows every later setCurrentList without being made again.
    MainWindow* window = &window_;
    const CurrentList current = [window]() -> PictureList& { return window->currentList(); };
    window_.setScreenMaker(ScreenValue::StandardView, [this, window, current] {
        auto* standardView = new StandardViewScreen(current, window->markedList(), settings_, formats_);
        QObject::connect(standardView, &StandardViewScreen::currentPictureChosen, window, &MainWindow::choosePicture);
        QObject::connect(standardView, &StandardViewScreen::markersChanged, window, &MainWindow::markedListChanged);
        QObject::connect(standardView, &StandardViewScreen::markerMenuRequested, window,
                         [this](QPoint at) { showCommandMenu(markerMenuCommands(), at); });
        QObject::connect(standardView, &StandardViewScreen::tileMenuRequested, window,
                         [this](int index, const QPoint& at) { showTileMenu(index, at); });
        QObject::connect(standardView, &StandardViewScreen::commandRequested, window,
                         [window](int command) { window->runCommand(command); });
        showCommands_.attachStandardView(standardView);
        // The removal asks first; only when data was removed is the picture announced through the
        // broadcaster as changed in content.
        auto* pages = new InformationPages(settings_, window->prompts(), [this, window](const QString& picture) {
            if (removePictureDataAfterAsking(picture, settings_, formats_, window->prompts()))
                window->broadcaster().pictureChanged(picture, PictureChange::ContentChanged);
        }, formats_);
        // Saving a data file changes nothing on screen, so only loading one announces a content
        // change.
        pages->pictureData().setDataFileActions(
            [this](const QString& picture) { pictureDataFiles_.save(picture); },
            [this, window](const QString& picture) {
                if (pictureDataFiles_.load(picture))
                    window->broadcaster().pictureChanged(picture, PictureChange::ContentChanged);
            });
        // The picture pages screen wraps the standard view and the information pages, and it gets
        // a callback to switch the window's screen itself.
        auto* screen = new PicturePagesScreen(standardView, pages, current,
                                              window->displayState().expertMode(),
                                              [window](quint64 value) { window->setScreen(value); });
        // The standard view is registered through its wrapping screen, so pictures reach it by way
        // of screen->showPicture.
        addListScreen(screen, [screen](int index) { screen->showPicture(index); });
        return screen;
    });
    window_.setScreenMaker(ScreenValue::OverviewPage, [this, window, current] {
        // The title is built on each call from the window's current list and folder.
        auto* page = new OverviewPage(
            current, [window] { return window->currentList().title(window->currentFolder()); }, window->markedList(),
            settings_, formats_);
        QObject::connect(page, &OverviewPage::currentPictureChosen, window, &MainWindow::choosePicture);
        QObject::connect(page, &OverviewPage::markersChanged, window, &MainWindow::markedListChanged);
        QObject::connect(page, &OverviewPage::pictureMenuRequested, window,
                         [this](const QPoint& at) { showCommandMenu(pictureMenuCommands(true), at); });
        QObject::connect(page, &OverviewPage::markerMenuRequested, window,
                         [this](const QPoint& at) { showCommandMenu(markerMenuCommands(), at); });
        // The picture under the mouse is told over the selection text while it stays there.
        QObject::connect(page, &OverviewPage::statusText, window, [window](const QString& text) {
            QStatusBar* line = window->statusBar();
            if (text.isEmpty()) {
                line->clearMessage();
                return;
            }
            // A long text ends in an ellipsis rather than cut at the window's edge.
            const int room = line->contentsRect().width() - 2 * line->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
            line->showMessage(line->fontMetrics().elidedText(text, Qt::ElideRight, room));
        });
        // Remembered for showListSelection and selectAll.
        overviewPage_ = page;
        // The overview page ignores the index and shows the list's current picture.
        addListScreen(page, [page](int) { page->showCurrentPicture(); });
        return page;
    });
    window_.setScreenMaker(ScreenValue::DetailView, [this, window, current] {
        auto* view = new DetailView(current, window->markedList(), settings_, formats_, comments_);
        QObject::connect(view, &DetailView::currentPictureChosen, window, &MainWindow::choosePicture);
        // Opening a picture, unlike choosing one, also switches to the standard view.
        QObject::connect(view, &DetailView::pictureOpened, window, [window](int index) {
            window->choosePicture(index);
            window->setScreen(ScreenValue::StandardView);
        });
        QObject::connect(view, &DetailView::markersChanged, window, &MainWindow::markedListChanged);
        QObject::connect(view, &DetailView::pictureMenuRequested, window,
                         [this](QPoint at) { showCommandMenu(pictureMenuCommands(true), at); });
        QObject::connect(view, &DetailView::markerMenuRequested, window,
                         [this](QPoint at) { showCommandMenu(markerMenuCommands(), at); });
        // Remembered for selectAll.
        detailView_ = view;
        addListScreen(view, [view](int index) { view->showPicture(index); });
        return view;
    });
    window_.setScreenMaker(ScreenValue::SideBySideView, [this, window, current] {
        auto* view = new SideBySideView(current, window->markedList(), settings_, formats_);
        QObject::connect(view, &SideBySideView::currentPictureChosen, window, &MainWindow::choosePicture);
        QObject::connect(view, &SideBySideView::markersChanged, window, &MainWindow::markedListChanged);
        QObject::connect(view, &SideBySideView::pictureMenuRequested, window,
                         [this](QPoint at) { showCommandMenu(pictureMenuCommands(false), at); });
        // Only the side-by-side view has a hold menu.
        QObject::connect(view, &SideBySideView::holdMenuRequested, window,
                         [this](QPoint at) { showCommandMenu(holdMenuCommands(), at); });
        QObject::connect(view, &SideBySideView::markerMenuRequested, window,
                         [this](QPoint at) { showCommandMenu(markerMenuCommands(), at); });
        // Remembered for holdPicture and isHoldChecked.
        sideBySideView_ = view;
        addListScreen(view, [view](int index) { view->showPicture(index); });
        return view;
    });
}

void ListScreens::showPicture(int index)
{
    // Screens are reached in the order they were made; a screen made later gets the current index
    // in addListScreen.
    for (const ListScreen& screen : screens_)
        screen.showPicture(index);
}

void ListScreens::showListSelection(int index)
{
    // The detail view and the standard view take the list's selection with the current picture;
    // the overview page only moves its focus there, since its own clicks choose that way.
    if (overviewPage_)
        overviewPage_->showListSelection();
    // This also reaches the overview page, which then moves to the current picture.
    showPicture(index);
}

void ListScreens::showEmptyListMessage()
{
    // The message is asked for once, and the same text and alignment go to every screen.
    const auto [text, alignment] = emptyListMessage_();
    for (const ListScreen& screen : screens_)
        screen.showEmptyListMessage(text, alignment);
}

void ListScreens::selectAll(const ContentScreen* shown)
{
    // The shown screen is matched by address against the remembered screens; any other screen is
    // left alone.
    if (shown == overviewPage_)
        overviewPage_->selectAll();
    else if (shown == detailView_)
        detailView_->selectAll();
}

void ListScreens::holdPicture()
{
    // Nothing happens until the side-by-side view has been made.
    if (sideBySideView_)
        sideBySideView_->holdPicture();
}

// False while the side-by-side view does not exist.
bool ListScreens::isHoldChecked() const { return sideBySideView_ && sideBySideView_->isHoldChecked(); }

template <typename Screen>
void ListScreens::addListScreen(Screen* screen, std::function<void(int)> showPicture)
{
    ListScreen hooks{[screen](const QString& text, Qt::Alignment alignment) {
                         screen->setEmptyListMessage(text, alignment);
                     },
                     std::move(showPicture)};
    const auto [text, alignment] = emptyListMessage_();
    // A screen can be made long after the list was set, so it gets the empty-list message and then
    // the current index at once, before it joins screens_.
    hooks.showEmptyListMessage(text, alignment);
    hooks.showPicture(window_.currentList().entries().currentIndex());
    screens_.push_back(std::move(hooks));
}

void ListScreens::showCommandMenu(const QList<int>& numbers, const QPoint& at)
{
    // The unique_ptr deletes the menu when exec returns, and exec blocks until the menu closes;
    // the menu gets the window's command lookup and its update function.
    const std::unique_ptr<QMenu> menu(createCommandMenu(
        {}, numbers, [this](int number) { return window_.command(number); }, [this] { window_.updateCommands(); },
        &window_));
    menu->exec(at);
}

void ListScreens::showTileMenu(int index, const QPoint& at)
{
    const QString picture = window_.currentList().entries().get(index);
    // An empty path opens no menu.
    if (picture.isEmpty())
        return;
    const std::unique_ptr<QMenu> menu(createTileMenu(
        picture, pictureData_, [this](int number) { return window_.command(number); },
        [this] { window_.updateCommands(); }, &window_));
    menu->exec(at);
}

} // namespace glimmora
