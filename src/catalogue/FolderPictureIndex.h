#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace glimmora {

// The picture last chosen in each folder, so that coming back to a folder shows it again. Kept
// for the run only.
class FolderPictureIndex {
public:
    void remember(const QString& folder, int index);
    // The remembered index while it still lies within a list of listSize pictures.
    std::optional<int> indexFor(const QString& folder, int listSize) const;
    // The folder and every folder below it now live under newFolder.
    void followRename(const QString& oldFolder, const QString& newFolder);

private:
    QHash<QString, int> indexes_;
};

} // namespace glimmora
