#pragma once

#include <QDialog>

namespace glimmora {

class BinaryPage;
class SettingsStore;
struct JpegSegment;

// The bytes of one segment of a picture file, with their addresses in the file, under a title
// that names the segment.
class SegmentBytesDialog : public QDialog {
public:
    SegmentBytesDialog(SettingsStore& settings, const JpegSegment& segment, QWidget* parent = nullptr);

    BinaryPage& bytes() { return *bytes_; }

private:
    BinaryPage* bytes_;
};

} // namespace glimmora
