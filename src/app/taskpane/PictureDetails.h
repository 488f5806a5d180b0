#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace glimmora {

// The "Details" section of the task pane: the information text of the current picture, one
// line per "Label:\tvalue", the label in bold, wrapped to the pane's width.
class PictureDetails : public QWidget {
    Q_OBJECT

public:
    explicit PictureDetails(QWidget* parent = nullptr);

    // An empty text shows nothing: there is no current picture.
    void showInformation(const QString& information);
    const QString& information() const { return information_; }

private:
    QVBoxLayout* lines_;
    QString information_;
};

} // namespace glimmora
