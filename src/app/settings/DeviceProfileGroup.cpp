/*
 * Builds the device profile group, a check box over a path field with a browse button beside it,
 * and turns the user's actions on these widgets into the group's three signals. showSetting fills
 * the widgets with their signals blocked, so stored values never come back to the page as user
 * choices. The path is reported only when the user changed the field and then left it, trimmed of
 * surrounding spaces.
 */
#include "DeviceProfileGroup.h"

#include "core/StringTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace glimmora {
namespace {

constexpr int browseText = 32891;

} // namespace

DeviceProfileGroup::DeviceProfileGroup(const QString& title, const QString& useText, QWidget* parent)
    : QGroupBox(title, parent), useBox_(new QCheckBox(useText)), pathEdit_(new QLineEdit),
      browseButton_(new QPushButton(text(browseText)))
{
    // The check box spans both columns of the first row, and column 0 stretches, so the path field
    // takes the spare width while the button keeps its own.
    auto* grid = new QGridLayout(this);
    grid->addWidget(useBox_, 0, 0, 1, 2);
    grid->addWidget(pathEdit_, 1, 0);
    grid->addWidget(browseButton_, 1, 1);
    grid->setColumnStretch(0, 1);

    connect(useBox_, &QCheckBox::toggled, this, &DeviceProfileGroup::useChosen);
    connect(pathEdit_, &QLineEdit::editingFinished, this, [this] {
        // Leaving the field unchanged is no choice.
        if (pathEdit_->isModified()) {
            // The flag is cleared before emitting, so a second editingFinished for the same text
            // (Return, then focus loss) reports nothing.
            pathEdit_->setModified(false);
            emit pathTyped(pathEdit_->text().trimmed());
        }
    });
    connect(browseButton_, &QPushButton::clicked, this, &DeviceProfileGroup::browseRequested);
}

void DeviceProfileGroup::showSetting(const DeviceProfileSetting& setting)
{
    // The blockers last until the method returns, so neither toggled nor any text signal of these
    // calls reaches the page.
    const QSignalBlocker quietBox(useBox_);
    const QSignalBlocker quietPath(pathEdit_);
    useBox_->setChecked(setting.used);
    pathEdit_->setText(setting.path);
    pathEdit_->setModified(false);
}

} // namespace glimmora
