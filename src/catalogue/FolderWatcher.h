#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

namespace glimmora {

// Watches the few folders a view shows (never their subtrees) and tells which of them changed:
// a file or folder made, removed or renamed in them, or the folder itself gone. A burst of
// changes, a copy of many files, is told once when it quietens (and now and then while it
// goes on), so that the views read a folder again once, not once per file.
class FolderWatcher : public QObject {
    Q_OBJECT

public:
    explicit FolderWatcher(QObject* parent = nullptr);

    // Replaces the folders watched. A folder that cannot be watched (missing, unreadable) is
    // tried again with the next call.
    void watch(const QStringList& folders);
    QStringList watched() const { return QStringList(folders_.cbegin(), folders_.cend()); }

signals:
    // The watched folders that changed since the last report, as clean paths.
    void foldersChanged(const QStringList& folders);

private:
    void noteChange(const QString& folder);
    void report();

    QFileSystemWatcher watcher_;
    QSet<QString> folders_;
    QSet<QString> changed_;
    QTimer quietTimer_;
    QElapsedTimer burstStarted_;
};

} // namespace glimmora
