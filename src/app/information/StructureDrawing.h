#pragma once

#include "jpeg/StructureLayout.h"

#include <QWidget>

#include <functional>

namespace glimmora {

// Draws a file's segments as a table with the pictures found in them beside it, as large as
// the drawing is; a click on a segment's underlined abbreviation is passed on.
class StructureDrawing : public QWidget {
public:
    using OpenSegment = std::function<void(int segment)>;

    explicit StructureDrawing(OpenSegment openSegment, QWidget* parent = nullptr);

    void setSegments(QList<JpegSegment> segments);
    const QList<JpegSegment>& segments() const { return segments_; }
    const StructureLayout& layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OpenSegment openSegment_;
    QList<JpegSegment> segments_;
    StructureLayout layout_;
};

} // namespace glimmora
