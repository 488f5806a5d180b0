/*
 * Builds the panel under the shared heading with the selection label, then adds the toggles and a
 * default Change button aligned left, with a stretch keeping them at the top.
 */
#include "TransformPanel.h"

#include "app/shared/PanelHeading.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {

TransformPanel::TransformPanel(const QString& title, const TransformToggleOffer& offer,
                               const TransformToggleState& state, QWidget* parent)
    : QWidget(parent), selection_(new QLabel), toggles_(new TransformToggles(offer, state))
{
    auto* change = new QPushButton(QStringLiteral("Change"));
    change->setObjectName(QStringLiteral("change"));
    change->setDefault(true);

    QVBoxLayout* layout = addPanelHeading(*this, title, *selection_);
    layout->addWidget(toggles_);
    layout->addSpacing(6);
    layout->addWidget(change, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // Signal to signal: a click only re-emits changeRequested, and the panel itself changes
    // nothing.
    connect(change, &QPushButton::clicked, this, &TransformPanel::changeRequested);
}

void TransformPanel::showSelection(const QString& selectionText) { selection_->setText(selectionText); }

} // namespace glimmora
