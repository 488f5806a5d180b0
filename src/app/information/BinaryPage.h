#pragma once

#include "jpeg/ByteWindow.h"

#include <QWidget>

#include <memory>

class QMenu;
class QScrollBar;

namespace glimmora {

class SettingsStore;

// The bytes of a file or of a block, row by row: the address, each byte in digits, and the
// bytes as text. Only the rows in view are read, so a file of any size shows at once. A left
// click on the addresses switches them between hexadecimal and decimal, on the digits steps
// through hexadecimal, decimal and binary, on the text switches the text to ASCII only; a right
// click offers the three font sizes.
class BinaryPage : public QWidget {
public:
    // The page reads its display options from the settings when it is made and stores them when
    // it is destroyed.
    explicit BinaryPage(SettingsStore& settings, QWidget* parent = nullptr);
    ~BinaryPage() override;

    // Shows the file from its start, unless it shows that file already and force is not set. A
    // file that cannot be read shows nothing. The marker pairs of JPEG files are marked.
    void showFile(const QString& path, bool force = false);
    // Shows a block with its marker pairs marked; addresses count from baseOffset.
    void showBytes(const QByteArray& bytes, qint64 baseOffset);
    const QString& path() const { return path_; }

    qint64 length() const;
    // What the addresses count from: 0 for a file, the block's place for a block.
    qint64 baseOffset() const { return baseOffset_; }
    // The first byte in view and the bytes read for the rows in view.
    qint64 firstByte() const { return firstByte_; }
    const ByteWindow& shownBytes();
    int bytesPerRow() const { return bytesPerRow_; }
    int rows() const { return rows_; }
    // Scrolls so that the row of the byte comes first, as far as the data reach.
    void scrollTo(qint64 byte);
    // Scrolls by a row or a page, or to the start or the end, for the arrow, page and Home and
    // End keys without modifiers; false for any other key.
    bool scrollByKey(const QKeyEvent& key);

    int digits() const { return digits_; }
    bool hexAddress() const { return hexAddress_; }
    bool asciiOnly() const { return asciiOnly_; }
    // 1 small, 2 medium, 3 large.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    // Where the text column starts.
    int textColumn() const;
    int addressColumnEnd() const;

    // The menu of the font sizes that a right click opens.
    QMenu* createMenu(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setSource(std::unique_ptr<SegmentSource> source, qint64 baseOffset, bool markMarkers);
    // Measures the cells in the font and fits the rows to the page.
    void layOut();
    void updateScrollBar();
    void scrollToRow(qint64 row);

    SettingsStore& settings_;
    QString path_;
    QByteArray block_;  // the bytes of a block shown; the source reads them in place
    std::unique_ptr<SegmentSource> source_;
    qint64 baseOffset_ = 0;
    bool markMarkers_ = false;
    qint64 firstByte_ = 0;
    ByteRows cells_;
    int bytesPerRow_ = 1;
    int rows_ = 0;
    // The scroll bar counts in steps of this many rows when the rows outnumber its range.
    qint64 rowsPerStep_ = 1;
    int digits_;
    bool hexAddress_;
    bool asciiOnly_;
    int fontSize_;
    ByteWindow window_;
    qint64 windowCount_ = -1;  // bytes asked of the window; -1 until it is read
    QScrollBar* scrollBar_;
};

} // namespace glimmora
