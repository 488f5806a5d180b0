#include "CopyPanel.h"

#include "core/StringTable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33515;
constexpr int explanationText = 33517;
constexpr int copyText = 33516;

} // namespace

// Builds the copy panel: the base panel's title and Copy start button plus a word-wrapped
// explanation.
CopyPanel::CopyPanel(QWidget* parent) : OutputPanel(text(titleText), text(copyText), parent)
{
    auto* explanation = new QLabel(text(explanationText));
    explanation->setWordWrap(true);
    controls().addWidget(explanation);
}

} // namespace glimmora
