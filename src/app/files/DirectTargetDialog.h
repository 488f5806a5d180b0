#pragma once

#include "batch/DirectTarget.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QTextBrowser;
class QUrl;

namespace glimmora {

class SettingsStore;

// "Direct copy/move" for one of the four targets of Ctrl+1 to Ctrl+4: the target's title, and
// "Move to the folder ..." with the word and the folder as links. The word switches between
// "Move" and "Copy"; the folder opens a folder chooser. OK stores the target, Cancel nothing.
class DirectTargetDialog : public QDialog {
    Q_OBJECT

public:
    // Asks for a folder, starting at the one given; "" when the user chose none.
    using FolderChooser = std::function<QString(QWidget* parent, const QString& title, const QString& folder)>;

    DirectTargetDialog(SettingsStore& settings, int number, QWidget* parent = nullptr,
                       FolderChooser chooseFolder = chooseFolderWithDialog);

    const DirectTarget& target() const { return target_; }

    void accept() override;

    // The target as OK stored it; nothing after Cancel.
    static std::optional<DirectTarget> ask(SettingsStore& settings, int number, QWidget* parent);

    static QString chooseFolderWithDialog(QWidget* parent, const QString& title, const QString& folder);

private:
    void linkClicked(const QUrl& link);
    void titleEdited(const QString& title);
    void showTarget();

    SettingsStore& settings_;
    const int number_;
    DirectTarget target_;
    FolderChooser chooseFolder_;
    QLineEdit* title_;
    QTextBrowser* description_;
};

} // namespace glimmora
