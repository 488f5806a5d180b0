/*
 * Builds the mail panel from stored choices: a resize parameters editor, a box that strips picture
 * data and a box that sends the pictures unchanged, and reads them back together as a
 * MailPanelChoices. Ticking "send unchanged" disables the editor and the strip box, since only
 * converted copies use them; their values are still reported by choices().
 */
#include "MailPanel.h"

#include "ResizeParametersEditor.h"

#include "core/StringTable.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33216;
constexpr int severalUnchangedText = 33256;

// The singular label is fixed here, while the plural comes from the string table.
const QString oneUnchangedText = QStringLiteral("Send picture unchanged");

} // namespace

MailPanel::MailPanel(const MailPanelChoices& choices, QWidget* parent)
    : OutputPanel(text(titleText), QStringLiteral("Send"), parent),
      editor_(new ResizeParametersEditor(choices.parameters)),
      stripPictureData_(new QCheckBox(QStringLiteral("Don't send picture data"))),
      sendUnchanged_(new QCheckBox(oneUnchangedText))
{
    stripPictureData_->setObjectName(QStringLiteral("stripPictureData"));
    stripPictureData_->setChecked(choices.stripsPictureData);
    sendUnchanged_->setObjectName(QStringLiteral("sendUnchanged"));
    sendUnchanged_->setChecked(choices.sendsUnchanged);
    controls().addWidget(editor_);
    controls().addSpacing(4);
    controls().addWidget(stripPictureData_);
    controls().addWidget(sendUnchanged_);
    connect(sendUnchanged_, &QCheckBox::toggled, this, &MailPanel::followSendUnchanged);
    // Called once so that the enabled state matches the stored choice before any toggle happens.
    followSendUnchanged();
}

// The values follow MailPanelChoices' member order: parameters, stripping, unchanged.
MailPanelChoices MailPanel::choices() const { return {parameters(), stripsPictureData(), sendsUnchanged()}; }

ResizeParameters MailPanel::parameters() const { return editor_->parameters(); }

bool MailPanel::stripsPictureData() const { return stripPictureData_->isChecked(); }

bool MailPanel::sendsUnchanged() const { return sendUnchanged_->isChecked(); }

void MailPanel::setSeveralPictures(bool several)
{
    // The plural label is used when more than one picture is selected.
    sendUnchanged_->setText(several ? text(severalUnchangedText) : oneUnchangedText);
}

void MailPanel::followSendUnchanged()
{
    const bool changes = !sendUnchanged_->isChecked();
    editor_->setEnabled(changes);
    stripPictureData_->setEnabled(changes);
}

} // namespace glimmora
