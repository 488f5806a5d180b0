/*
 * Gives each test a real temporary folder that is removed with the object, and builds paths inside
 * it by joining onto a path that ends in a slash. The constructor, write and makeFolder throw
 * instead of returning a failure, so a test never goes on with a missing file.
 */
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace glimmora::test {

TempFolder::TempFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempFolder::path() const { return dir_.path() + QLatin1Char('/'); }

QString TempFolder::file(const QString& relative) const { return path() + relative; }

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString full = file(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    // A short write also throws: the count written must equal the size of bytes.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + full.toStdString());
    return full;
}

QString TempFolder::makeFolder(const QString& relative) const
{
    const QString full = file(relative);
    if (!QDir().mkpath(full))
        throw std::runtime_error("cannot create test folder " + full.toStdString());
    // The result ends in a slash, like path(), so further names can be joined onto it directly.
    return full.endsWith(QLatin1Char('/')) ? full : full + QLatin1Char('/');
}

} // namespace glimmora::test
