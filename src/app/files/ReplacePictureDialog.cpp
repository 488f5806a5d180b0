/*
 * Builds the replace question's dialog: a heading, then a row for the existing and one for the
 * incoming picture, each a preview beside the picture's information as a table, then a row of
 * answer buttons. Each button stores its answer and closes the dialog, rejected for No and Cancel,
 * accepted otherwise; closing without a button goes through reject. DialogReplaceQuestion runs the
 * dialog modally and returns the stored answer.
 */
#include "ReplacePictureDialog.h"

#include "PicturePreview.h"
#include "app/shared/InformationTable.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

const QSize previewBox(120, 90);

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// One of the two pictures: its preview beside its information.
QLayout* pictureRow(const QString& path, const FormatRegistry& formats, QWidget* parent)
{
    auto* preview = new QLabel(parent);
    preview->setFixedSize(previewBox);
    preview->setAlignment(Qt::AlignCenter);
    // A file that cannot be read gives a null pixmap and leaves the box empty.
    preview->setPixmap(picturePreview(path, formats, previewBox));
    auto* information = new QLabel(parent);
    information->setTextFormat(Qt::RichText);
    // The table's second argument comes from the label's own font, three average character widths.
    information->setText(informationTable(pictureInformation(path, formats), information->fontMetrics().averageCharWidth() * 3));
    information->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* row = new QHBoxLayout;
    row->addWidget(preview);
    row->addWidget(information, 1);
    return row;
}

} // namespace

ReplacePictureDialog::ReplacePictureDialog(const ReplaceRequest& request, const FormatRegistry& formats,
                                           QWidget* parent)
    : QDialog(parent), severalPictures_(request.severalPictures)
{
    setWindowTitle(QStringLiteral("Confirm Picture Replace"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plainLabel(formatMessage(text(33603), {QFileInfo(request.existing).fileName()}), this));
    layout->addWidget(plainLabel(QStringLiteral("Would you like to replace the existing picture"), this));
    layout->addLayout(pictureRow(request.existing, formats, this));
    layout->addWidget(plainLabel(QStringLiteral("with this one?"), this));
    layout->addLayout(pictureRow(request.incoming, formats, this));

    auto* buttons = new QHBoxLayout;
    // The stretch comes first, so the buttons sit at the right.
    buttons->addStretch();
    layout->addLayout(buttons);
    const auto add = [&](const QString& buttonText, ReplaceAnswer answer) {
        QPushButton* button = addAnswerButton(buttonText, answer);
        buttons->addWidget(button);
        return button;
    };
    add(QStringLiteral("Yes"), ReplaceAnswer::Yes);
    QPushButton* yesToAll = add(QStringLiteral("Yes to All"), ReplaceAnswer::YesToAll);
    QPushButton* no = add(QStringLiteral("No"), ReplaceAnswer::No);
    // For a single picture the last button says "No" in place of "Cancel".
    QPushButton* cancel = severalPictures_ ? add(QStringLiteral("Cancel"), ReplaceAnswer::Cancel)
                                           : add(QStringLiteral("No"), ReplaceAnswer::No);
    // With a single picture the third and fourth buttons both say No; the third is hidden and
    // disabled with Yes to All, so only Yes and the last No remain.
    if (!severalPictures_) {
        for (QPushButton* offered : {yesToAll, no}) {
            offered->setEnabled(false);
            offered->hide();
        }
    }
    // Enter answers the cautious way: the No button in a run, and for a single picture the fourth
    // button, which then says No.
    QPushButton* cautious = severalPictures_ ? no : cancel;
    cautious->setDefault(true);
    cautious->setFocus();
}

QPushButton* ReplacePictureDialog::addAnswerButton(const QString& text, ReplaceAnswer answer)
{
    auto* button = new QPushButton(text, this);
    // With auto-default off, a focused button does not become the default, so Enter keeps to the
    // cautious button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, answer] { answerWith(answer); });
    return button;
}

void ReplacePictureDialog::answerWith(ReplaceAnswer answer)
{
    answer_ = answer;
    // ask reads answer() rather than the exec result, so Yes and Yes to All stay apart although
    // both are Accepted.
    done(answer == ReplaceAnswer::Cancel || answer == ReplaceAnswer::No ? Rejected : Accepted);
}

void ReplacePictureDialog::reject()
{
    // answerWith closes through done, not reject, so this runs only for Escape and the window's
    // close button.
    answer_ = severalPictures_ ? ReplaceAnswer::Cancel : ReplaceAnswer::No;
    QDialog::reject();
}

ReplaceAnswer DialogReplaceQuestion::ask(const ReplaceRequest& request)
{
    ReplacePictureDialog dialog(request, formats_, parent_);
    // The exec result is ignored: the answer was stored before the dialog closed.
    dialog.exec();
    return dialog.answer();
}

} // namespace glimmora
