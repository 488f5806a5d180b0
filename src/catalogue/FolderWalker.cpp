#include "FolderWalker.h"

#include <QFile>
#include <QList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace glimmora {
namespace {

enum class EntryKind { File, Folder, Other };

// Asks the file system when the listing does not say (some file systems never do) or names a
// link. A link counts as a file when it leads to one; links to folders, and broken links, are
// left out, so that no walk can run in a circle.
EntryKind kindFromStatus(int dirFd, const char* name)
{
    struct stat status;
    if (fstatat(dirFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::Other;
    if (S_ISLNK(status.st_mode))
        return fstatat(dirFd, name, &status, 0) == 0 && S_ISREG(status.st_mode) ? EntryKind::File
                                                                                : EntryKind::Other;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

// Devices, pipes and sockets are neither files nor folders to the walk: reading a pipe that
// looks like a list file would never end.
EntryKind kindOf(int dirFd, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        return kindFromStatus(dirFd, entry.d_name);
    default:
        return EntryKind::Other;
    }
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The files and folders of one folder. The folder is closed before any of them is handed on, so
// a deep walk does not hold one open folder per level.
QList<FolderEntry> listFolder(const QString& folder)
{
    QList<FolderEntry> entries;
    DIR* directory = opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return entries;
    const int dirFd = dirfd(directory);
    while (const dirent* entry = readdir(directory)) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        const EntryKind kind = kindOf(dirFd, *entry);
        if (kind != EntryKind::Other)
            entries.append(FolderEntry(folder, QFile::decodeName(entry->d_name), kind == EntryKind::Folder));
    }
    closedir(directory);
    return entries;
}

} // namespace

void FolderWalker::walk(const QString& folder, bool recursive)
{
    const QString start = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const FolderEntry& entry : listFolder(start)) {
        if (!recursive) {
            if (!entry.isFolder())
                onFile(entry.path(), entry);
            continue;
        }
        visit(start, entry);
        if (!keepGoing())
            return;
    }
}

void FolderWalker::visit(const QString& folder, const FolderEntry& entry)
{
    if (!entry.isFolder()) {
        onFile(folder + entry.name(), entry);
        return;
    }
    const QString subfolder = folder + entry.name() + u'/';
    onFolder(subfolder, entry);
    walk(subfolder, true);
}

void FolderWalker::onFolder(const QString&, const FolderEntry&) { }

void FolderWalker::onFile(const QString&, const FolderEntry&) { }

} // namespace glimmora
