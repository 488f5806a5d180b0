#include "support/QtPrinters.h"
#include "catalogue/CommentStore.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

struct KeyCase {
    QString path;
    QString expected;

    friend void PrintTo(const KeyCase& testCase, std::ostream* out) { *out << testCase.path.toStdString(); }
};

class CommentKey : public testing::TestWithParam<KeyCase> {};

TEST_P(CommentKey, IsTheLastTwoComponentsInLowerCase)
{
    EXPECT_EQ(CommentStore::commentKey(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CommentKey,
    testing::Values(KeyCase{QStringLiteral("/photos/2004/IMG_0001.JPG"), QStringLiteral("2004/img_0001.jpg")},
                    KeyCase{QStringLiteral("/media/card/DCIM/100CANON/IMG_0001.JPG"), QStringLiteral("100canon/img_0001.jpg")},
                    KeyCase{QStringLiteral("/Top/a.jpg"), QStringLiteral("top/a.jpg")},
                    KeyCase{QStringLiteral("/a.jpg"), QStringLiteral("/a.jpg")},
                    KeyCase{QStringLiteral("/\u00c9T\u00c9/B.JPG"), QStringLiteral("\u00e9t\u00e9/b.jpg")},
                    KeyCase{QStringLiteral("/a/b"), QString()}));

TEST(CommentStore, ListCommentsAreSharedByTheKey)
{
    CommentStore comments;
    comments.setListComment(QStringLiteral("/photos/2004/IMG_0001.JPG"), QStringLiteral("Beach"));
    EXPECT_EQ(comments.listComment(QStringLiteral("/backup/2004/img_0001.jpg")), QStringLiteral("Beach"));
    EXPECT_EQ(comments.listComment(QStringLiteral("/photos/2005/IMG_0001.JPG")), QString());

    comments.setListComment(QStringLiteral("/elsewhere/2004/IMG_0001.JPG"), QString());
    EXPECT_EQ(comments.listComment(QStringLiteral("/photos/2004/IMG_0001.JPG")), QString());
}

} // namespace
} // namespace glimmora
