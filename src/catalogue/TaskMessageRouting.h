#pragma once

namespace glimmora {

class PictureBroadcaster;
class TaskList;

// What the tasks report reaches the lists and the views on the user-interface thread: a written
// picture is added (or made current), a renamed one follows in both lists, and the end of a run
// of renamings is told to every view.
void routeTaskMessages(TaskList& tasks, PictureBroadcaster& broadcaster);

} // namespace glimmora
