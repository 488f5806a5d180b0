#include "PictureLoader.h"

#include "PictureOverlays.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureInformation.h"
#include "core/WorkerThread.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/caches/ViewPicture.h"
#include "imaging/caches/ViewPictureSettings.h"
#include "jpeg/PictureDate.h"

#include <QFileInfo>
#include <QMetaObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace glimmora {

namespace {

// The picture view's own picture. The view paints it itself at its scroll offsets, so drawing
// only reports whether there is something to paint; a panorama in panorama mode fills the box.
class ShownPicture final : public ViewPicture {
public:
    // Called on the loading thread when a load has to decode the file.
    std::function<void()> onDecode;
    // A zoomed picture keeps the decoder's scale: it is not fitted into a box.
    bool fitsBox = true;

protected:
    void finish() override
    {
        if (fitsBox)
            return ViewPicture::finish();
        straighten();
        if (!resample({}, {}))
            pixels_ = {};
    }
    std::optional<RgbPixels> decode(PictureFormat& format) override
    {
        if (onDecode)
            onDecode();
        return ViewPicture::decode(format);
    }
    bool draw() override { return pixels_.width > 0 && pixels_.height > 0 && !pixels_.bytes.isEmpty(); }
    void drawError() override {}
    bool fillsBox() const override { return panoramaMode_ && format_ && format_->isPanorama(); }
};

// Zoomed pictures are large (twice the full resolution at the last level): one is kept.
constexpr int zoomedCacheCapacity = 1;

// The picture as the view draws it; a zoomed picture the decoder could not scale exactly is
// brought to the zoom level's size here, off the window's thread.
QImage shownImage(const ShownPicture& picture, const PictureRequest& request)
{
    QImage image = toQImage(picture.pixels());
    if (request.kind == PictureKind::Fitted)
        return image;
    const QSize zoomed(int(scaledLength(picture.fullSize().width(), request.scale)),
                       int(scaledLength(picture.fullSize().height(), request.scale)));
    if (image.size() == zoomed || zoomed.isEmpty())
        return image;
    return image.scaled(zoomed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool formatOffersLargerZoom(const FormatRegistry& formats, const QString& path)
{
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    return format && (format->capabilities() & FormatCapability::OffersLargerZoom);
}

// The texts of the upper left corner and of the comment band.
void describe(LoadedPicture& picture, const FormatRegistry& formats, const CommentSource& comments)
{
    const QString& path = picture.request.path;
    // The date the picture was taken (the file's time when it has none) for the short text; the
    // long text says when the file was last written, as every other place does.
    picture.dateText = pictureDateTexts(readPictureDate(path)).shortText;
    picture.informationText = pictureInformationText(path, formats);
    if (comments)
        picture.commentText = commentBandText(comments(path));
}

// The overview of the last zoomed picture: it is the same at every zoom level, so changing the
// level does not make it again.
class OverviewMemo {
public:
    QImage overviewOf(const QString& path, const QImage& zoomed, QSize fullSize)
    {
        const std::lock_guard lock(mutex_);
        if (path != path_ || fullSize != fullSize_ || overview_.isNull()) {
            overview_ = zoomOverviewPicture(zoomed, fullSize);
            path_ = path;
            fullSize_ = fullSize;
        }
        return overview_;
    }
    void forget(const QString& path)
    {
        const std::lock_guard lock(mutex_);
        if (path.isEmpty() || path == path_)
            overview_ = {};
    }

private:
    std::mutex mutex_;
    QString path_;
    QSize fullSize_;
    QImage overview_;
};

} // namespace

class PictureLoader::Worker final : public WorkerThread {
public:
    Worker(PictureLoader& owner, const FormatRegistry& formats, int fittedCacheCapacity)
        : owner_(owner), formats_(formats)
    {
        fitted_.setCacheCapacity(fittedCacheCapacity);
        zoomed_.setCacheCapacity(zoomedCacheCapacity);
        zoomed_.fitsBox = false;
        // The zoom levels above 100 % let the decoder enlarge.
        zoomed_.setMayEnlarge(true);
        fitted_.setAbortFlag(&abort_);
        zoomed_.setAbortFlag(&abort_);
    }
    ~Worker() override { stopAndWait(); }

    void submitShow(const PictureRequest& request)
    {
        {
            const std::lock_guard lock(queueMutex_);
            pendingShow_.reset();
            // A load given up already cannot be taken over.
            if (running_ && running_->request == request && !abort_) {
                running_->show = true;
            } else {
                pendingShow_ = request;
                // Whatever runs is no longer wanted first.
                if (running_)
                    abort_ = true;
            }
        }
        queued_.notify_all();
    }

    void submitPrefetch(const PictureRequest& request)
    {
        {
            const std::lock_guard lock(queueMutex_);
            if (running_ && running_->request == request)
                return;
            pendingPrefetch_ = request;
        }
        queued_.notify_all();
    }

    bool isCached(const PictureRequest& request)
    {
        const std::lock_guard lock(pictureMutex_);
        ShownPicture& picture = prepared(request);
        return picture.isCached(request.path);
    }

    void forgetFile(const QString& path)
    {
        fitted_.forgetFile(path);
        zoomed_.forgetFile(path);
        overviews_.forget(path);
    }

    void clearCaches()
    {
        fitted_.clearCache();
        zoomed_.clearCache();
        overviews_.forget({});
    }

    // Taken up by the next load, so that the window does not wait for one that runs.
    void setPictureSettings(const ViewPictureSettings& settings)
    {
        const std::lock_guard lock(queueMutex_);
        pendingSettings_ = settings;
    }

    void setCommentSource(CommentSource source)
    {
        const std::lock_guard lock(pictureMutex_);
        comments_ = std::move(source);
    }

    void setFittedCacheCapacity(int capacity) { fitted_.setCacheCapacity(capacity); }

protected:
    void work() override
    {
        while (std::optional<Job> job = nextJob())
            run(*job);
    }

    void wake() override
    {
        abort_ = true;
        queued_.notify_all();
    }

private:
    struct Job {
        PictureRequest request;
        bool show = false;
    };

    // Waits for a show or a prefetch; nothing when the thread is to stop.
    std::optional<Job> nextJob()
    {
        std::unique_lock lock(queueMutex_);
        running_.reset();
        queued_.wait(lock, [this] { return isStopRequested() || pendingShow_ || pendingPrefetch_; });
        if (isStopRequested())
            return std::nullopt;
        if (pendingShow_)
            running_ = Job{*std::exchange(pendingShow_, std::nullopt), true};
        else
            running_ = Job{*std::exchange(pendingPrefetch_, std::nullopt), false};
        abort_ = false;
        return running_;
    }

    ShownPicture& prepared(const PictureRequest& request)
    {
        applyPendingSettings();
        ShownPicture& picture = request.kind == PictureKind::Fitted ? fitted_ : zoomed_;
        if (request.kind == PictureKind::Fitted) {
            picture.setBox(request.box);
            picture.setScale({});
        } else {
            picture.setBox({0, 0});
            picture.setScale(request.scale);
        }
        picture.setPanoramaMode(request.panoramaMode);
        return picture;
    }

    void applyPendingSettings()
    {
        std::optional<ViewPictureSettings> settings;
        {
            const std::lock_guard lock(queueMutex_);
            settings = std::exchange(pendingSettings_, std::nullopt);
        }
        if (!settings)
            return;
        settings->applyTo(fitted_);
        settings->applyTo(zoomed_);
        overviews_.forget({});
    }

    bool runsShow()
    {
        const std::lock_guard lock(queueMutex_);
        return running_ && running_->show;
    }

    void run(const Job& job)
    {
        LoadedPicture result;
        result.request = job.request;
        bool loaded = false;
        CommentSource comments;
        {
            const std::lock_guard lock(pictureMutex_);
            ShownPicture& picture = prepared(job.request);
            picture.onDecode = [this, request = job.request] {
                if (runsShow())
                    post([request](PictureLoader& owner) { emit owner.decodingStarted(request); });
            };
            loaded = picture.load(job.request.path, formats_);
            picture.onDecode = nullptr;
            if (abort_)
                return;
            // The pixels are converted only for a show; a prefetch that became one is shown too.
            if (runsShow()) {
                if (loaded)
                    result.image = shownImage(picture, job.request);
                result.fullSize = picture.fullSize();
            }
            comments = comments_;
        }
        if (!runsShow()) {
            post([request = job.request](PictureLoader& owner) { emit owner.prefetched(request); });
            return;
        }
        result.formatZooms = loaded && formatOffersLargerZoom(formats_, job.request.path);
        if (job.request.kind == PictureKind::Fitted)
            describe(result, formats_, comments);
        if (job.request.kind == PictureKind::Zoomed)
            result.overview = overviews_.overviewOf(job.request.path, result.image, result.fullSize);
        post([result = std::move(result)](PictureLoader& owner) { emit owner.loaded(result); });
    }

    // Hands a result to the loader's thread; results still queued when the loader goes are
    // dropped with it.
    void post(std::function<void(PictureLoader&)> deliver)
    {
        PictureLoader* owner = &owner_;
        QMetaObject::invokeMethod(owner, [owner, deliver = std::move(deliver)] { deliver(*owner); },
                                  Qt::QueuedConnection);
    }

    PictureLoader& owner_;
    const FormatRegistry& formats_;

    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::optional<PictureRequest> pendingShow_;
    std::optional<PictureRequest> pendingPrefetch_;
    std::optional<Job> running_;
    std::optional<ViewPictureSettings> pendingSettings_;
    std::atomic_bool abort_ = false;

    // Held while a picture loads or is asked about.
    std::mutex pictureMutex_;
    ShownPicture fitted_;
    ShownPicture zoomed_;
    CommentSource comments_;
    OverviewMemo overviews_;
};

PictureLoader::PictureLoader(const FormatRegistry& formats, int fittedCacheCapacity, QObject* parent)
    : QObject(parent), worker_(std::make_unique<Worker>(*this, formats, fittedCacheCapacity))
{
    worker_->start();
}

PictureLoader::~PictureLoader() = default;

void PictureLoader::requestShow(const PictureRequest& request) { worker_->submitShow(request); }

void PictureLoader::requestPrefetch(const PictureRequest& request) { worker_->submitPrefetch(request); }

bool PictureLoader::isCached(const PictureRequest& request) const { return worker_->isCached(request); }

void PictureLoader::setPictureSettings(const ViewPictureSettings& settings) { worker_->setPictureSettings(settings); }

void PictureLoader::setCommentSource(CommentSource source) { worker_->setCommentSource(std::move(source)); }

void PictureLoader::forgetFile(const QString& path) { worker_->forgetFile(path); }

void PictureLoader::clearCaches() { worker_->clearCaches(); }

void PictureLoader::setFittedCacheCapacity(int capacity) { worker_->setFittedCacheCapacity(capacity); }

} // namespace glimmora
