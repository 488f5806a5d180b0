#pragma once

#include "app/files/PictureDataSaving.h"
#include "app/information/PictureDataFiles.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPoint;

namespace glimmora {

class CommentStore;
class ContentScreen;
class DetailView;
class FormatRegistry;
class MainWindow;
class OverviewPage;
class PictureShowCommands;
class SettingsStore;
class SideBySideView;

// The screens that show the current list: the standard view, the overview page, the detail view
// and the side-by-side view. It gives the window their makers, ties their choices, markers and
// menus to the window, and passes on to every screen made what the list shows: its current
// picture, or the message of an empty list.
class ListScreens {
public:
    // The text an empty list shows, and how it is aligned.
    using EmptyListMessage = std::function<std::pair<QString, Qt::Alignment>()>;

    ListScreens(MainWindow& window, SettingsStore& settings, const FormatRegistry& formats, CommentStore& comments,
                PictureShowCommands& showCommands, EmptyListMessage emptyListMessage);

    void addScreenMakers();
    void showPicture(int index);
    // The window chose the selection itself: the screens show it, not only the current picture.
    void showListSelection(int index);
    void showEmptyListMessage();
    // The overview page and the detail view select every picture when shown; elsewhere nothing
    // happens.
    void selectAll(const ContentScreen* shown);
    void holdPicture();
    bool isHoldChecked() const;

private:
    // How the list reaches a screen made.
    struct ListScreen {
        std::function<void(const QString&, Qt::Alignment)> showEmptyListMessage;
        std::function<void(int)> showPicture;
    };
    template <typename Screen>
    void addListScreen(Screen* screen, std::function<void(int)> showPicture);
    void showCommandMenu(const QList<int>& numbers, const QPoint& at);
    void showTileMenu(int index, const QPoint& at);

    MainWindow& window_;
    SettingsStore& settings_;
    const FormatRegistry& formats_;
    CommentStore& comments_;
    PictureShowCommands& showCommands_;
    EmptyListMessage emptyListMessage_;
    PictureDataSaving pictureData_;
    PictureDataFiles pictureDataFiles_;
    std::vector<ListScreen> screens_;
    QPointer<OverviewPage> overviewPage_;
    QPointer<DetailView> detailView_;
    QPointer<SideBySideView> sideBySideView_;
};

} // namespace glimmora
