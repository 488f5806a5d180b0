#pragma once

#include <QString>
#include <QWidget>

class QFormLayout;

namespace glimmora {

// The "Details" section of the task pane: the information text of the current picture, a row
// per "Label:\tvalue" line with the values in one column, each under its label where the pane
// is too narrow for both.
class PictureDetails : public QWidget {
    Q_OBJECT

public:
    explicit PictureDetails(QWidget* parent = nullptr);

    // An empty text shows nothing: there is no current picture.
    void showInformation(const QString& information);
    const QString& information() const { return information_; }

private:
    QFormLayout* rows_;
    QString information_;
};

} // namespace glimmora
