#pragma once

#include <glimmora/PluginInterface.h>

#include <QStringList>

namespace glimmora {

class FormatRegistry;

// What a function plug-in reports it did to the pictures it was given.
struct PictureFunctionResults {
    QStringList changed;  // changed, or written anew
    QStringList deleted;
};

// Runs a function plug-in on the pictures: it is told their paths, then handed them one by one
// in list order, as it asked (nothing, their sizes, or their pixels fitted into its box), until
// it wants no more; then it tells what became of them. It runs on the calling thread, which must
// be the user-interface thread: the plug-in may open windows over the main window it is given.
// A plug-in that asked for pixels is not handed a picture that cannot be decoded.
PictureFunctionResults runPictureFunction(plugin::FunctionFactory factory, const QStringList& pictures,
                                          void* mainWindow, const FormatRegistry& formats);

} // namespace glimmora
