#pragma once

#include "TransformToggles.h"

#include <QWidget>

class QLabel;

namespace glimmora {

// The task panel of a lossless transformation of several pictures: the kind's title, the
// selection text, the toggles and "Change". The panel only collects the choices; whoever
// opened it runs the transformation.
class TransformPanel : public QWidget {
    Q_OBJECT

public:
    TransformPanel(const QString& title, const TransformToggleOffer& offer, const TransformToggleState& state,
                   QWidget* parent = nullptr);

    // The text under the title that says what is selected.
    void showSelection(const QString& selectionText);
    TransformToggleState state() const { return toggles_->state(); }

signals:
    // "Change" was pressed.
    void changeRequested();

private:
    QLabel* selection_;
    TransformToggles* toggles_;
};

} // namespace glimmora
