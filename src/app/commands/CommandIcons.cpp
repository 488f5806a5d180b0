/*
 * Draws the toolbar glyphs in code rather than loading images. Each glyph function builds a Glyph
 * of stroked lines and filled areas on a 16-unit grid, and commandGlyphs maps command numbers to
 * these functions. commandIcon looks a number up and falls back to the star glyph. It then paints
 * the glyph once per size in iconSizes and gathers the pixmaps into one QIcon.
 */
#include "CommandIcons.h"

#include "CommandTable.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace glimmora {
namespace {

// Glyphs are drawn on a grid of 16 × 16 units with lines one unit wide: a line on a half unit
// then covers whole pixels at 16 and at 32 pixels.
constexpr qreal gridSize = 16.0;
// One unit of line is 1 pixel at size 16 and 2 pixels at size 32.
constexpr qreal lineWidth = 1.0;
constexpr int iconSizes[] = {16, 32};
// The same colour is used for stroked lines and filled areas.
const QColor glyphColour(0x40, 0x40, 0x40);

// A glyph: lines drawn with the pen, and areas filled.
struct Glyph {
    // Stroked with the pen, with round caps and joins.
    QPainterPath lines;
    // Filled without an outline, so their edges lie exactly on the given coordinates.
    QList<QPainterPath> areas;
};

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    // The path is left open: the last point is not joined back to the first.
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}

QPainterPath polygon(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    // Closed, so a stroke also joins the last point to the first.
    path.closeSubpath();
    return path;
}

QPainterPath rectangle(qreal left, qreal top, qreal width, qreal height)
{
    QPainterPath path;
    path.addRect(left, top, width, height);
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath arc(QPointF centre, qreal radius, qreal startDegrees, qreal sweepDegrees)
{
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Moving to the arc's start first keeps the path from drawing a line in from the origin; Qt
    // counts degrees counter-clockwise from three o'clock, and a negative sweep runs clockwise.
    path.arcMoveTo(bounds, startDegrees);
    path.arcTo(bounds, startDegrees, sweepDegrees);
    return path;
}

// A star-like outline: the pattern of (degrees from the ray's direction, distance from the
// centre) points is repeated for each of the rays, which start straight up.
struct RayPoint {
    qreal degrees;
    qreal radius;
};

QPolygonF aroundCentre(QPointF centre, int rays, std::initializer_list<RayPoint> pattern)
{
    QPolygonF outline;
    for (int ray = 0; ray < rays; ++ray) {
        for (const RayPoint& point : pattern) {
            // The -90 puts ray 0 straight up, because y grows downwards; with 8 rays, ray 2 and an
            // offset of 10 degrees, the angle is 90 + 10 - 90 = 10 degrees.
            const qreal radians = qDegreesToRadians(ray * 360.0 / rays + point.degrees - 90.0);
            outline << centre + QPointF(std::cos(radians), std::sin(radians)) * point.radius;
        }
    }
    return outline;
}

// The one arrow of all glyphs: the shaft as drawn, with a filled head beyond its end that
// points the way the shaft runs there.
void addArrow(Glyph& glyph, const QPainterPath& shaft)
{
    constexpr qreal headLength = 3.5;
    constexpr qreal headHalfWidth = 3.0;
    // The head sits at the end of the shaft and follows the shaft's direction there, so curved
    // shafts work too.
    const QPointF end = shaft.pointAtPercent(1.0);
    // Path angles count counter-clockwise with y pointing up.
    const qreal radians = qDegreesToRadians(shaft.angleAtPercent(1.0));
    // The sine is negated because the painter's y grows downwards while path angles take y as
    // pointing up; across is along turned a quarter turn.
    const QPointF along(std::cos(radians), -std::sin(radians));
    const QPointF across(-along.y(), along.x());
    glyph.lines.addPath(shaft);
    // The tip lies headLength beyond the end, and the base runs through the end, 2 × 3 = 6 units
    // wide.
    glyph.areas << polygon({end + along * headLength, end + across * headHalfWidth, end - across * headHalfWidth});
}

Glyph standardView()
{
    Glyph glyph;
    // Stroked shapes sit on half units so that one-unit lines cover whole pixels, while filled
    // shapes use whole units.
    glyph.lines = rectangle(1.5, 1.5, 13, 8);
    for (const qreal left : {1.0, 6.0, 11.0})
        glyph.areas << rectangle(left, 12, 4, 3);
    return glyph;
}

Glyph overviewPage()
{
    Glyph glyph;
    for (const qreal top : {1.0, 6.0, 11.0}) {
        for (const qreal left : {1.0, 6.0, 11.0})
            glyph.areas << rectangle(left, top, 4, 4);
    }
    return glyph;
}

Glyph detailView()
{
    Glyph glyph;
    for (const qreal top : {2.0, 7.0, 12.0}) {
        glyph.areas << rectangle(1, top, 3, 3);
        glyph.lines.addPath(polyline({{6.5, top + 1.5}, {14.5, top + 1.5}}));
    }
    return glyph;
}

Glyph sideBySideView()
{
    Glyph glyph;
    glyph.lines = rectangle(1.5, 3.5, 5, 9);
    glyph.lines.addRect(9.5, 3.5, 5, 9);
    return glyph;
}

Glyph pictureOnly()
{
    Glyph glyph;
    glyph.lines = rectangle(1.5, 2.5, 13, 11);
    glyph.areas << polygon({{2, 13}, {6, 7.5}, {8.5, 10.5}, {10.5, 8.5}, {14, 13}}) << circle({11, 5.5}, 1.5);
    return glyph;
}

Glyph fullScreen()
{
    struct Corner {
        QPointF point;
        qreal inwardX;
        qreal inwardY;
    };
    constexpr qreal bracket = 4.0;
    Glyph glyph;
    for (const Corner& corner : {Corner{{1.5, 1.5}, 1, 1}, Corner{{14.5, 1.5}, -1, 1}, Corner{{1.5, 14.5}, 1, -1},
                                 Corner{{14.5, 14.5}, -1, -1}}) {
        glyph.lines.addPath(polyline({corner.point + QPointF(0, bracket * corner.inwardY), corner.point,
                                      corner.point + QPointF(bracket * corner.inwardX, 0)}));
    }
    glyph.lines.addRect(5.5, 5.5, 5, 5);
    return glyph;
}

// Previous (-1) or next (+1) picture.
Glyph sideArrow(qreal direction)
{
    Glyph glyph;
    // Direction +1 runs from x 1.5 to 11, so the head points right; -1 runs from 14.5 to 5, so it
    // points left.
    addArrow(glyph, polyline({{8 - 6.5 * direction, 7.5}, {8 + 3 * direction, 7.5}}));
    return glyph;
}

Glyph startShow()
{
    Glyph glyph;
    glyph.areas << polygon({{4, 2}, {13, 8}, {4, 14}});
    return glyph;
}

Glyph stopShow()
{
    Glyph glyph;
    glyph.areas << rectangle(3, 3, 10, 10);
    return glyph;
}

// Rotation by a quarter turn, clockwise or not.
Glyph turnArrow(bool clockwise)
{
    Glyph glyph;
    // Clockwise starts at 200 degrees and sweeps 230 degrees clockwise to 330; the other direction
    // mirrors this, from -20 to 210.
    addArrow(glyph, clockwise ? arc({8, 8.5}, 5.5, 200, -230) : arc({8, 8.5}, 5.5, -20, 230));
    return glyph;
}

Glyph mirror()
{
    Glyph glyph;
    for (const qreal top : {1.0, 5.0, 9.0, 13.0})
        glyph.lines.addPath(polyline({{8, top}, {8, top + 2}}));
    glyph.areas << polygon({{6.5, 3}, {6.5, 13}, {1, 13}});
    glyph.lines.addPath(polygon({{9.5, 3.5}, {9.5, 12.5}, {14.5, 12.5}}));
    return glyph;
}

Glyph autoRotate()
{
    Glyph glyph;
    glyph.lines = rectangle(2.5, 6.5, 6, 8);
    // A three-quarter clockwise arc beside a small upright rectangle.
    addArrow(glyph, arc({8.5, 8.5}, 5.5, 135, -165));
    return glyph;
}

Glyph greyscale()
{
    Glyph glyph;
    glyph.lines = circle({8, 8}, 6);
    QPainterPath half;
    half.moveTo(8, 8);
    // Half of the 12-unit circle, from 90 to 270 degrees (its left half), is closed back to the
    // centre and filled.
    half.arcTo(QRectF(2, 2, 12, 12), 90, 180);
    half.closeSubpath();
    glyph.areas << half;
    return glyph;
}

Glyph crop()
{
    Glyph glyph;
    glyph.lines = polyline({{4.5, 1}, {4.5, 11.5}, {15, 11.5}});
    glyph.lines.addPath(polyline({{1, 4.5}, {11.5, 4.5}, {11.5, 15}}));
    return glyph;
}

Glyph wasteBin()
{
    Glyph glyph;
    glyph.lines = polyline({{1.5, 3.5}, {14.5, 3.5}});
    glyph.lines.addPath(polyline({{5.5, 3.5}, {5.5, 1.5}, {10.5, 1.5}, {10.5, 3.5}}));
    glyph.lines.addPath(polyline({{3.5, 3.5}, {3.5, 14.5}, {12.5, 14.5}, {12.5, 3.5}}));
    for (const qreal left : {6.5, 9.5})
        glyph.lines.addPath(polyline({{left, 6}, {left, 12}}));
    return glyph;
}

Glyph rename()
{
    Glyph glyph;
    glyph.lines = rectangle(1.5, 4.5, 13, 7);
    glyph.areas << rectangle(3, 7, 5, 2);
    glyph.lines.addPath(polyline({{11.5, 1.5}, {11.5, 14.5}}));
    for (const qreal top : {1.5, 14.5})
        glyph.lines.addPath(polyline({{9.5, top}, {13.5, top}}));
    return glyph;
}

Glyph resize()
{
    Glyph glyph;
    glyph.lines = rectangle(1.5, 1.5, 13, 13);
    glyph.areas << rectangle(2, 9, 5, 5);
    addArrow(glyph, polyline({{7.5, 8.5}, {10.5, 5.5}}));
    return glyph;
}

Glyph comment()
{
    Glyph glyph;
    QPainterPath bubble;
    bubble.addRoundedRect(1.5, 1.5, 13, 9.5, 2, 2);
    // United so the bubble and its tail form one outline, with no stroke between them.
    glyph.lines = bubble.united(polygon({{4, 10}, {4, 14.5}, {8.5, 10}}));
    glyph.lines.addPath(polyline({{4.5, 4.5}, {11.5, 4.5}}));
    glyph.lines.addPath(polyline({{4.5, 7.5}, {9.5, 7.5}}));
    return glyph;
}

Glyph envelope()
{
    Glyph glyph;
    glyph.lines = rectangle(1.5, 3.5, 13, 9);
    glyph.lines.addPath(polyline({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}));
    return glyph;
}

Glyph htmlPage()
{
    Glyph glyph;
    glyph.lines = polyline({{5, 4}, {1.5, 8}, {5, 12}});
    glyph.lines.addPath(polyline({{11, 4}, {14.5, 8}, {11, 12}}));
    glyph.lines.addPath(polyline({{9.5, 2.5}, {6.5, 13.5}}));
    return glyph;
}

Glyph printer()
{
    Glyph glyph;
    glyph.lines = polyline({{4.5, 5.5}, {4.5, 1.5}, {11.5, 1.5}, {11.5, 5.5}});
    glyph.lines.addRoundedRect(1.5, 5.5, 13, 6.5, 1, 1);
    glyph.lines.addPath(polyline({{3.5, 9.5}, {12.5, 9.5}}));
    glyph.lines.addPath(polyline({{4.5, 9.5}, {4.5, 14.5}, {11.5, 14.5}, {11.5, 9.5}}));
    glyph.areas << circle({12.5, 7.5}, 0.8);
    return glyph;
}

Glyph magnifier()
{
    Glyph glyph;
    glyph.lines = circle({6.5, 6.5}, 4.5);
    glyph.areas << polygon({{9.5, 11}, {11, 9.5}, {15, 13.5}, {13.5, 15}});
    return glyph;
}

Glyph memoryCard()
{
    Glyph glyph;
    glyph.lines = polygon({{1.5, 1.5}, {5.5, 1.5}, {8.5, 4.5}, {8.5, 14.5}, {1.5, 14.5}});
    for (const qreal left : {3.5, 5.5})
        glyph.lines.addPath(polyline({{left, 3.5}, {left, 5.5}}));
    addArrow(glyph, polyline({{12, 1.5}, {12, 10.5}}));
    return glyph;
}

Glyph refresh()
{
    Glyph glyph;
    addArrow(glyph, arc({8, 8}, 5.5, 45, -290));
    return glyph;
}

Glyph gear()
{
    const QPointF centre(8, 8);
    // 8 teeth, 45 degrees apart: each tooth top runs at radius 7.5 from -10 to 10 degrees, then
    // drops to 5.3 from 17 to 28, and rises to the next tooth top at 35.
    const QPainterPath wheel =
        polygon(aroundCentre(centre, 8, {{-10, 7.5}, {10, 7.5}, {17, 5.3}, {28, 5.3}}));
    Glyph glyph;
    // The hub hole is cut out of the filled wheel, so the background shows through it.
    glyph.areas << wheel.subtracted(circle(centre, 2.3));
    return glyph;
}

Glyph information()
{
    Glyph glyph;
    glyph.lines = circle({8, 8}, 6.5);
    glyph.areas << circle({8, 4.8}, 1) << rectangle(7, 7, 2, 5);
    return glyph;
}

Glyph folder()
{
    Glyph glyph;
    glyph.lines = polygon({{1.5, 2.5}, {6, 2.5}, {7.5, 4.5}, {14.5, 4.5}, {14.5, 13.5}, {1.5, 13.5}});
    glyph.lines.addPath(polyline({{1.5, 6.5}, {14.5, 6.5}}));
    return glyph;
}

// The buttons that carry a command chosen by the user.
Glyph star()
{
    Glyph glyph;
    // 5 rays with the outer point at radius 7; the inner point at 36 degrees (half of 72) and
    // radius 3 makes the star's notches.
    glyph.lines = polygon(aroundCentre({8, 8.7}, 5, {{0, 7}, {36, 3}}));
    return glyph;
}

// The button of the program's menu.
Glyph menuLines()
{
    Glyph glyph;
    for (const qreal top : {4.0, 8.0, 12.0})
        glyph.lines.addPath(polyline({{2.5, top}, {13.5, top}}));
    return glyph;
}

struct CommandGlyph {
    int commandNumber;
    Glyph (*draw)();
};

// findGlyph takes the first entry with a number, so a number listed twice draws its first glyph;
// both print commands share the printer. Capture-less lambdas convert to the plain function
// pointer in draw.
const CommandGlyph commandGlyphs[] = {
    {Command::StartShow, startShow},
    {Command::PictureOnly, pictureOnly},
    {Command::NextPicture, [] { return sideArrow(+1); }},
    {Command::PreviousPicture, [] { return sideArrow(-1); }},
    {Command::InformationPage, information},
    {Command::SettingsPage, gear},
    {Command::Delete, wasteBin},
    {Command::HtmlPage, htmlPage},
    {Command::PrintOnStandardPrinter, printer},
    {Command::StopShow, stopShow},
    {Command::Refresh, refresh},
    {Command::FullScreenWindow, fullScreen},
    {Command::Mail, envelope},
    {Command::Search, magnifier},
    {Command::Rename, rename},
    {Command::ChoosePrinterAndPrint, printer},
    {Command::RotateRight, [] { return turnArrow(true); }},
    {Command::Comment, comment},
    {Command::Mirror, mirror},
    {Command::AutoRotate, autoRotate},
    {Command::RotateLeft, [] { return turnArrow(false); }},
    {Command::Resize, resize},
    {Command::Transfer, memoryCard},
    {Command::Greyscale, greyscale},
    {Command::Crop, crop},
    {Command::ShowFolderView, folder},
    {Command::StandardView, standardView},
    {Command::OverviewPage, overviewPage},
    {Command::DetailView, detailView},
    {Command::SideBySideView, sideBySideView},
};

const CommandGlyph* findGlyph(int commandNumber)
{
    const auto found = std::find_if(std::begin(commandGlyphs), std::end(commandGlyphs),
                                    [commandNumber](const CommandGlyph& entry) { return entry.commandNumber == commandNumber; });
    // Null when the number has no entry.
    return found == std::end(commandGlyphs) ? nullptr : found;
}

Glyph glyphOf(int commandNumber)
{
    const CommandGlyph* found = findGlyph(commandNumber);
    // Any number without an entry draws the star glyph.
    return found ? found->draw() : star();
}

QPixmap paint(const Glyph& glyph, int size)
{
    QPixmap pixmap(size, size);
    // Starts transparent, so only the glyph is opaque.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid onto the pixmap: at 32 pixels, one unit is 2 pixels.
    painter.scale(size / gridSize, size / gridSize);
    painter.setPen(QPen(glyphColour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Lines are drawn before areas, so an area covers any line it overlaps.
    painter.drawPath(glyph.lines);
    for (const QPainterPath& area : glyph.areas)
        painter.fillPath(area, glyphColour);
    return pixmap;
}

QIcon iconOf(const Glyph& glyph)
{
    QIcon icon;
    // One pixmap per size; the icon picks among them by the size requested.
    for (const int size : iconSizes)
        icon.addPixmap(paint(glyph, size));
    return icon;
}

} // namespace

QIcon commandIcon(int commandNumber) { return iconOf(glyphOf(commandNumber)); }

// False for numbers that would fall back to the star.
bool hasCommandGlyph(int commandNumber) { return findGlyph(commandNumber) != nullptr; }

QIcon menuIcon() { return iconOf(menuLines()); }

} // namespace glimmora
