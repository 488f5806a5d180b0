/*
 * Passes a transfer's copy and move notifications on to the picture broadcaster, the comment store
 * and the marked list. The start and end of a series map onto the broadcaster's change bracketing.
 */
#include "ProgramFileUpdates.h"

#include "catalogue/CommentStore.h"
#include "catalogue/PictureObservers.h"

namespace glimmora {

ProgramFileUpdates::ProgramFileUpdates(PictureBroadcaster& broadcaster, PictureList& marked, CommentStore& comments)
    : broadcaster_(broadcaster), marked_(marked), comments_(comments)
{
}

void ProgramFileUpdates::seriesBegins() { broadcaster_.beginChanges(); }

void ProgramFileUpdates::seriesEnds() { broadcaster_.endChanges(); }

void ProgramFileUpdates::pictureCopied(const QString& from, const QString& to)
{
    // The views forget what they showed at the target, which may have been replaced.
    broadcaster_.pictureRemoved(to);
    comments_.copyComment(from, to);
}

void ProgramFileUpdates::pictureMoved(const QString& from, const QString& to)
{
    // Both ends leave the views: the target because it may have been replaced, and the source
    // because its file is gone. The comment moves with the picture.
    broadcaster_.pictureRemoved(to);
    comments_.moveComment(from, to);
    broadcaster_.pictureRemoved(from);
    replaceInList(marked_, from, to);
}

void replaceInList(PictureList& list, const QString& from, const QString& to)
{
    PathArray& entries = list.entries();
    // The search resumes after the slot just set, so a `to` equal to `from` cannot loop. For
    // example, [a, b, a] with a→c gives [c, b, c].
    for (int index = entries.find(from); index >= 0; index = entries.find(from, index + 1))
        entries.set(index, to);
}

} // namespace glimmora
