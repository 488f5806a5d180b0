#pragma once

#include "imaging/ScaleRatio.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace glimmora {

class FormatRegistry;

// Which of the picture view's two pictures a load is for.
enum class PictureKind {
    Fitted,  // fitted into the view's box
    Zoomed,  // without a box, at the zoom level's scale
};

// One load the picture view asks for.
struct PictureRequest {
    PictureKind kind = PictureKind::Fitted;
    QString path;
    QSize box;              // Fitted: the view's size
    ScaleRatio scale;       // Zoomed: the zoom level's scale
    bool panoramaMode = false;

    bool operator==(const PictureRequest&) const = default;
};

// A loaded picture as the view draws it.
struct LoadedPicture {
    PictureRequest request;
    QImage image;        // null when the picture could not be read
    QSize fullSize;      // the picture's size in the file, straightened
    bool formatZooms = false;
};

// Loads the picture view's pictures on a thread of its own, so that decoding a large picture
// never blocks the window, and keeps them in the pictures' caches. A show replaces a show that
// waits and gives up a load that runs for something else; a prefetch runs only when no show
// waits. Results come back as queued signals on the loader's thread.
class PictureLoader : public QObject {
    Q_OBJECT

public:
    PictureLoader(const FormatRegistry& formats, int fittedCacheCapacity, QObject* parent = nullptr);
    ~PictureLoader() override;

    void requestShow(const PictureRequest& request);
    // Decodes the picture into the cache, telling nothing but prefetched().
    void requestPrefetch(const PictureRequest& request);
    // Whether showing the request needs no decode. Waits while a load runs.
    bool isCached(const PictureRequest& request) const;

    // The cache events of the program.
    void forgetFile(const QString& path);
    void clearCaches();
    void setFittedCacheCapacity(int capacity);

signals:
    // A show needs a real decode: the view may say that it waits.
    void decodingStarted(const PictureRequest& request);
    void loaded(const LoadedPicture& picture);
    void prefetched(const PictureRequest& request);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace glimmora
