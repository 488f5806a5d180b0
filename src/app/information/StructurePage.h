#pragma once

#include "jpeg/JpegStructure.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace glimmora {

class SettingsStore;
class StructureDrawing;

// The structure page: the drawing of the picture file's segments, scrolled over when it is
// larger than the page, or the text that says the file has none. A click on a segment's
// abbreviation shows the segment's bytes in a dialog.
class StructurePage : public QWidget {
public:
    explicit StructurePage(SettingsStore& settings, QWidget* parent = nullptr);

    // Reads the file's segments, unless the page shows that file already and force is not set.
    void showStructure(const QString& path, bool force = false);
    const QString& path() const { return path_; }

    const StructureDrawing& drawing() const { return *drawing_; }
    // The text shown instead of the drawing; empty while the drawing is shown.
    QString shownMessage() const;
    // Opens the dialog with the bytes of the segment.
    void showSegmentBytes(int segment);

private:
    SettingsStore& settings_;
    QString path_;
    QStackedLayout* layers_;
    QScrollArea* scroller_;
    StructureDrawing* drawing_;
    QLabel* message_;
};

} // namespace glimmora
