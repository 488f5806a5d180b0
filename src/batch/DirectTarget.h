#pragma once

#include "PictureTransfer.h"

#include <QString>

namespace glimmora {

class SettingsStore;

// One of the four stored targets of Ctrl+1 to Ctrl+4, kept in the setting "DirectCopy<n>" as
// title, folder and "1" (move) or "2" (copy), joined by "|".
struct DirectTarget {
    static constexpr int count = 4;

    QString title;
    QString folder;
    TransferMode mode = TransferMode::Copy;

    // The stored value with the defaults in place of what is missing: the title "Target folder
    // <n>", the pictures folder for a folder that is not given or cannot be written, copy for
    // anything but "1".
    static DirectTarget parse(const QString& value, int number);
    static DirectTarget read(const SettingsStore& settings, int number);
    // A title of a single character or less is stored empty, so that the default comes back.
    void store(SettingsStore& settings, int number) const;

    static QString settingsKey(int number);
    static QString defaultTitle(int number);
};

// The user's pictures folder, or the documents folder when there is none.
QString defaultTargetFolder();

// Whether a file can be made in the folder: a uniquely named file is made and removed again, so
// that nothing of the user's is touched.
bool isWritableFolder(const QString& folder);

// The folder with a trailing "/".
QString withTrailingSlash(const QString& folder);

} // namespace glimmora
