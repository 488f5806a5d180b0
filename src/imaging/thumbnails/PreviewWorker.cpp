/*
 * Decodes previews one path at a time on a worker thread. request() overwrites a single waiting
 * slot, so of the paths asked for during a decode only the latest is decoded next. After each
 * decode the worker rests, and a new request does not shorten that rest; only a stop does. A stop
 * also ends the wait for a path, and work() then returns.
 */
#include "PreviewWorker.h"

#include "ThumbnailPicture.h"
#include "imaging/pixels/PixelImageConversion.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr int restPerDecoding = 3;
constexpr std::chrono::steady_clock::duration shortestInterval = std::chrono::milliseconds(50);

} // namespace

QImage previewImage(const QString& path, const FormatRegistry& formats, QSize box)
{
    ThumbnailPicture picture;
    picture.setBox(box);
    if (!picture.load(path, formats) || !picture.isLoaded())
        return {};
    return toQImage(picture.pixels());
}

PreviewWorker::PreviewWorker(const FormatRegistry& formats, QSize box, QObject* parent)
    : QObject(parent), formats_(formats), box_(box)
{
    // Last, once every member is there for the thread.
    start();
}

PreviewWorker::~PreviewWorker() { stopAndWait(); }

void PreviewWorker::request(const QString& path)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_ = path;
    }
    requested_.notify_one();
}

void PreviewWorker::work()
{
    for (QString path = nextPath(); !path.isEmpty(); path = nextPath()) {
        const auto started = std::chrono::steady_clock::now();
        // An empty QImage reports a picture that could not be loaded.
        emit ready(path, previewImage(path, formats_, box_));
        restAfter(std::chrono::steady_clock::now() - started);
    }
}

void PreviewWorker::restAfter(std::chrono::steady_clock::duration decoding)
{
    // The rest is three times the decode, but at least enough to make decode plus rest 50 ms: a 10
    // ms decode rests 40 ms, and a 30 ms decode rests 90 ms.
    const auto rest = std::max(restPerDecoding * decoding, shortestInterval - decoding);
    std::unique_lock lock(mutex_);
    requested_.wait_for(lock, rest, [this] { return isStopRequested(); });
}

void PreviewWorker::wake()
{
    {
        // Taken so that the notification cannot fall between the waiter's test and its wait.
        const std::lock_guard lock(mutex_);
    }
    requested_.notify_all();
}

QString PreviewWorker::nextPath()
{
    std::unique_lock lock(mutex_);
    requested_.wait(lock, [this] { return isStopRequested() || !waiting_.isEmpty(); });
    if (isStopRequested())
        return {};
    return std::exchange(waiting_, QString());
}

} // namespace glimmora
