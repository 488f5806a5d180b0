#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace glimmora::test {

// A real folder that disappears with the test.
class TempFolder {
public:
    TempFolder();

    // The folder's path, ending with "/".
    QString path() const;
    // The full path of a name inside the folder.
    QString file(const QString& relative) const;

    // Creates the file (and its folders) with the given bytes; returns its full path.
    QString write(const QString& relative, const QByteArray& bytes = {}) const;
    QString makeFolder(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

} // namespace glimmora::test
