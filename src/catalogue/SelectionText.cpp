/*
 * Builds the status-line text for a selection. Nothing selected gives a fixed string-table text,
 * and several pictures give a count message. A single picture gives its pixel size, read from the
 * header through its format, with its file size in the same wording as elsewhere.
 */
#include "SelectionText.h"

#include "SizeText.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QFileInfo>
#include <QSize>

namespace glimmora {

namespace {

// The picture's own size; 0 × 0 when its format cannot tell it.
QSize fullSizeOf(const QString& path, const FormatRegistry& formats) {
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    // A path with no format, or a header that cannot be read, yields 0 × 0 instead of an error.
    if (!format || !format->readHeader(path))
        return {0, 0};
    const PictureGeometry& geometry = format->geometry();
    // The full dimensions are used only when both are positive; otherwise the plain width and
    // height are taken.
    if (geometry.fullWidth > 0 && geometry.fullHeight > 0)
        return {geometry.fullWidth, geometry.fullHeight};
    return {geometry.width, geometry.height};
}

} // namespace

QString selectionText(const QStringList& selection, const FormatRegistry& formats, const QLocale& locale) {
    if (selection.isEmpty())
        return text(33217);
    if (selection.count() > 1)
        return formatMessage(text(33219), {int(selection.size())});
    const QString path = selection.constFirst();
    const QSize size = fullSizeOf(path, formats);
    const QString fileSize = fileSizeText(QFileInfo(path).size(), locale);
    return formatMessage(text(33218), {size.width(), size.height(), fileSize});
}

} // namespace glimmora
