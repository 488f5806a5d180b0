/*
 * Shows a picture file's segment structure, either as the drawing in a scroll area or, when no
 * segments are read, as a wrapped message naming the file; a stacked layout switches between the
 * two. showStructure rereads the file only for a new path or when forced. A click on a link in the
 * drawing opens a window-modal dialog with that segment's bytes.
 */
#include "StructurePage.h"

#include "SegmentBytesDialog.h"
#include "StructureDrawing.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>

namespace glimmora {
namespace {

constexpr int noStructureText = 33628;
// The text keeps this distance from the page's left and top edges.
constexpr int messageMargin = 10;

} // namespace

StructurePage::StructurePage(SettingsStore& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), layers_(new QStackedLayout(this)), scroller_(new QScrollArea),
      drawing_(new StructureDrawing([this](int segment) { showSegmentBytes(segment); })), message_(new QLabel)
{
    scroller_->setWidget(drawing_);
    // Not resizable, so the drawing keeps its fixed size and scroll bars appear once it is larger
    // than the page.
    scroller_->setWidgetResizable(false);
    // The area around a drawing smaller than the page is white like the drawing.
    scroller_->setBackgroundRole(QPalette::Base);
    QPalette white = scroller_->palette();
    white.setColor(QPalette::Base, Qt::white);
    scroller_->setPalette(white);
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    message_->setContentsMargins(messageMargin, messageMargin, 0, 0);
    layers_->addWidget(scroller_);
    layers_->addWidget(message_);
}

void StructurePage::showStructure(const QString& path, bool force)
{
    // An empty path never counts as already shown, so it is read again each time.
    if (path == path_ && !path_.isEmpty() && !force)
        return;
    path_ = path;
    drawing_->setSegments(readJpegStructure(path));
    if (drawing_->segments().isEmpty()) {
        // The message names only the file's name, not its folder.
        message_->setText(formatMessage(text(noStructureText), {QFileInfo(path).fileName()}));
        layers_->setCurrentWidget(message_);
    } else {
        layers_->setCurrentWidget(scroller_);
    }
}

QString StructurePage::shownMessage() const
{
    return layers_->currentWidget() == message_ ? message_->text() : QString();
}

void StructurePage::showSegmentBytes(int segment)
{
    // An index outside the drawing's segments is ignored.
    if (segment < 0 || segment >= drawing_->segments().size())
        return;
    auto* dialog = new SegmentBytesDialog(settings_, drawing_->segments()[segment], this);
    // Deleted when closed; open() returns at once instead of running a nested event loop.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace glimmora
