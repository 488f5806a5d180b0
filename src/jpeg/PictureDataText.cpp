/*
 * Renders the picture-data sections as plain text. nameWidth finds the widest name over all
 * sections, and every section is written with that one width, so values line up across the whole
 * text, not just within a section.
 */
#include "PictureDataText.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr int headingText = 32804;

// The longest name of all sections and one blank, so that every value starts in one column.
qsizetype nameWidth(const QList<PictureDataSection>& sections)
{
    qsizetype widest = 0;
    for (const PictureDataSection& section : sections) {
        for (const PictureDataRow& row : section.rows)
            widest = std::max(widest, row.name.size());
    }
    // One column more than the widest name: names of 12 and 9 characters give 13, and ": "
    // follows.
    return widest + 1;
}

QString sectionText(const PictureDataSection& section, qsizetype width)
{
    // The rule under the title is as wide as the name column.
    QString text = QLatin1Char('\n') + section.title + QLatin1Char('\n') + QString(width, QLatin1Char('-'))
        + QLatin1Char('\n');
    for (const PictureDataRow& row : section.rows)
        text += row.name.leftJustified(width) + QStringLiteral(": ") + row.text.trimmed() + QLatin1Char('\n');
    return text;
}

} // namespace

QString pictureDataText(const QString& path, const QList<PictureDataSection>& sections)
{
    const qsizetype width = nameWidth(sections);
    QString text = formatMessage(glimmora::text(headingText), {path}) + QLatin1Char('\n');
    for (const PictureDataSection& section : sections)
        text += sectionText(section, width);
    return text;
}

QString pictureDataText(const QString& path, const PictureDataOptions& options)
{
    return pictureDataText(path, pictureDataSections(readListedPictureData(path, options), options));
}

} // namespace glimmora
