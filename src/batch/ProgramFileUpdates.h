#pragma once

#include "TransferListener.h"

namespace glimmora {

class CommentStore;
class PictureBroadcaster;
class PictureList;

// Keeps the views, the marked list and the comments in step with copied and moved pictures.
class ProgramFileUpdates : public TransferListener {
public:
    ProgramFileUpdates(PictureBroadcaster& broadcaster, PictureList& marked, CommentStore& comments);

    void seriesBegins() override;
    void seriesEnds() override;
    void pictureCopied(const QString& from, const QString& to) override;
    void pictureMoved(const QString& from, const QString& to) override;

private:
    PictureBroadcaster& broadcaster_;
    PictureList& marked_;
    CommentStore& comments_;
};

// Puts to in the place of every occurrence of from.
void replaceInList(PictureList& list, const QString& from, const QString& to);

} // namespace glimmora
