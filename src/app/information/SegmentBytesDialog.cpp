/*
 * Builds a dialog that shows one segment's bytes in a binary page, at least 620 by 320 pixels,
 * above a plain-text note on the mouse controls and an OK button that accepts it.
 */
#include "SegmentBytesDialog.h"

#include "BinaryPage.h"

#include "jpeg/JpegMarkers.h"
#include "jpeg/JpegStructure.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int pageWidth = 620;
constexpr int pageHeight = 320;

} // namespace

SegmentBytesDialog::SegmentBytesDialog(SettingsStore& settings, const JpegSegment& segment, QWidget* parent)
    : QDialog(parent), bytes_(new BinaryPage(settings))
{
    // The title is the marker's description followed by its abbreviation in parentheses.
    setWindowTitle(markerDescription(segment.marker()) + QStringLiteral(" (") + markerAbbreviation(segment.marker())
                   + u')');
    // The segment's own bytes, without the end marker the reader puts after them.
    bytes_->showBytes(segment.data.left(segment.size), segment.offset);
    bytes_->setMinimumSize(pageWidth, pageHeight);
    auto* note = new QLabel(QStringLiteral("Left click:\tChange display mode\nRight click:\tChange font size"));
    note->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the byte page all extra height, while the note and the buttons keep
    // their natural size.
    layout->addWidget(bytes_, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

} // namespace glimmora
