#pragma once

#include <QLocale>
#include <QString>

#include <functional>

namespace glimmora {

class PictureExtensions;

// The pictures directly inside one folder: how many, and their size as the sum of each file's
// length rounded to whole kilobytes.
struct FolderPictureCount {
    int count = 0;
    qint64 kilobytes = 0;

    friend bool operator==(const FolderPictureCount&, const FolderPictureCount&) = default;
};

// Counts the files of the folder (not its subfolders) that have a picture extension. A folder
// that cannot be read has none. The count gives up, with what it has, once stopRequested says so.
FolderPictureCount countFolderPictures(const QString& folder, const PictureExtensions& extensions,
                                       const std::function<bool()>& stopRequested = {});

// "(3) (586 KB)"; empty for a folder without pictures.
QString folderAnnotation(const FolderPictureCount& pictures, const QLocale& locale = QLocale());
// "(4)" for a list or the favourites; empty for none.
QString countAnnotation(int count);

} // namespace glimmora
