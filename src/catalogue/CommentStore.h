#pragma once

#include <QHash>
#include <QString>

namespace glimmora {

// The comments of pictures. A comment is kept under the picture's comment key (its folder name
// and file name in lower case), so that a picture keeps its comment when the tree above it is
// moved. List comments come from the comment column of picture list files; they live only as
// long as the lists that read them.
class CommentStore {
public:
    // The last two components of the path in lower case; empty for paths shorter than 5
    // characters.
    static QString commentKey(const QString& path);

    QString listComment(const QString& path) const;
    // An empty text removes the list comment.
    void setListComment(const QString& path, const QString& comment);
    void clearListComments() { listComments_.clear(); }

private:
    QHash<QString, QString> listComments_;
};

} // namespace glimmora
