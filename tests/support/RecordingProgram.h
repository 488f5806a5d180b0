#pragma once

#include "TempFolder.h"

#include <QString>
#include <QStringList>

namespace glimmora::test {

// A program of the test's own in the folder: each run writes its arguments, one a line, into a
// file beside it and ends with the exit status.
class RecordingProgram {
public:
    RecordingProgram(const TempFolder& folder, int exitStatus);

    const QString& path() const { return path_; }
    // The arguments of the last run; none before the first.
    QStringList arguments() const;

private:
    QString path_;
    QString argumentsFile_;
};

} // namespace glimmora::test
