/*
 * Writes a small shell script into the temporary folder that records its arguments in a file
 * beside it, then exits with the given status. arguments() reads that file back.
 */
#include "RecordingProgram.h"

#include <QFile>

namespace glimmora::test {

RecordingProgram::RecordingProgram(const TempFolder& folder, int exitStatus)
{
    // Scripts with the same exit status in one folder share both the script and its arguments
    // file.
    const QString name = QStringLiteral("program-%1").arg(exitStatus);
    argumentsFile_ = folder.file(name + QStringLiteral(".arguments"));
    // The arguments appear at once and whole: a test reading them never sees half a run's.
    path_ = folder.write(name, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part'\nmv '%1.part' '%1'\nexit %2\n")
                                   .arg(argumentsFile_)
                                   .arg(exitStatus)
                                   .toUtf8());
    // Without the owner's execute bit the script could not be run.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList RecordingProgram::arguments() const
{
    QFile file(argumentsFile_);
    // A missing file gives an empty list. Empty arguments print empty lines, which SkipEmptyParts
    // drops.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

} // namespace glimmora::test
