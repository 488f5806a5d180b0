#include "CopyPathsFunction.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace glimmora::copypaths {
namespace {

QString pathLines(const char16_t* const* paths, int count)
{
    QString lines;
    for (int index = 0; index < count; ++index)
        lines += QString::fromUtf16(paths[index]) + QLatin1Char('\n');
    return lines;
}

} // namespace

void CopyPathsFunction::destroy() { delete this; }

const char16_t* CopyPathsFunction::title() { return u"Copy picture paths"; }

const char16_t* CopyPathsFunction::description()
{
    return u"Copies the paths of the pictures to the clipboard, one a line.";
}

void CopyPathsFunction::begin(plugin::FunctionRequest& request, void* /*mainWindow*/,
                              const char16_t* const* paths, int count)
{
    // The paths are all this function needs; the pictures themselves are not read.
    request.mode = 0;
    // Without a window system there is no clipboard; with no pictures, the clipboard keeps what
    // the user put there.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || count <= 0)
        return;
    QGuiApplication::clipboard()->setText(pathLines(paths, count));
}

} // namespace glimmora::copypaths
