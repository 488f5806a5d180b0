/*
 * Builds the properties text of a single picture and shows it in a fixed-size dialog.
 * picturePropertiesText puts the formatted folder line in front of the information text the
 * picture's format produces. The dialog turns that text into rich text with informationTable and
 * shows it in a bold label.
 */
#include "PicturePropertiesDialog.h"

#include "app/shared/InformationTable.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureInformation.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int folderLineText = 33614;  // "Folder:\t\t%1\n\n"

} // namespace

QString picturePropertiesText(const QString& path, const FormatRegistry& registry)
{
    const QFileInfo file(path);
    // absolutePath is the folder that holds the file, without the file name.
    const QString folderLine = formatMessage(text(folderLineText), {file.absolutePath()});
    return folderLine + pictureInformationText(path, registry);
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
    // The column gap is three average character widths, measured on the bold font because setFont
    // was called first.
    information->setText(informationTable(picturePropertiesText(path, registry), information->fontMetrics().averageCharWidth() * 3));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace glimmora
