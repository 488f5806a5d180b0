#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace glimmora::test {

// Pictures whose colours say where each part went, for following pictures through decoding,
// turning and fitting.

inline QImage flatScene(int width, int height, Qt::GlobalColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Red, green, blue and white quarters: the top left, top right, bottom left and bottom right.
inline QImage quarteredScene(int width, int height)
{
    QImage scene(width, height, QImage::Format_RGB32);
    QPainter painter(&scene);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return scene;
}

// The nearest of black, red, green, blue and white, as JPEG leaves the colours a little off.
inline QString colourName(QRgb colour)
{
    const bool red = qRed(colour) > 128, green = qGreen(colour) > 128, blue = qBlue(colour) > 128;
    if (red && green && blue)
        return QStringLiteral("white");
    if (red)
        return QStringLiteral("red");
    if (green)
        return QStringLiteral("green");
    return blue ? QStringLiteral("blue") : QStringLiteral("black");
}

// The colours near the top left, top right, bottom left and bottom right corners.
inline QString cornerColours(const QImage& picture)
{
    const int right = picture.width() - 3, bottom = picture.height() - 3;
    return QStringList{colourName(picture.pixel(2, 2)), colourName(picture.pixel(right, 2)),
                       colourName(picture.pixel(2, bottom)), colourName(picture.pixel(right, bottom))}
        .join(u' ');
}

} // namespace glimmora::test
