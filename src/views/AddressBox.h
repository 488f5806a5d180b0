#pragma once

#include "catalogue/AddressHistory.h"

#include <QComboBox>

#include <functional>

namespace glimmora {

class SettingsStore;

// The toolbar's address box: shows the current folder and offers the texts entered before
// (`AdressList`). A confirmed text that names a folder asks for that folder; a path that names
// nothing on disk is reported, never opened; ":r" forgets the history; anything else is handed
// to the desktop to open (a document, a program, an address).
class AddressBox : public QComboBox {
    Q_OBJECT

public:
    using Opener = std::function<void(const QString& text)>;

    explicit AddressBox(SettingsStore& settings, QWidget* parent = nullptr);
    // Stores the history.
    ~AddressBox() override;

    // Replaces the desktop's opener (for tests).
    void setOpener(Opener opener) { opener_ = std::move(opener); }
    void showFolder(const QString& folder);
    const AddressHistory& history() const { return history_; }
    void store(SettingsStore& settings) const;

    // What Return does with the text in the box.
    void confirm(const QString& text);

signals:
    void folderRequested(const QString& folder);
    // The text is a path, absolute or with a "/", to nothing that exists.
    void folderMissing(const QString& path);

private:
    void showHistory();

    SettingsStore& settings_;
    AddressHistory history_;
    Opener opener_;
};

} // namespace glimmora
