/*
 * Counts the picture files directly inside a folder and turns such counts into the bracketed texts
 * shown beside folders and lists. PictureCounter adds up a count and rounded kilobytes as the
 * walker hands it each file. countFolderPictures runs it over one folder and returns the totals.
 */
#include "FolderAnnotation.h"

#include "FolderWalker.h"
#include "PictureExtensions.h"
#include "SizeText.h"

namespace glimmora {
namespace {

class PictureCounter : public FolderWalker {
public:
    PictureCounter(const PictureExtensions& extensions, const std::function<bool()>& stopRequested)
        : extensions_(extensions), stopRequested_(stopRequested)
    {
    }

    const FolderPictureCount& result() const { return result_; }

protected:
    void onFile(const QString&, const FolderEntry& entry) override
    {
        // Once a stop is requested, each later file is ignored, so the result keeps what was
        // counted before.
        if (!extensions_.hasPictureExtension(entry.name()) || (stopRequested_ && stopRequested_()))
            return;
        ++result_.count;
        // Each file is rounded on its own, to the nearest kilobyte: 1536 bytes count 2 and 511
        // bytes count 0.
        result_.kilobytes += (entry.details().size() + 512) / 1024;
    }

private:
    const PictureExtensions& extensions_;
    const std::function<bool()>& stopRequested_;
    FolderPictureCount result_;
};

} // namespace

FolderPictureCount countFolderPictures(const QString& folder, const PictureExtensions& extensions,
                                       const std::function<bool()>& stopRequested)
{
    PictureCounter counter(extensions, stopRequested);
    counter.walk(folder, false);
    return counter.result();
}

QString folderAnnotation(const FolderPictureCount& pictures, const QLocale& locale)
{
    if (pictures.count == 0)
        return {};
    return QStringLiteral("(%1) (%2)").arg(pictures.count).arg(sizeText(pictures.kilobytes, locale));
}

QString countAnnotation(int count) { return count > 0 ? QStringLiteral("(%1)").arg(count) : QString(); }

} // namespace glimmora
