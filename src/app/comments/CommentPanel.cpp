/*
 * Builds the comment panel: a caption, two check-box and edit-box pairs (comment list and picture
 * file), an add check box, and OK, Cancel and Apply. selectionChanged stores the selection, loads
 * both comments when exactly one picture is selected, and refreshes the controls. updateControls
 * hides the check boxes and edit boxes and disables OK and Apply while nothing is selected. apply
 * saves the three check boxes to settings, writes the comments under a wait cursor and emits
 * commentsNotWritten for any failures. OK applies and then asks to close; Cancel only asks to
 * close.
 */
#include "CommentPanel.h"

#include "app/shared/WaitCursor.h"

#include "catalogue/CommentWriting.h"
#include "core/StringTable.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// The same key and default are used to read a box's state in the constructor and to save it in
// apply.
const QString addToCommentKey = QStringLiteral("AddToComment");
const QString writeToListKey = QStringLiteral("WriteCommentToList");
const QString writeToFileKey = QStringLiteral("WriteCommentToFile");
constexpr bool addToCommentDefault = false;
constexpr bool writeToListDefault = true;
constexpr bool writeToFileDefault = false;

// "Add picture comment:" while one picture is selected, else "Change picture comment:".
constexpr int oneCaptionText = 33252;
constexpr int otherCaptionText = 33253;

// The label comes from the string table by its number.
QCheckBox* checkBox(int textNumber, const QString& toolTip, bool checked)
{
    auto* box = new QCheckBox(text(textNumber));
    box->setToolTip(toolTip);
    box->setChecked(checked);
    return box;
}

// The object name lets the box be found by name.
QLineEdit* editBox(const QString& name, const QString& toolTip)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setToolTip(toolTip);
    return edit;
}

QLabel* titleLabel()
{
    auto* title = new QLabel(text(33251));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

} // namespace

CommentPanel::CommentPanel(CommentStore& comments, const FormatRegistry& formats, SettingsStore& settings,
                           std::function<void(const QString& path)> pictureChanged, QWidget* parent)
    : QWidget(parent),
      comments_(comments),
      formats_(formats),
      settings_(settings),
      pictureChanged_(std::move(pictureChanged)),
      caption_(new QLabel),
      listBox_(checkBox(33526, QStringLiteral("Keep the comment in the program's comment list."),
                        settings.getBool(writeToListKey, writeToListDefault))),
      listEdit_(editBox(QStringLiteral("listComment"), QStringLiteral("The comment kept in the comment list."))),
      fileBox_(checkBox(33527, QStringLiteral("Store the comment inside the picture file."),
                        settings.getBool(writeToFileKey, writeToFileDefault))),
      fileEdit_(editBox(QStringLiteral("fileComment"), QStringLiteral("The comment stored inside the picture file."))),
      addBox_(checkBox(33254, {}, settings.getBool(addToCommentKey, addToCommentDefault))),
      okButton_(new QPushButton(text(32865))),
      cancelButton_(new QPushButton(text(32819))),
      applyButton_(new QPushButton(text(33193)))
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {okButton_, cancelButton_, applyButton_}) {
        // Without this a focused button would become the default and take Enter from OK.
        button->setAutoDefault(false);
        // The selection view is narrow: a button needs only room for its text.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
        buttons->addWidget(button);
    }
    // Enter in an edit box writes the comment, as OK does.
    okButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(titleLabel());
    layout->addSpacing(4);
    for (QWidget* control : std::initializer_list<QWidget*>{caption_, listBox_, listEdit_, fileBox_, fileEdit_, addBox_})
        layout->addWidget(control);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Keeps the controls at the top when the panel is taller than they need.
    layout->addStretch(1);

    connect(listBox_, &QCheckBox::toggled, this, &CommentPanel::updateControls);
    connect(fileBox_, &QCheckBox::toggled, this, &CommentPanel::updateControls);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        apply();
        emit closeRequested();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &CommentPanel::closeRequested);
    connect(applyButton_, &QPushButton::clicked, this, &CommentPanel::apply);

    // Selection is still empty here, so the panel starts with its boxes hidden and OK and Apply
    // disabled.
    updateControls();
}

void CommentPanel::selectionChanged(const QStringList& selected)
{
    selected_ = selected;
    // Reset first, so that any selection other than exactly one picture leaves the file box
    // allowed; only a single picture asks its format.
    fileCommentPossible_ = true;
    if (selected_.size() == 1)
        showCommentsOf(selected_.front());
    updateControls();
}

void CommentPanel::apply()
{
    // Saved before writing, so the choices are kept even when writing fails.
    settings_.setBool(addToCommentKey, addBox_->isChecked(), addToCommentDefault);
    settings_.setBool(writeToListKey, listBox_->isChecked(), writeToListDefault);
    settings_.setBool(writeToFileKey, fileBox_->isChecked(), writeToFileDefault);

    // CopyOriginal is read with a default of true and passed on in the request as it stands.
    const CommentRequest request{listEdit_->text(),     fileEdit_->text(),      listBox_->isChecked(),
                                 fileBox_->isChecked(), addBox_->isChecked(),
                                 settings_.getBool(QStringLiteral("CopyOriginal"), true)};
    // The lambda limits the wait cursor to the writing, so the cursor is restored before any
    // failure is signalled.
    const QList<PictureCommentResult> results = [&] {
        const WaitCursor wait;
        return writeComments(selected_, request, comments_, formats_, pictureChanged_);
    }();
    if (const QList<FileFailure> failures = commentFailures(results); !failures.isEmpty())
        emit commentsNotWritten(failures);
}

void CommentPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shows that come from the window system leave the focus where it is; only a show by the
    // program moves it.
    if (event->spontaneous())
        return;
    // The edit boxes are enabled only while their check boxes are checked.
    for (QWidget* candidate : std::initializer_list<QWidget*>{listEdit_, fileEdit_, okButton_, cancelButton_}) {
        // Cancel is never disabled, so with nothing else enabled the focus ends on it.
        if (candidate->isEnabled()) {
            candidate->setFocus();
            return;
        }
    }
}

void CommentPanel::showCommentsOf(const QString& path)
{
    listEdit_->setText(comments_.getComment(path));
    // A path that no format handles gives null: the file box is then disabled and the file edit
    // box emptied.
    const std::unique_ptr<PictureFormat> format = formats_.createFor(path);
    fileCommentPossible_ = format && (format->capabilities() & FormatCapability::StoresComment);
    fileEdit_->setText(format ? format->readInformation(path) : QString());
}

void CommentPanel::updateControls()
{
    const bool anySelected = !selected_.isEmpty();
    // The caption is the only selection control still visible when nothing is selected.
    caption_->setText(text(selected_.size() == 1 ? oneCaptionText : otherCaptionText));
    // Disabled before they are hidden, so that the focus leaves them for a control that stays.
    listBox_->setEnabled(anySelected);
    listEdit_->setEnabled(anySelected && listBox_->isChecked());
    fileBox_->setEnabled(anySelected && fileCommentPossible_);
    fileEdit_->setEnabled(anySelected && fileCommentPossible_ && fileBox_->isChecked());
    addBox_->setEnabled(anySelected);
    // Hidden after the enabling above, in keeping with the ordering comment.
    for (QWidget* control : std::initializer_list<QWidget*>{listBox_, listEdit_, fileBox_, fileEdit_, addBox_})
        control->setVisible(anySelected);
    okButton_->setEnabled(anySelected);
    applyButton_->setEnabled(anySelected);
}

} // namespace glimmora
