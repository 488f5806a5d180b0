#include "PicturePropertiesDialog.h"

#include "catalogue/FormatRegistry.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"
#include "jpeg/PictureDate.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int folderLineText = 33614;  // "Folder:\t\t%1\n\n"

// The lines are "Label:\tvalue", with as many tabs as a label needed on the old tab stops; a
// table keeps the values in one column whatever the width of the labels in this font.
QString asTable(const QString& tabbedText, int labelGap)
{
    QStringList lines = tabbedText.split(u'\n');
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QString rows;
    for (const QString& line : lines) {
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

} // namespace

QString picturePropertiesText(const QString& path, const FormatRegistry& registry)
{
    const QFileInfo file(path);
    const QString folderLine = formatMessage(text(folderLineText), {file.absolutePath()});
    const std::unique_ptr<PictureFormat> format = registry.createFor(path);
    if (!format)
        return folderLine;
    return folderLine
           + format->informationText(path, file.size(), pictureDateTexts(file.lastModified()).shortText);
}

PicturePropertiesDialog::PicturePropertiesDialog(const QString& path, const FormatRegistry& registry, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(formatMessage(QStringLiteral("Properties of %1"), {QFileInfo(path).fileName()}));

    auto* information = new QLabel;
    QFont bold = information->font();
    bold.setBold(true);
    information->setFont(bold);
    information->setTextFormat(Qt::RichText);
    information->setText(asTable(picturePropertiesText(path, registry), information->fontMetrics().averageCharWidth() * 3));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace glimmora
