#pragma once

#include <QString>

namespace glimmora {

// The long jobs that run as background tasks; the numbers are the ones the task list hears.
enum class TaskKind {
    HtmlPages = 0,
    IndexSheets = 2,
    ResizePictures = 3,
    RenamePictures = 4,
    SendAsMail = 5,
    Print = 6,
    SimilarPictures = 7,
    DuplicateNames = 8,
    CompareFolders = 9,
    SearchPictures = 10,
    ConvertFormat = 11,
    PictureCopy = 12,
    EnhanceQuality = 13,
    PictureCheck = 14,
    ChangeSelection = 15,
};

// The title of the kind's row in the task list.
QString taskTitle(TaskKind kind);

// Searches and comparisons do not know their length in advance: their rows show an activity
// indicator instead of a progress bar.
bool showsActivity(TaskKind kind);

} // namespace glimmora
