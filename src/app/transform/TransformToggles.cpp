/*
 * Builds a column of three check boxes for the transform toggles from an offer and a remembered
 * state, and reads their state back. Each box comes from toggle(), which hides a box that is not
 * offered but still sets its checked state, so state() returns the given value for hidden boxes.
 * updateEnabled runs once at construction and again whenever the orientation flag box toggles.
 * While flag-only is in effect it disables the other two boxes.
 */
#include "TransformToggles.h"

#include "core/StringTable.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace glimmora {
namespace {

// Makes the box with no parent; adding it to the widget's layout later gives it one.
QCheckBox* toggle(const QString& name, const QString& label, const QString& tip, bool offered, bool checked)
{
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setChecked(checked);
    // Hiding before the widget is ever shown marks the box explicitly hidden, which updateEnabled
    // tests through isHidden.
    box->setVisible(offered);
    return box;
}

// Without a working folder the plain tip is used. Otherwise the %1 of the other tip becomes the
// folder in quotes after a space, so /pics gives ` "/pics"`.
QString makeCopyTip(const QString& workingFolder)
{
    if (workingFolder.isEmpty())
        return text(40369);
    return text(40374).replace(QStringLiteral("%1"), QStringLiteral(" \"%1\"").arg(workingFolder));
}

} // namespace

TransformToggles::TransformToggles(const TransformToggleOffer& offer, const TransformToggleState& state,
                                   QWidget* parent)
    : QWidget(parent),
      modifyThumbnails_(toggle(QStringLiteral("modifyThumbnails"), text(33262), text(40356), offer.modifyThumbnails,
                               state.modifyThumbnails)),
      makeCopy_(toggle(QStringLiteral("makeCopy"), text(33309), makeCopyTip(offer.workingFolder), true, state.makeCopy)),
      orientationFlag_(toggle(QStringLiteral("orientationFlag"), QStringLiteral("Set orientation flag only"),
                              QStringLiteral("Turn the picture by changing its orientation flag alone: no other "
                                             "byte of the file changes, and viewers that honour the flag show it "
                                             "turned."),
                              offer.orientationFlag, state.orientationFlag))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (QCheckBox* box : {modifyThumbnails_, makeCopy_, orientationFlag_})
        layout->addWidget(box);
    connect(orientationFlag_, &QCheckBox::toggled, this, &TransformToggles::updateEnabled);
    // Applies the initial state, since the connection only reacts to later toggles.
    updateEnabled();
}

TransformToggleState TransformToggles::state() const
{
    return {modifyThumbnails_->isChecked(), makeCopy_->isChecked(), orientationFlag_->isChecked()};
}

void TransformToggles::updateEnabled()
{
    // isHidden rather than isVisible, because isVisible stays false until the window is shown and
    // would ignore a checked flag at construction. A flag box that is not offered never disables
    // the others, even when its given state is checked.
    const bool flagOnly = !orientationFlag_->isHidden() && orientationFlag_->isChecked();
    modifyThumbnails_->setEnabled(!flagOnly);
    makeCopy_->setEnabled(!flagOnly);
}

} // namespace glimmora
