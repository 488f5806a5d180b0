#pragma once

#include "TransformToggles.h"

#include <QDialog>

class QPushButton;

namespace glimmora {

// The popup that confirms a lossless transformation of one picture in advanced user mode: the
// kind's title, the toggles, OK and Cancel. It opens with the mouse pointer standing on OK,
// kept inside the screen.
class TransformConfirmationDialog : public QDialog {
    Q_OBJECT

public:
    TransformConfirmationDialog(const QString& title, const TransformToggleOffer& offer,
                                const TransformToggleState& state, QWidget* parent = nullptr);

    TransformToggleState state() const { return toggles_->state(); }
    QPushButton& okButton() { return *ok_; }

    // Moves the dialog so that the pointer stands on OK, or as near as the screen allows.
    void placeUnderPointer();

private:
    TransformToggles* toggles_;
    QPushButton* ok_;
};

} // namespace glimmora
