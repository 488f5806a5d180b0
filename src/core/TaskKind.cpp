/*
 * Maps each task kind to the string-table text that titles its row in the task list, and picks the
 * three kinds whose length is unknown in advance: duplicate names, folder comparison and picture
 * search.
 */
#include "TaskKind.h"

#include "StringTable.h"

namespace glimmora {

QString taskTitle(TaskKind kind)
{
    switch (kind) {
    case TaskKind::HtmlPages: return text(33283);
    case TaskKind::IndexSheets: return text(33286);
    case TaskKind::ResizePictures: return text(33049);
    case TaskKind::RenamePictures: return text(32908);
    case TaskKind::SendAsMail: return text(33287);
    case TaskKind::Print: return text(33288);
    case TaskKind::SimilarPictures: return text(33293);
    case TaskKind::DuplicateNames: return text(33325);
    case TaskKind::CompareFolders: return text(33616);
    case TaskKind::SearchPictures: return text(33339);
    case TaskKind::ConvertFormat: return text(33388);
    case TaskKind::PictureCopy: return text(33515);
    case TaskKind::EnhanceQuality: return text(33519);
    case TaskKind::PictureCheck: return text(33541);
    case TaskKind::ChangeSelection: return text(33563);
    }
    // The switch has a case for every enumerator, so only a value cast from a number with no
    // enumerator, such as 1, reaches this empty title.
    return {};
}

bool showsActivity(TaskKind kind)
{
    return kind == TaskKind::DuplicateNames || kind == TaskKind::CompareFolders || kind == TaskKind::SearchPictures;
}

} // namespace glimmora
