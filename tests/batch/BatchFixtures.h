#pragma once

#include "batch/TransferListener.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>

namespace glimmora::test {

// The contents of a file; empty when it is missing.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Remembers what a copy or move told, one line each.
class RecordingListener : public TransferListener {
public:
    void seriesBegins() override { heard.append(QStringLiteral("begin")); }
    void seriesEnds() override { heard.append(QStringLiteral("end")); }
    void pictureCopied(const QString& from, const QString& to) override
    {
        heard.append(QStringLiteral("copied %1 -> %2").arg(from, to));
    }
    void pictureMoved(const QString& from, const QString& to) override
    {
        heard.append(QStringLiteral("moved %1 -> %2").arg(from, to));
    }

    QStringList heard;
};

// A folder on another file system than the temporary folders (the memory of /dev/shm), when the
// machine has one; isValid() is false otherwise.
class OtherFileSystemFolder {
public:
    explicit OtherFileSystemFolder(const QString& besides)
    {
        struct stat shared = {}, local = {};
        if (::stat("/dev/shm", &shared) == 0 && ::stat(QFile::encodeName(besides).constData(), &local) == 0
            && shared.st_dev != local.st_dev)
            folder_.emplace(QStringLiteral("/dev/shm/glimmora-test-XXXXXX"));
    }

    bool isValid() const { return folder_ && folder_->isValid(); }
    QString path() const { return folder_->path() + u'/'; }

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace glimmora::test
