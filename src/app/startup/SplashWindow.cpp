/*
 * Draws a frameless splash window over a given area: a prerendered surface with the program name
 * and version, topped by a status line and a row of squares that fill and empty as a timer ticks.
 * paintSurface renders the still part once and lays out statusRect_, squaresTop_ and rowLength_,
 * which paintEvent, paintStrip and advance then use. The timer calls advance every 100 ms until
 * finish, which paints plain background, shows and activates the main window and closes the
 * splash.
 */
#include "SplashWindow.h"

#include "views/SettingColour.h"

#include "core/ProgramInfo.h"
#include "core/StringTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace glimmora {
namespace {

// "Launching Glimmora..."
constexpr int launchingText = 33108;
// "Version "
constexpr int versionLabelText = 33574;

constexpr int leftMargin = 10;
constexpr int lineSpacing = 3;
constexpr int nameHeight = 100;
constexpr int versionHeight = 24;
constexpr int statusFontHeight = 12;
constexpr int stripGap = 8;
constexpr int squareSize = 12;
constexpr int squareSpacing = 18;
constexpr int squareGap = 4;
constexpr int tickMilliseconds = 100;

QFont splashFont(int pixelHeight)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

SquareRun filledSquares(int ticks, int rowLength)
{
    // With no room for a square the run is empty and nothing is drawn.
    if (rowLength <= 0)
        return {};
    // With rowLength 5, ticks 0 to 5 give first 0 and count 0 to 5, filling the row from the left;
    // ticks 6 to 9 give first 1 to 4 and count 4 to 1, emptying it from the left; tick 10 starts
    // again empty.
    const int phase = ticks % (2 * rowLength);
    if (phase <= rowLength)
        return {0, phase};
    const int first = phase - rowLength;
    return {first, rowLength - first};
}

SplashColours splashColours(const QDate& today)
{
    const QColor orange = colourFromBgr(0x0080FF);
    // On 31 October the background turns black, the lines are dropped, and text and squares share
    // one colour.
    if (today.month() == 10 && today.day() == 31)
        return {Qt::black, std::nullopt, orange, orange};
    return {Qt::white, colourFromBgr(0xFFCCCC), colourFromBgr(0x800000), colourFromBgr(0x60C060)};
}

SplashWindow::SplashWindow(QRect area, QDate today)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      colours_(splashColours(today)),
      statusFont_(splashFont(statusFontHeight)),
      status_(text(launchingText))
{
    setGeometry(area);
    paintSurface();
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::advance);
    timer_.start(tickMilliseconds);
    show();
    // repaint paints at once instead of queuing an update, so the window has content before the
    // constructor returns.
    repaint();
}

void SplashWindow::paintSurface()
{
    // The surface is sized in device pixels with the ratio set, so drawing uses logical
    // coordinates and stays sharp on scaled screens.
    surface_ = QPixmap(size() * devicePixelRatioF());
    surface_.setDevicePixelRatio(devicePixelRatioF());
    surface_.fill(colours_.background);

    QPainter painter(&surface_);
    if (colours_.lines) {
        painter.setPen(*colours_.lines);
        for (int y = 0; y < height(); y += lineSpacing)
            painter.drawLine(0, y, width() - 1, y);
    }

    const QFont nameFont = splashFont(nameHeight);
    const QFont versionFont = splashFont(versionHeight);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics versionMetrics(versionFont);
    const QString name = QStringLiteral("Glimmora");
    const int nameWidth = nameMetrics.horizontalAdvance(name);

    // The name starts a third of the way down; drawText takes a baseline, hence the added ascents.
    const int nameTop = height() / 3;
    const int versionTop = nameTop + nameMetrics.height();
    painter.setPen(colours_.text);
    painter.setFont(nameFont);
    painter.drawText(leftMargin, nameTop + nameMetrics.ascent(), name);
    painter.setFont(versionFont);
    painter.drawText(leftMargin, versionTop + versionMetrics.ascent(), text(versionLabelText) + versionText());

    const int statusTop = versionTop + versionMetrics.height() + stripGap;
    // The status area is as wide as the name, and paintStrip cuts the status to that width.
    statusRect_ = QRect(leftMargin, statusTop, nameWidth, QFontMetrics(statusFont_).height());
    squaresTop_ = statusRect_.bottom() + 1 + squareGap;
    // A name 300 pixels wide gives (300 - 3) / 18 = 16 squares; max keeps the count from going
    // negative.
    rowLength_ = std::max(0, (nameWidth - 3) / squareSpacing);
}

QRect SplashWindow::squareRect(int index) const
{
    return QRect(leftMargin + index * squareSpacing, squaresTop_, squareSize, squareSize);
}

void SplashWindow::paintStrip(QPainter& painter) const
{
    painter.setPen(colours_.text);
    painter.setFont(statusFont_);
    const QString shown = QFontMetrics(statusFont_).elidedText(status_, Qt::ElideRight, statusRect_.width());
    painter.drawText(statusRect_, Qt::AlignLeft | Qt::AlignVCenter, shown);

    const SquareRun run = filledSquares(ticks_, rowLength_);
    // Only filled squares are drawn; empty places show the surface beneath.
    for (int index = run.first; index < run.first + run.count; ++index)
        painter.fillRect(squareRect(index), colours_.squares);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // After finish only background is painted, so no text or squares remain visible while the
    // window closes.
    if (finished_) {
        painter.fillRect(rect(), colours_.background);
        return;
    }
    painter.drawPixmap(0, 0, surface_);
    paintStrip(painter);
}

void SplashWindow::setStatus(const QString& text)
{
    status_ = text;
    repaint(statusRect_);
}

void SplashWindow::advance()
{
    ++ticks_;
    // Only the band from the first to the last square is marked for repainting, 16 squares wide
    // for the example above.
    update(squareRect(0).united(squareRect(std::max(0, rowLength_ - 1))));
}

void SplashWindow::finish(QWidget* mainWindow)
{
    // The timer stops first so that no further tick schedules a repaint of the strip.
    timer_.stop();
    finished_ = true;
    repaint();
    if (mainWindow) {
        mainWindow->show();
        mainWindow->raise();
        mainWindow->activateWindow();
    }
    close();
}

} // namespace glimmora
