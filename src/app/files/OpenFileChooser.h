#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace glimmora {

// What the open dialog offers: the proposed file (its folder is shown, the file chosen when it
// is there) and the filter in the program's paired form ("Picture information (*.app) |*.app||").
struct OpenFileRequest {
    QString proposedPath;
    QString filter;
};

// The existing file the user chose to read, or the empty text when they cancelled. Tests choose
// for the user.
using OpenFileChooser = std::function<QString(const OpenFileRequest& request)>;

// The platform's open dialog over the window; only existing files can be chosen.
OpenFileChooser openFileDialog(QWidget* parent);

} // namespace glimmora
