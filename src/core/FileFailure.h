#pragma once

#include <QList>
#include <QString>

namespace glimmora {

// A file that could not be worked on, and why, in words for the user ("the folder is
// read-only"). Produced where the work fails, told where the user is.
struct FileFailure {
    QString path;
    QString reason;
};

// Why the file at path cannot be changed or replaced: it is gone, its folder cannot be
// written (replacing a file writes the folder), the file is write-protected, or the disk is
// full. Empty when the file system shows none of these.
QString fileProblem(const QString& path);

// Why no new file can be made in the folder: it is gone, cannot be written, or its disk is full.
// Empty when the file system shows none of these.
QString folderProblem(const QString& folder);

// The reason the file system gives for path, else the fallback.
FileFailure fileFailure(const QString& path, const QString& fallbackReason);

// A new file from source that could not be made in folder: source is gone, or the folder has a
// problem; else the fallback.
FileFailure copyFailure(const QString& source, const QString& folder, const QString& fallbackReason);

// A picture that could not be read: it is gone, or its content is no picture that can be read.
FileFailure readFailure(const QString& path);

// "Could not rotate IMG_0001.JPG: the folder is read-only." The action is a verb phrase with
// "%1" where the file name goes ("rotate %1", "turn %1 grey").
QString failureText(const QString& action, const FileFailure& failure);

// A run's failures in one message: one failure as failureText says; several as the action on
// their number ("Could not rotate 3 pictures:"), then a line per picture with its reason.
QString failuresText(const QString& action, const QList<FileFailure>& failures);

} // namespace glimmora
