/*
 * Builds the resize panel from stored choices: the parameters editor above three check boxes, all
 * placed in OutputPanel's controls area. choices() reads the widgets back into a
 * ResizePanelChoices. Ticking "For internet use" hands the editor's switches over to the internet
 * mode and enables the better-quality box.
 */
#include "ResizePanel.h"

#include "ResizeParametersEditor.h"

#include "core/StringTable.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33049;
constexpr int changeText = 33315;
constexpr int makeCopyText = 33309;

QCheckBox* checkBox(const QString& name, const QString& label, bool checked)
{
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

} // namespace

ResizePanel::ResizePanel(const ResizePanelChoices& choices, QWidget* parent)
    : OutputPanel(text(titleText), text(changeText), parent), editor_(new ResizeParametersEditor(choices.parameters)),
      forInternet_(checkBox(QStringLiteral("forInternet"), QStringLiteral("For internet use"), choices.forInternet)),
      betterQuality_(checkBox(QStringLiteral("betterQuality"), QStringLiteral("Use better quality"),
                              choices.internetHighQuality)),
      makeCopy_(checkBox(QStringLiteral("makeCopy"), text(makeCopyText), choices.makeCopy))
{
    controls().addWidget(editor_);
    controls().addSpacing(4);
    controls().addWidget(forInternet_);
    controls().addWidget(betterQuality_);
    controls().addWidget(makeCopy_);
    // followInternetUse runs once after the connection so that a stored forInternet of true
    // already shows in the editor and the better-quality box; toggled fires only on later changes.
    connect(forInternet_, &QCheckBox::toggled, this, &ResizePanel::followInternetUse);
    followInternetUse();
}

ResizePanelChoices ResizePanel::choices() const
{
    // The braces follow ResizePanelChoices' field order: parameters, makeCopy, forInternet,
    // internetHighQuality.
    return {editor_->parameters(), makeCopy_->isChecked(), forInternet_->isChecked(), betterQuality_->isChecked()};
}

void ResizePanel::followInternetUse()
{
    editor_->setForInternet(forInternet_->isChecked());
    // The better-quality box is only disabled, not unticked, so its choice is kept while internet
    // use is off.
    betterQuality_->setEnabled(forInternet_->isChecked());
}

} // namespace glimmora
