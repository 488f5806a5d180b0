/*
 * Builds the copy and move window's texts from string-table messages. The mode picks the message,
 * which is filled with file names, sizes, positions and the target folder.
 */
#include "TransferTexts.h"

#include "catalogue/SizeText.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QFileInfo>

namespace glimmora {

QString transferTitle(TransferMode mode, const QStringList& pictures)
{
    qint64 bytes = 0;
    // Sizes are read from disk at this moment, so the title reflects the files as they stand when
    // it is built.
    for (const QString& picture : pictures)
        bytes += QFileInfo(picture).size();
    return formatMessage(text(mode == TransferMode::Copy ? 33634 : 33635), {fileSizeText(bytes)});
}

QString transferStatus(TransferMode mode, const QString& picture, int position, int count, const QString& targetFolder)
{
    const QFileInfo info(picture);
    return formatMessage(text(33636), {info.fileName(), fileSizeText(info.size()), position, count,
                                       targetFolder, text(mode == TransferMode::Copy ? 32936 : 32935)});
}

QString cancellingText(TransferMode mode) { return text(mode == TransferMode::Copy ? 33632 : 33633); }

} // namespace glimmora
