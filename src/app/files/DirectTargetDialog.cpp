/*
 * Edits one direct copy/move target, read from settings by its number at construction and stored
 * back only by accept. The description is HTML rebuilt by showTarget after every change: a bold
 * title, then a sentence whose folder and mode word are links with the plain hrefs "folder" and
 * "mode". With link opening off, clicks reach linkClicked instead of being followed. The folder
 * chooser is passed in and defaults to the system folder dialog.
 */
#include "DirectTargetDialog.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// linkClicked compares the clicked URL's text with these two values.
const QString modeLink = QStringLiteral("mode");
const QString folderLink = QStringLiteral("folder");

QString link(const QString& target, const QString& shown)
{
    // Only the shown text is escaped; the target is always one of the two constants above.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, shown.toHtmlEscaped());
}

QString modeWord(TransferMode mode) { return text(mode == TransferMode::Move ? 32927 : 32928); }

} // namespace

DirectTargetDialog::DirectTargetDialog(SettingsStore& settings, int number, QWidget* parent,
                                       FolderChooser chooseFolder)
    : QDialog(parent),
      settings_(settings),
      number_(number),
      target_(DirectTarget::read(settings, number)),
      chooseFolder_(std::move(chooseFolder)),
      title_(new QLineEdit(target_.title, this)),
      description_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Direct copy/move"));
    // Without this the browser would try to follow the link and replace the description.
    description_->setOpenLinks(false);
    description_->setMinimumWidth(420);
    connect(description_, &QTextBrowser::anchorClicked, this, &DirectTargetDialog::linkClicked);
    connect(title_, &QLineEdit::textChanged, this, &DirectTargetDialog::titleEdited);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(description_, 1);
    layout->addWidget(title_);
    layout->addWidget(buttons);
    showTarget();
}

void DirectTargetDialog::accept()
{
    target_.store(settings_, number_);
    QDialog::accept();
}

std::optional<DirectTarget> DirectTargetDialog::ask(SettingsStore& settings, int number, QWidget* parent)
{
    DirectTargetDialog dialog(settings, number, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.target();
}

QString DirectTargetDialog::chooseFolderWithDialog(QWidget* parent, const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

void DirectTargetDialog::linkClicked(const QUrl& clicked)
{
    // Each click swaps Move and Copy.
    if (clicked.toString() == modeLink) {
        target_.mode = target_.mode == TransferMode::Move ? TransferMode::Copy : TransferMode::Move;
    } else if (clicked.toString() == folderLink) {
        const QString chosen = chooseFolder_(this, text(33602), target_.folder);
        // An empty answer means the chooser was cancelled: the folder stays and nothing is
        // redrawn.
        if (chosen.isEmpty())
            return;
        target_.folder = chosen;
    }
    showTarget();
}

void DirectTargetDialog::titleEdited(const QString& title)
{
    // An emptied title line stands for the default title, which is shown in its place.
    target_.title = title.isEmpty() ? DirectTarget::defaultTitle(number_) : title;
    if (title.isEmpty())
        title_->setText(target_.title);
    showTarget();
}

void DirectTargetDialog::showTarget()
{
    // The template is escaped before the link markup goes into its placeholders, so the links stay
    // markup while the template's own characters do not.
    const QString sentence = formatMessage(text(33601).toHtmlEscaped(),
                                           {link(folderLink, target_.folder), link(modeLink, modeWord(target_.mode))});
    // The title is escaped too, since the user types it.
    description_->setHtml(QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(target_.title.toHtmlEscaped(), sentence));
}

} // namespace glimmora
