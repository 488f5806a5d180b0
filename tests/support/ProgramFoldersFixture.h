#pragma once

#include "TempFolder.h"

#include "core/SettingsStore.h"

namespace glimmora::test {

// A program folder and a personal folder inside a temporary folder, so that settings and list
// files are read and written there.
inline ProgramFolders foldersIn(const TempFolder& root)
{
    ProgramFolders folders;
    folders.programFile = root.file(QStringLiteral("program/glimmora"));
    folders.programFolder = root.makeFolder(QStringLiteral("program"));
    folders.personalFolder = root.makeFolder(QStringLiteral("personal"));
    return folders;
}

} // namespace glimmora::test
