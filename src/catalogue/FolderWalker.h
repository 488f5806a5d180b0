#pragma once

#include <QFileInfo>
#include <QString>

#include <utility>

namespace glimmora {

// One entry of a folder as a walk meets it. The walk learns only the name and whether it is a
// folder; size and times are read from the file system when a hook asks for them, because most
// walks never do and a stat per file would dominate the time of reading a large folder.
class FolderEntry {
public:
    FolderEntry(QString folder, QString name, bool isFolder)
        : folder_(std::move(folder)), name_(std::move(name)), isFolder_(isFolder)
    {
    }

    const QString& name() const { return name_; }
    bool isFolder() const { return isFolder_; }
    QString path() const { return folder_ + name_; }

    // Size, times and permissions, read when asked; a link to a file tells about the file.
    QFileInfo details() const { return QFileInfo(path()); }

private:
    QString folder_;
    QString name_;
    bool isFolder_;
};

// Walks a folder, flat or with its subfolders, and hands what it meets to the hooks. Files are
// regular files and links to them; folders are real folders: a link to a folder is never
// entered, so a walk always ends. Entries come in the order the file system lists them. A
// folder that cannot be read is passed over without a word.
class FolderWalker {
public:
    virtual ~FolderWalker() = default;

    // Flat: onFile for each file of the folder. Recursive: visit for each entry, going into
    // each subfolder as it is met (depth first), until keepGoing() says to stop.
    void walk(const QString& folder, bool recursive);

protected:
    // Calls onFile for a file; for a folder calls onFolder and then walks it.
    virtual void visit(const QString& folder, const FolderEntry& entry);
    // Asked after each visit of a recursive walk; a walk on another thread is cancelled here.
    virtual bool keepGoing() { return true; }
    // The subfolder's path ends with "/".
    virtual void onFolder(const QString& subfolder, const FolderEntry& entry);
    virtual void onFile(const QString& path, const FolderEntry& entry);
};

} // namespace glimmora
