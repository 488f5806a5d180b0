/*
 * Runs the tile maker for each listed path on the worker's thread and passes each result back
 * through deliver() as a tileReady signal that carries the item's index.
 */
#include "ThumbnailWorker.h"

namespace glimmora {

ThumbnailWorker::ThumbnailWorker(TileMaker makeTile, QStringList paths, QObject* parent)
    : ListWorker(std::move(paths), parent), makeTile_(std::move(makeTile))
{
}

ThumbnailWorker::~ThumbnailWorker()
{
    // Stopping here lets the thread finish before makeTile_ is destroyed, since members outlive
    // the destructor body.
    stopAndWait();
}

void ThumbnailWorker::makeItem(int index, const QString& path)
{
    ThumbnailResult result = makeTile_(path);
    // The result is moved into the lambda, which emits with the index it was made for.
    deliver([this, index, result = std::move(result)] { emit tileReady(index, result.tile, result.audioMarker); });
}

} // namespace glimmora
