#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;

namespace glimmora {

// What the user answered to the delete confirmation.
struct DeletionAnswer {
    bool confirmed = false;
    // "Don't display this dialog again" was ticked.
    bool dontDisplayAgain = false;
};

// "Delete picture selection": the question, the check box "Don't display this dialog again" and
// the buttons "Yes" and "No", of which "No" is the default.
class DeleteConfirmationDialog : public QDialog {
    Q_OBJECT

public:
    explicit DeleteConfirmationDialog(const QString& question, QWidget* parent = nullptr);

    bool dontDisplayAgain() const;

    static DeletionAnswer ask(const QString& question, QWidget* parent);

private:
    QCheckBox* dontDisplayAgain_;
};

} // namespace glimmora
