#include "TransformFormats.h"

#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/JpegFileNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace glimmora::cli {

TransformFormats::TransformFormats(const QStringList& files)
{
    const QString program = QCoreApplication::applicationFilePath();
    if (!std::all_of(files.begin(), files.end(), hasJpegExtension)) {
        session_ = std::make_unique<ProgramSession>(program, QList<CommandLineArgument>{});
        return;
    }
    settings_.emplace(ProgramFolders::detect(program));
    // Which of the formats after JPEG are registered does not matter to JPEG files.
    registerBuiltInFormats(builtIn_, *settings_, false);
}

} // namespace glimmora::cli
