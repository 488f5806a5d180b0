#pragma once

#include "batch/ReplaceQuestion.h"

#include <QDialog>

class QPushButton;

namespace glimmora {

class FormatRegistry;

// "Confirm Picture Replace": the picture in the target folder and the one that would take its
// place, each drawn with what its format tells about it. A run of several pictures offers
// "Yes", "Yes to All", "No" and "Cancel"; a single picture only "Yes" and "No".
class ReplacePictureDialog : public QDialog {
    Q_OBJECT

public:
    ReplacePictureDialog(const ReplaceRequest& request, const FormatRegistry& formats, QWidget* parent = nullptr);

    ReplaceAnswer answer() const { return answer_; }

    // Escape and the window's close button answer as the button that shows "No" or "Cancel".
    void reject() override;

private:
    QPushButton* addAnswerButton(const QString& text, ReplaceAnswer answer);
    void answerWith(ReplaceAnswer answer);

    const bool severalPictures_;
    ReplaceAnswer answer_ = ReplaceAnswer::No;
};

// The replace question as the dialog above, owned by parent.
class DialogReplaceQuestion : public ReplaceQuestion {
public:
    DialogReplaceQuestion(const FormatRegistry& formats, QWidget* parent) : formats_(formats), parent_(parent) {}

    ReplaceAnswer ask(const ReplaceRequest& request) override;

private:
    const FormatRegistry& formats_;
    QWidget* parent_;
};

} // namespace glimmora
