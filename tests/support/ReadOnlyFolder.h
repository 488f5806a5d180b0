#pragma once

#include <QFile>
#include <QString>

#include <unistd.h>

namespace glimmora::test {

// Permission bits stop everyone but root: tests of refused writes skip when they run as root.
inline bool permissionsApply() { return ::geteuid() != 0; }

// Takes the write permission of a folder away while it lives, so that nothing can be made,
// renamed or removed in it; gives it back so that the temporary folder can go.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder) : folder_(std::move(folder)), saved_(QFile::permissions(folder_))
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(folder_, saved_); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    const QString folder_;
    const QFile::Permissions saved_;
};

} // namespace glimmora::test
