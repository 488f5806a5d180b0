/*
 * Builds an HTML table from tabbed lines. The first field of each line is the label, padded
 * labelGap pixels on its right, and the other fields, joined by spaces, are the value.
 */
#include "InformationTable.h"

#include <QStringList>

namespace glimmora {

QString informationTable(const QString& tabbedText, int labelGap)
{
    QStringList lines = tabbedText.split(u'\n');
    // Dropping trailing empty lines keeps a final newline from adding a blank row.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QString rows;
    for (const QString& line : lines) {
        // Runs of tabs give no empty fields. A line without two fields spans both columns.
        const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
        if (fields.size() < 2) {
            const QString whole = fields.isEmpty() ? QStringLiteral("&nbsp;") : fields.constFirst().toHtmlEscaped();
            rows += QStringLiteral("<tr><td colspan=\"2\">") + whole + QStringLiteral("</td></tr>");
            continue;
        }
        rows += QStringLiteral("<tr><td style=\"padding-right:%1px\">").arg(labelGap) + fields.constFirst().toHtmlEscaped()
                + QStringLiteral("</td><td>") + fields.mid(1).join(u' ').toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">") + rows + QStringLiteral("</table>");
}

} // namespace glimmora
