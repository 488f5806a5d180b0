/*
 * Paints the empty-list message into a 400 by 200 image and checks where the ink lands. inkedArea
 * gives the bounding box of every pixel that differs from the list background. emptyListAlignment
 * chooses the alignment for the no-folder list or for other lists. emptyListText chooses the
 * message from the list kind, whether the tree has the folder, and the folder's path.
 */
#include "views/EmptyListMessage.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

const QColor listBackground(0x20, 0x40, 0x60);
const QColor ink(Qt::white);

QImage paintedMessage(const QString& message, Qt::Alignment alignment) {
    QImage image(400, 200, QImage::Format_RGB32);
    // Black differs from the list background, so the corner checks show that paintEmptyList fills
    // the whole rectangle with the background.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintEmptyList(painter, image.rect(), message, alignment, listBackground, ink);
    return image;
}

// The smallest rectangle holding every pixel that is not the background.
QRect inkedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != listBackground)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(EmptyListMessage, LongTextWrapsInsideTheMiddleThreeQuartersAndClearOfTopAndBottom) {
    const QString longText = QStringLiteral("Every word of this message goes onto a line of its own "
                                            "when the line would grow past the message area; ")
                                 .repeated(8);
    const QImage image = paintedMessage(longText, emptyListAlignment(true));

    const QRect inked = inkedArea(image);
    ASSERT_FALSE(inked.isNull());
    // The box from x 50 to 350 is the middle three quarters of the 400-pixel width, and y 20 to
    // 180 keeps 20 pixels clear at the top and the bottom.
    EXPECT_TRUE(QRect(50, 20, 300, 160).contains(inked)) << inked.x() << "," << inked.y() << " "
                                                         << inked.width() << "x" << inked.height();
    // A height over 40 pixels means the repeated text took several lines.
    EXPECT_GT(inked.height(), 40) << "the text was not wrapped";
    EXPECT_EQ(image.pixelColor(0, 0), listBackground);
    EXPECT_EQ(image.pixelColor(399, 199), listBackground);
}

TEST(EmptyListMessage, NoFolderTextStartsAtTheLeftEdgeOthersAreCentred) {
    const QRect left = inkedArea(paintedMessage(QStringLiteral("Short"), emptyListAlignment(true)));
    const QRect centred = inkedArea(paintedMessage(QStringLiteral("Short"), emptyListAlignment(false)));

    EXPECT_LT(left.left(), 60);
    // The centred text has its middle within 3 pixels of x 200, the middle of the image.
    EXPECT_NEAR(centred.center().x(), 200, 3);
    EXPECT_GE(left.top(), 20);
    EXPECT_LT(left.top(), 40) << "the text starts at the top of its area";
}

TEST(EmptyListMessage, TextFollowsTheListAndTheTree) {
    struct Case {
        bool noFolderList;
        bool treeHasFolder;
        QString currentFolder;
        QString expected;
    };
    const QString formats = QStringLiteral("JPEG, BMP");
    // An empty current folder leaves the quoted name out of the sentence. A folder the tree does
    // not hold gets the not-available text whatever its path.
    const Case cases[] = {
        {true, true, QStringLiteral("/photos"),
         QStringLiteral("To create a favorite, right click on a folder and then select \"Add to favorites\".")},
        {false, true, QStringLiteral("/photos/2004"),
         QStringLiteral("The selected folder \"/photos/2004\" does not contain any pictures in JPEG, BMP format.")},
        {false, true, QString(),
         QStringLiteral("The selected folder does not contain any pictures in JPEG, BMP format.")},
        {false, false, QStringLiteral("/photos"),
         QStringLiteral("The selected folder is not available. Choose another folder.")},
    };
    for (const Case& each : cases)
        EXPECT_EQ(emptyListText(each.noFolderList, each.treeHasFolder, each.currentFolder, formats), each.expected);
}

} // namespace
} // namespace glimmora
