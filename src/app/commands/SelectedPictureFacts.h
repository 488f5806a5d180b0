#pragma once

#include "CommandTable.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace glimmora {

class FormatRegistry;
class PathArray;

// What the enabling rules need to know of the one selected picture: its format's capabilities,
// and what its file allows.
SelectedPicture readSelectedPicture(const FormatRegistry& formats, const QString& path);

// Whether the format of some selected picture can write; stops at the first that can.
bool anySelectedWritable(const FormatRegistry& formats, const PathArray& selection);

// The rules run before every key press; the facts of the selected picture, which read its file,
// are kept until the picture or its file changes.
class SelectedPictureFacts {
public:
    explicit SelectedPictureFacts(const FormatRegistry& formats) : formats_(formats) {}

    const SelectedPicture& of(const QString& path);

private:
    const FormatRegistry& formats_;
    QString path_;
    QDateTime modified_;
    qint64 size_ = -1;
    bool backupExists_ = false;
    std::optional<SelectedPicture> facts_;
};

} // namespace glimmora
