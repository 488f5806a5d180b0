#pragma once

#include "PictureTransfer.h"

#include <QString>

namespace glimmora {

// What copies and moves tell the rest of the program, on the user-interface thread.
class TransferListener {
public:
    virtual ~TransferListener() = default;

    // Bracket a series of moves.
    virtual void seriesBegins() = 0;
    virtual void seriesEnds() = 0;
    // The picture arrived at to; what stood there before is gone.
    virtual void pictureCopied(const QString& from, const QString& to) = 0;
    virtual void pictureMoved(const QString& from, const QString& to) = 0;

    // pictureCopied or pictureMoved, as the mode says.
    void pictureArrived(TransferMode mode, const QString& from, const QString& to);
};

} // namespace glimmora
