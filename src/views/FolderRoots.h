#pragma once

#include <QList>
#include <QString>

namespace glimmora {

enum class FolderIcon { Home, Drive, Folder, List, Favorites, Favorite };

// A folder at the top level of the folder tree.
struct FolderRoot {
    QString title;
    QString path;
    FolderIcon icon = FolderIcon::Folder;
};

// The home folder, the desktop and pictures folders when they exist, the file system's root,
// then the mounted volumes the user keeps files on; each folder once.
QList<FolderRoot> standardFolderRoots();

} // namespace glimmora
