#pragma once

#include "ListWorker.h"

#include <QImage>

#include <functional>

namespace glimmora {

// What the thumbnail list shows for one picture: its tile, none when the picture could not be
// made (the list shows its placeholder), and its audio marker (the list's item data).
struct ThumbnailResult {
    QImage tile;
    int audioMarker = 0;
};

// Makes the tiles of the standard thumbnail list. The tile maker runs on the worker's thread and
// owns the picture it decodes with; it should hand abortFlag() to its decoder, so that a stop ends
// a long decode.
class ThumbnailWorker final : public ListWorker {
    Q_OBJECT

public:
    using TileMaker = std::function<ThumbnailResult(const QString& path)>;

    ThumbnailWorker(TileMaker makeTile, QStringList paths, QObject* parent = nullptr);
    ~ThumbnailWorker() override;

signals:
    // A null tile means the picture could not be made.
    void tileReady(int index, const QImage& tile, int audioMarker);

private:
    void makeItem(int index, const QString& path) override;

    TileMaker makeTile_;
};

} // namespace glimmora
