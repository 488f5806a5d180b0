/*
 * Sends an arrived picture to the copy or move notification; every mode other than Copy counts as
 * a move.
 */
#include "TransferListener.h"

namespace glimmora {

void TransferListener::pictureArrived(TransferMode mode, const QString& from, const QString& to)
{
    if (mode == TransferMode::Copy)
        pictureCopied(from, to);
    else
        pictureMoved(from, to);
}

} // namespace glimmora
