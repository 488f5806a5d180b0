/*
 * Builds the convert panel: a list of the writable formats that have a description, each listed
 * once under the extension of its first entry, with the format of the given extension chosen at
 * first, and a Properties button that emits propertiesRequested with the chosen extension. The
 * start button's signal comes from OutputPanel.
 */
#include "ConvertPanel.h"

#include "catalogue/FormatRegistry.h"
#include "core/StringTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QHash>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33388;
constexpr int convertText = 33387;
constexpr int chooseFormatText = 33390;
constexpr int propertiesText = 33599;
constexpr int propertiesTipText = 40486;

} // namespace

ConvertPanel::ConvertPanel(const FormatRegistry& formats, const QString& extension, QWidget* parent)
    : OutputPanel(text(titleText), text(convertText), parent), targets_(new QComboBox)
{
    targets_->setObjectName(QStringLiteral("targetFormat"));
    // A format of several extensions is listed once, by its first.
    QHash<int, int> itemOfFormat;
    for (const FormatEntry& entry : formats.entries()) {
        if (!entry.writable() || entry.description.isEmpty())
            continue;
        // The map records each format's item so that a later entry of the same format, with
        // another extension, still chooses that one item.
        if (!itemOfFormat.contains(entry.format)) {
            itemOfFormat.insert(entry.format, targets_->count());
            targets_->addItem(entry.description, entry.extension);
        }
        // Matching is case-insensitive; if no entry matches, the list stays on the first item it
        // was given.
        if (entry.extension.compare(extension, Qt::CaseInsensitive) == 0)
            targets_->setCurrentIndex(itemOfFormat.value(entry.format));
    }

    auto* properties = new QPushButton(text(propertiesText));
    properties->setObjectName(QStringLiteral("properties"));
    properties->setToolTip(text(propertiesTipText));
    // With no writable format there is nothing for Properties to act on, so it starts disabled.
    properties->setEnabled(targets_->count() > 0);
    auto* row = new QHBoxLayout;
    row->addWidget(targets_, 1);
    row->addWidget(properties);

    controls().addWidget(new QLabel(text(chooseFormatText)));
    controls().addLayout(row);
    // The extension is read when the button is clicked, so it follows the current choice.
    connect(properties, &QPushButton::clicked, this, [this] { emit propertiesRequested(chosenExtension()); });
}

QString ConvertPanel::chosenExtension() const
{
    // With no items the data is invalid, which converts to an empty string.
    return targets_->currentData().toString();
}

} // namespace glimmora
