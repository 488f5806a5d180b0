#pragma once

#include "core/Outcome.h"

#include <QString>

namespace glimmora {

// Copying and moving picture files so that at every moment each picture is whole in at least
// one place, and an existing file is replaced only when the caller says so (after asking).

enum class ExistingTarget { Keep, Replace };

// Renames in one step and fails, changing nothing, when the target exists.
Outcome renameWithoutReplacing(const QString& from, const QString& to);

// Copies through a temporary file beside the target that is checked for its size and then
// renamed into place; a failure leaves no file behind. A copy that replaces a file is flushed to
// disk before it does. The copy keeps the source's modification time and permissions.
Outcome copyFile(const QString& from, const QString& to, ExistingTarget existing);

// A rename within one file system; across file systems a copy as above, flushed to disk, after
// which the source is deleted. The move succeeds only when the source is gone.
Outcome moveFile(const QString& from, const QString& to, ExistingTarget existing);

} // namespace glimmora
