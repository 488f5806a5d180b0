/*
 * Connects three task-list signals to the broadcaster, so that written pictures, renamings and the
 * end of a renaming run reach the lists and views.
 */
#include "TaskMessageRouting.h"

#include "PictureObservers.h"
#include "core/TaskList.h"

namespace glimmora {

void routeTaskMessages(TaskList& tasks, PictureBroadcaster& broadcaster)
{
    // The task list is the context object, so the connections end when it is destroyed. The
    // lambdas hold the broadcaster by reference, so it must stay alive while these signals can
    // still fire.
    QObject::connect(&tasks, &TaskList::pictureWritten, &tasks,
                     [&broadcaster](const QString& path, quint32 flags) { broadcaster.pictureAdded(path, flags); });
    QObject::connect(&tasks, &TaskList::pictureRenamed, &tasks,
                     [&broadcaster](const QString& oldPath, const QString& newPath, bool final) {
                         broadcaster.pictureRenamed(oldPath, newPath, final);
                     });
    QObject::connect(&tasks, &TaskList::renamingRunEnded, &tasks, [&broadcaster] { broadcaster.taskFinished(); });
}

} // namespace glimmora
