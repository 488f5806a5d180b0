#pragma once

#include "imaging/colour/DeviceTransforms.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace glimmora {

// The colour profile of one device: whether it is used, and its file, typed or chosen with
// "Browse...". The group only shows and asks; the page decides what is stored.
class DeviceProfileGroup : public QGroupBox {
    Q_OBJECT

public:
    DeviceProfileGroup(const QString& title, const QString& useText, QWidget* parent = nullptr);

    // Shows the setting without telling anyone.
    void showSetting(const DeviceProfileSetting& setting);

    QCheckBox& useBox() { return *useBox_; }
    QLineEdit& pathEdit() { return *pathEdit_; }
    QPushButton& browseButton() { return *browseButton_; }

signals:
    void useChosen(bool used);
    // The user typed a path and left the field; the empty path means no profile.
    void pathTyped(const QString& path);
    void browseRequested();

private:
    QCheckBox* useBox_;
    QLineEdit* pathEdit_;
    QPushButton* browseButton_;
};

} // namespace glimmora
