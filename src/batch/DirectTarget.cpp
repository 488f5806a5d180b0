/*
 * Reads and writes the Ctrl+number targets, one setting each, with parse putting defaults in place
 * of missing or unusable parts. Also provides the folder helpers those targets use.
 */
#include "DirectTarget.h"

#include "core/MessageFormat.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

namespace glimmora {
namespace {

const QChar separator = u'|';
const QString moveValue = QStringLiteral("1");
const QString copyValue = QStringLiteral("2");

} // namespace

QString DirectTarget::settingsKey(int number) { return QStringLiteral("DirectCopy%1").arg(number); }

QString DirectTarget::defaultTitle(int number) { return formatMessage(text(33600), {number}); }

DirectTarget DirectTarget::parse(const QString& value, int number)
{
    // QStringList::value returns an empty string for a missing part. So a stored value of
    // "Holiday" alone gives that title, the default folder and copy mode.
    const QStringList parts = value.split(separator);
    const QString title = parts.value(0);
    const QString folder = parts.value(1);
    // A stored folder that is gone or cannot be written is replaced by defaultTargetFolder rather
    // than kept.
    return {title.isEmpty() ? defaultTitle(number) : title,
            folder.isEmpty() || !isWritableFolder(folder) ? defaultTargetFolder() : folder,
            parts.value(2) == moveValue ? TransferMode::Move : TransferMode::Copy};
}

DirectTarget DirectTarget::read(const SettingsStore& settings, int number)
{
    return parse(settings.getText(settingsKey(number)), number);
}

void DirectTarget::store(SettingsStore& settings, int number) const
{
    const QString storedTitle = title.size() <= 1 ? QString() : title;
    const QString storedMode = mode == TransferMode::Move ? moveValue : copyValue;
    // All three parts are written even when empty. For example, a one-letter title with folder
    // /pics and move mode is stored as "|/pics|1".
    settings.setText(settingsKey(number), QStringList{storedTitle, folder, storedMode}.join(separator));
}

QString defaultTargetFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool isWritableFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // The XXXXXX template gives a unique name. The probe file is removed when probe goes out of
    // scope, so only whether it opened is tested.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".glimmora-XXXXXX")));
    return probe.open();
}

QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace glimmora
