#pragma once

#include "imaging/resampling/ScaleRatio.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace glimmora {

class FormatRegistry;
struct ViewPictureSettings;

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

// A loaded picture as the view draws it, with everything the view shows of it that needs the
// file, so that the window's thread never waits for a disk or a large picture.
struct LoadedPicture {
    PictureRequest request;
    QImage image;        // null when the picture could not be read
    QSize fullSize;      // the picture's size in the file, straightened
    bool formatZooms = false;
    QImage overview;     // Zoomed: the whole picture reduced to the overview's size
    QString dateText;    // Fitted: the picture's date, or the file's time without one
    QString informationText;  // Fitted: the format's information text
    QString commentText; // Fitted: the comment band's text
};

// The comment texts of a picture in the comment band's order; called on the loader's thread.
using CommentSource = std::function<QStringList(const QString& path)>;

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

    // How the pictures are made from now on; the window's thread reads the settings.
    void setPictureSettings(const ViewPictureSettings& settings);
    // Where the comment band's texts come from; without a source the band stays empty.
    void setCommentSource(CommentSource source);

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
