/*
 * Builds the modal yes/no question for deleting pictures: a question icon, sized by the style's
 * message-box metric, beside the word-wrapped question, then the check box and the button box. ask
 * runs the dialog with exec and returns whether Yes was chosen together with the state of the
 * check box, which is reported whatever the answer.
 */
#include "DeleteConfirmationDialog.h"

#include "batch/DeleteConfirmation.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace glimmora {

DeleteConfirmationDialog::DeleteConfirmationDialog(const QString& question, QWidget* parent)
    : QDialog(parent), dontDisplayAgain_(new QCheckBox(DeleteConfirmation::dontDisplayAgainText, this))
{
    setWindowTitle(DeleteConfirmation::title());

    auto* icon = new QLabel(this);
    const int iconSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSide));
    icon->setAlignment(Qt::AlignTop);
    auto* questionLabel = new QLabel(question, this);
    // Plain text, so a file name holding < or & is shown as typed.
    questionLabel->setTextFormat(Qt::PlainText);
    questionLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    // Deleting is not undone by a stray Enter.
    QPushButton* no = buttons->button(QDialogButtonBox::No);
    // A focused button with autoDefault would become the default; turning it off keeps Enter on
    // No.
    buttons->button(QDialogButtonBox::Yes)->setAutoDefault(false);
    no->setDefault(true);
    // Gives No the first focus as well, so Space also answers No.
    no->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* questionRow = new QHBoxLayout;
    questionRow->addWidget(icon);
    questionRow->addWidget(questionLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(questionRow);
    layout->addWidget(dontDisplayAgain_);
    layout->addWidget(buttons);
}

bool DeleteConfirmationDialog::dontDisplayAgain() const { return dontDisplayAgain_->isChecked(); }

DeletionAnswer DeleteConfirmationDialog::ask(const QString& question, QWidget* parent)
{
    DeleteConfirmationDialog dialog(question, parent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Read after exec returns, while the dialog on the stack still exists.
    return {confirmed, dialog.dontDisplayAgain()};
}

} // namespace glimmora
