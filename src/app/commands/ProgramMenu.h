#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace glimmora {

class PictureDataSaving;

// The actions of the window's commands, by number; null for a number the window lacks.
using CommandActions = std::function<QAction*(int number)>;

// A menu of the commands' actions, 0 standing for a separator. Commands the window lacks, and
// commands without a text, are left out. Before the menu opens, refresh runs, so that each item
// is enabled by its command's rule as things are then.
QMenu* createCommandMenu(const QString& title, const QList<int>& numbers, const CommandActions& actions,
                         const std::function<void()>& refresh, QWidget* parent);

// The program's menu behind the toolbar's menu button: every command with a text, grouped, so
// that a command whose key the window manager keeps for itself still has a place to run from.
QMenu* createProgramMenu(const CommandActions& actions, const std::function<void()>& refresh, QWidget* parent);
// Adds the functions of the function plug-ins to the program's menu, after the command groups.
void addFunctionPluginMenu(QMenu& programMenu, const QList<QAction*>& functions);

// The menus of the picture lists: the picture menu (without "Select all" where a view shows one
// picture at a time), the marker menu and the hold menu of the side-by-side view.
QList<int> pictureMenuCommands(bool withSelectAll);
// The menu of a preview strip tile: the picture's thumbnail, sound and colour profile saved to
// files of their own, then the window's orientation and picture-data commands.
QMenu* createTileMenu(const QString& picture, PictureDataSaving& saving, const CommandActions& actions,
                      const std::function<void()>& refresh, QWidget* parent);
QList<int> markerMenuCommands();
QList<int> holdMenuCommands();

} // namespace glimmora
