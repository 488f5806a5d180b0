#pragma once

#include "jpeg/PictureDataOptions.h"

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace glimmora {

class PictureDataList;

// The picture-data page: the list of a picture's data, or the text that says it has none.
class PictureDataPage : public QWidget {
public:
    // The options stay as they are while the page lives.
    explicit PictureDataPage(const PictureDataOptions& options, QWidget* parent = nullptr);

    // Reads the picture's data, unless the page shows that picture already.
    void showPicture(const QString& path);
    // Reads the data of the picture shown again.
    void reload();
    const QString& path() const { return path_; }

    const PictureDataList& list() const { return *list_; }
    // The text shown instead of an empty list; empty while the list is shown.
    QString shownMessage() const;

private:
    PictureDataOptions options_;
    QString path_;
    QStackedLayout* layers_;
    PictureDataList* list_;
    QLabel* message_;
};

} // namespace glimmora
