/*
 * Draws a hex view of a file or of bytes in memory: an address column, a group of digit cells per
 * byte and a character column, with marked bytes highlighted when marking is on. layOut derives
 * the font, cell sizes, bytes per row and row count from the widget's size and font size, and size
 * changes, digit changes and new sources go through it before the view is scrolled back into
 * range. Only the bytes of the shown rows are read, and they are cached until the first byte or
 * the count changes. Digit count, address base, character set and font size are read from the
 * settings on construction and stored on destruction.
 */
#include "BinaryPage.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "jpeg/JpegFileNames.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace glimmora {
namespace {

const QString digitsKey = QStringLiteral("HexViewDigits");
const QString hexAddressKey = QStringLiteral("HexViewAdress");
const QString asciiOnlyKey = QStringLiteral("HexViewASCII");
const QString fontSizeKey = QStringLiteral("HexViewFontSize");

// The character heights of the small, medium and large font.
constexpr int fontPixelSizes[] = {7, 9, 12};
// The menu's font sizes: text number and size.
constexpr std::pair<int, int> fontSizeItems[] = {{355, 1}, {358, 2}, {356, 3}};

constexpr int scrollBarWidth = 12;
constexpr int wheelRows = 3;

const QColor addressColour(0, 0, 128);
const QColor digitColour(128, 0, 0);
const QColor markerColour(255, 0, 0);
const QColor markerBackground(192, 192, 192);
const QColor characterColour(0, 128, 0);
const QColor separatorColour(128, 128, 128);

// The widest and tallest of the characters, at least 4 pixels.
int widestOf(const QFontMetrics& metrics, QStringView characters)
{
    // The 4-pixel floor keeps a cell from collapsing when a font reports tiny advances.
    int widest = 4;
    for (QChar character : characters)
        widest = std::max(widest, metrics.horizontalAdvance(character));
    return widest;
}

// Draws the text one character per cell.
void drawCells(QPainter& painter, int x, int y, int cellWidth, int height, const QString& text)
{
    for (QChar character : text) {
        // Centring each character in a cell of equal width keeps the columns lined up even in a
        // proportional font.
        painter.drawText(QRect(x, y, cellWidth, height), Qt::AlignCenter, QString(character));
        x += cellWidth;
    }
}

} // namespace

// fontSize_ is clamped to 1..3 because layOut uses it, less one, as an index into fontPixelSizes.
BinaryPage::BinaryPage(SettingsStore& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), digits_(settings.getInt(digitsKey, 2, SettingsStore::Validate::Yes)),
      hexAddress_(settings.getBool(hexAddressKey, true)), asciiOnly_(settings.getBool(asciiOnlyKey, true)),
      fontSize_(std::clamp(settings.getInt(fontSizeKey, 2), 1, 3)), scrollBar_(new QScrollBar(Qt::Vertical, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int position) {
        // The bar counts steps of rowsPerStep_ rows: position 5 with 2 rows per step and 16 bytes
        // per row starts the view at byte 160.
        firstByte_ = qint64(position) * rowsPerStep_ * bytesPerRow_;
        update();
    });
    layOut();
}

BinaryPage::~BinaryPage()
{
    settings_.setInt(digitsKey, digits_, 2, SettingsStore::Validate::Yes);
    settings_.setBool(hexAddressKey, hexAddress_, true);
    settings_.setBool(asciiOnlyKey, asciiOnly_, true);
    settings_.setInt(fontSizeKey, fontSize_, 2);
}

void BinaryPage::showFile(const QString& path, bool force)
{
    // The same path is read again only when forced or when the last open gave no source.
    if (path == path_ && !force && source_)
        return;
    path_ = path;
    block_.clear();
    // A file that does not open leaves a null source, which length() and shownBytes() treat as
    // empty.
    auto file = std::make_unique<FileSegmentSource>(path);
    std::unique_ptr<SegmentSource> source;
    if (file->isOpen())
        source = std::move(file);
    // Marked bytes are shown for files only when the name has a JPEG extension.
    setSource(std::move(source), 0, hasJpegExtension(path));
}

void BinaryPage::showBytes(const QByteArray& bytes, qint64 baseOffset)
{
    path_.clear();
    // The previous source is released before block_ is overwritten, and the new one is built over
    // the member, which lives as long as the page.
    source_.reset();
    block_ = bytes;
    setSource(std::make_unique<MemorySegmentSource>(block_), baseOffset, true);
}

void BinaryPage::setSource(std::unique_ptr<SegmentSource> source, qint64 baseOffset, bool markMarkers)
{
    source_ = std::move(source);
    baseOffset_ = baseOffset;
    markMarkers_ = markMarkers;
    firstByte_ = 0;
    // A count of -1 matches no real window, so the next shownBytes reads afresh even at the same
    // first byte.
    windowCount_ = -1;
    layOut();
}

qint64 BinaryPage::length() const { return source_ ? source_->size() : 0; }

const ByteWindow& BinaryPage::shownBytes()
{
    // The window covers every cell the page can show, rows_ times bytesPerRow_, even past the end
    // of the data.
    const qint64 count = qint64(bytesPerRow_) * rows_;
    if (!source_) {
        window_ = {};
    } else if (windowCount_ != count || window_.first != firstByte_) {
        window_ = readByteWindow(*source_, firstByte_, count, markMarkers_);
        windowCount_ = count;
    }
    return window_;
}

void BinaryPage::scrollTo(qint64 byte)
{
    // Negative bytes become 0 and the byte is rounded down to its row's start before
    // firstShownByte adjusts it against the length and page size: with 16 bytes per row, byte 37
    // starts the view at 32.
    firstByte_ = firstShownByte(std::max<qint64>(0, byte) / bytesPerRow_ * bytesPerRow_, length(), bytesPerRow_, rows_);
    updateScrollBar();
    update();
}

void BinaryPage::scrollToRow(qint64 row) { scrollTo(row * bytesPerRow_); }

void BinaryPage::setFontSize(int size)
{
    fontSize_ = std::clamp(size, 1, 3);
    layOut();
}

// Byte cells begin after 11 digit widths and take digits_+1 each; the 12 adds one more cell of
// gap, so with 2 digits and 16 bytes per row the character column starts at 60 digit widths.
int BinaryPage::textColumn() const { return ((digits_ + 1) * bytesPerRow_ + 12) * cells_.digitWidth; }

// Clicks left of 9 digit widths fall on the address column, which the first separator closes at
// 9.5.
int BinaryPage::addressColumnEnd() const { return 9 * cells_.digitWidth; }

QMenu* BinaryPage::createMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    auto* sizes = new QActionGroup(menu);
    for (const auto& [number, size] : fontSizeItems) {
        // Each item sets its size when chosen; the action group keeps only one checked.
        QAction* action = menu->addAction(text(number), this, [this, size] { setFontSize(size); });
        action->setCheckable(true);
        action->setChecked(size == fontSize_);
        sizes->addAction(action);
    }
    return menu;
}

void BinaryPage::layOut()
{
    QFont sized = font();
    // Sizes 1, 2 and 3 select 7, 9 and 12 pixels.
    sized.setPixelSize(fontPixelSizes[fontSize_ - 1]);
    sized.setWeight(QFont::Normal);
    setFont(sized);
    const QFontMetrics metrics(sized);
    cells_.digitWidth = widestOf(metrics, u"0123456789ABCDEF");
    cells_.letterWidth = widestOf(metrics, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    cells_.lineHeight = std::max(4, metrics.height());
    // The scroll bar takes a fixed strip at the right, so rows are measured in what is left.
    const int clientWidth = width() - scrollBarWidth;
    bytesPerRow_ = cells_.bytesPerRow(clientWidth, digits_);
    rows_ = cells_.rowsIn(height());
    scrollBar_->setGeometry(clientWidth, 0, scrollBarWidth, height());
    // Scrolling to the current first byte redoes the range check and the bar for the new row
    // width, keeping the view on a row start.
    scrollTo(firstByte_);
}

void BinaryPage::updateScrollBar()
{
    const qint64 totalRows = length() / bytesPerRow_;
    // A QScrollBar holds an int, so beyond INT_MAX rows one bar step spans several rows:
    // 5,000,000,000 rows give 3 rows per step.
    rowsPerStep_ = totalRows / INT_MAX + 1;
    // Without the blocker, setValue would set firstByte_ again from the coarser bar position and
    // lose rows.
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setRange(0, int(totalRows / rowsPerStep_));
    scrollBar_->setPageStep(std::max<int>(1, int(rows_ / rowsPerStep_)));
    scrollBar_->setSingleStep(1);
    scrollBar_->setValue(int(firstByte_ / bytesPerRow_ / rowsPerStep_));
}

void BinaryPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // firstShownByte is applied again on every paint, before the cached window is read.
    firstByte_ = firstShownByte(firstByte_, length(), bytesPerRow_, rows_);
    const ByteWindow& window = shownBytes();
    const int digitWidth = cells_.digitWidth;
    const int lineHeight = cells_.lineHeight;
    const int textStart = textColumn();
    // Rows stop at the page's end or at the end of the bytes read, so a short last page leaves the
    // rest white.
    for (qint64 row = 0; row < rows_ && row * bytesPerRow_ < window.bytes.size(); ++row) {
        const int y = int(row) * lineHeight;
        const qint64 rowStart = window.first + row * bytesPerRow_;
        painter.setPen(addressColour);
        // Addresses add baseOffset_, so bytes shown from memory are numbered as at their place in
        // a file.
        drawCells(painter, 0, y, digitWidth, lineHeight, addressText(rowStart + baseOffset_, hexAddress_));
        const qint64 rowEnd = std::min<qint64>(rowStart + bytesPerRow_, window.first + window.bytes.size());
        for (qint64 offset = rowStart; offset < rowEnd; ++offset) {
            const int column = int(offset - rowStart);
            const quint8 byte = quint8(window.bytes[offset - window.first]);
            // With 2 digits, column 3 starts at 11 + 3 × 3 = 20 digit widths.
            const int x = (11 + column * (digits_ + 1)) * digitWidth;
            if (window.isMarked(offset)) {
                painter.fillRect(QRect(x, y, digits_ * digitWidth, lineHeight), markerBackground);
                painter.setPen(markerColour);
            } else {
                painter.setPen(digitColour);
            }
            drawCells(painter, x, y, digitWidth, lineHeight, byteDigits(byte, digits_));
            painter.setPen(characterColour);
            // Characters start one letter cell after textColumn, leaving a gap after the
            // separator.
            painter.drawText(QRect(textStart + (column + 1) * cells_.letterWidth, y, cells_.letterWidth, lineHeight),
                             Qt::AlignCenter, QString(byteCharacter(byte, asciiOnly_)));
        }
    }
    painter.setPen(separatorColour);
    const int clientHeight = height();
    // One separator closes the address column; the other lies half a digit before the character
    // column.
    for (int x : {9 * digitWidth + digitWidth / 2, textStart - digitWidth / 2})
        painter.drawLine(x, 0, x, clientHeight);
}

void BinaryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void BinaryPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = event->position().toPoint().x();
    // A left click toggles by column: the address base, the digit count, which changes the row
    // width and so needs layOut, or the character set.
    if (x < addressColumnEnd()) {
        hexAddress_ = !hexAddress_;
    } else if (x < textColumn()) {
        digits_ = nextDigitCount(digits_);
        layOut();
    } else {
        asciiOnly_ = !asciiOnly_;
    }
    update();
}

void BinaryPage::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // WA_DeleteOnClose frees the menu once it closes, since popup returns at once.
    menu->popup(event->globalPos());
}

void BinaryPage::wheelEvent(QWheelEvent* event)
{
    // Integer division by the standard 120 per notch makes deltas smaller than a notch scroll
    // nothing; each notch moves three rows, up for a positive delta.
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    scrollToRow(firstByte_ / bytesPerRow_ - qint64(notches) * wheelRows);
    event->accept();
}

bool BinaryPage::scrollByKey(const QKeyEvent& key)
{
    // Keys with any modifier are not handled, so the caller passes them on.
    if (key.modifiers() != Qt::NoModifier)
        return false;
    const qint64 row = firstByte_ / bytesPerRow_;
    switch (key.key()) {
    case Qt::Key_Up:
        scrollToRow(row - 1);
        return true;
    case Qt::Key_Down:
        scrollToRow(row + 1);
        return true;
    case Qt::Key_PageUp:
        // Page keys move by a whole page of rows_; scrollTo turns a negative row into 0.
        scrollToRow(row - rows_);
        return true;
    case Qt::Key_PageDown:
        scrollToRow(row + rows_);
        return true;
    case Qt::Key_Home:
        scrollTo(0);
        return true;
    case Qt::Key_End:
        // End passes the length, which scrollTo rounds down to the last row's start before
        // firstShownByte adjusts it.
        scrollTo(length());
        return true;
    default:
        return false;
    }
}

void BinaryPage::keyPressEvent(QKeyEvent* event)
{
    if (!scrollByKey(*event))
        QWidget::keyPressEvent(event);
}

} // namespace glimmora
