/*
 * Builds the common frame of the output panels: a heading with a selection label, an empty layout
 * that subclasses fill through controls(), and a row with a start and a cancel button. The buttons
 * only emit startRequested and closeRequested, and the panel itself does nothing on either, so
 * whoever opens a panel must connect both signals.
 */
#include "OutputPanel.h"

#include "app/shared/PanelHeading.h"

#include "core/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int cancelText = 32819;

// The object name lets the button be found by name later; its label is passed in by the caller.
QPushButton* button(const QString& name, const QString& label)
{
    auto* pushButton = new QPushButton(label);
    pushButton->setObjectName(name);
    return pushButton;
}

} // namespace

OutputPanel::OutputPanel(const QString& title, const QString& startText, QWidget* parent)
    : QWidget(parent), selection_(new QLabel), controls_(new QVBoxLayout)
{
    // Zero margins keep the subclass controls lined up with the heading instead of indenting them
    // a second time.
    controls_->setContentsMargins(0, 0, 0, 0);
    controls_->setSpacing(4);

    QPushButton* start = button(QStringLiteral("start"), startText);
    start->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("cancel"), text(cancelText));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    // addPanelHeading returns the panel's vertical layout with the title and the selection label
    // already in it; the controls and then the buttons go below them, and the last stretch keeps
    // everything at the top.
    QVBoxLayout* layout = addPanelHeading(*this, title, *selection_);
    layout->addLayout(controls_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(start, &QPushButton::clicked, this, &OutputPanel::startRequested);
    connect(cancel, &QPushButton::clicked, this, &OutputPanel::closeRequested);
}

void OutputPanel::showSelection(const QString& selectionText) { selection_->setText(selectionText); }

} // namespace glimmora
