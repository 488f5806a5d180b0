#include "CommentStore.h"

namespace glimmora {

QString CommentStore::commentKey(const QString& path)
{
    if (path.size() < 5)
        return {};
    const QString lower = path.toLower();
    const qsizetype lastSlash = lower.lastIndexOf(u'/');
    const qsizetype keySlash = lastSlash > 0 ? lower.lastIndexOf(u'/', lastSlash - 1) : -1;
    return keySlash < 0 ? lower : lower.sliced(keySlash + 1);
}

QString CommentStore::listComment(const QString& path) const
{
    return listComments_.value(commentKey(path));
}

void CommentStore::setListComment(const QString& path, const QString& comment)
{
    const QString key = commentKey(path);
    if (key.isEmpty())
        return;
    if (comment.isEmpty())
        listComments_.remove(key);
    else
        listComments_.insert(key, comment);
}

} // namespace glimmora
