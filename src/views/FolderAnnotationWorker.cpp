#include "FolderAnnotationWorker.h"

namespace glimmora {

FolderAnnotationWorker::FolderAnnotationWorker(const PictureExtensions& extensions, QObject* parent)
    : QObject(parent), extensions_(extensions)
{
}

FolderAnnotationWorker::~FolderAnnotationWorker() { stopAndWait(); }

void FolderAnnotationWorker::request(const QString& folder)
{
    {
        const std::lock_guard lock(mutex_);
        if (queued_.contains(folder))
            return;
        queued_.insert(folder);
        waiting_.push_back(folder);
    }
    queueChanged_.notify_one();
    start();
}

void FolderAnnotationWorker::work()
{
    const auto stopRequested = [this] { return isStopRequested(); };
    for (QString folder = nextFolder(); !folder.isEmpty(); folder = nextFolder()) {
        const FolderPictureCount pictures = countFolderPictures(folder, extensions_, stopRequested);
        if (isStopRequested())
            return;
        emit counted(folder, pictures.count, pictures.kilobytes);
    }
}

void FolderAnnotationWorker::wake()
{
    {
        // Taken so that the notification cannot fall between the waiter's test and its wait.
        const std::lock_guard lock(mutex_);
    }
    queueChanged_.notify_all();
}

QString FolderAnnotationWorker::nextFolder()
{
    std::unique_lock lock(mutex_);
    queueChanged_.wait(lock, [this] { return isStopRequested() || !waiting_.empty(); });
    if (isStopRequested())
        return {};
    QString folder = std::move(waiting_.back());
    waiting_.pop_back();
    // Asked for again while it is being counted, it is counted again: it may have changed.
    queued_.remove(folder);
    return folder;
}

} // namespace glimmora
