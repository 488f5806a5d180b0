/*
 * Saves all of a picture's data to a picture information file, and loads such a file back into the
 * picture, asking for the file through the injected choosers. Both propose the picture's folder
 * and name with the information suffix. Both do nothing when the chooser returns an empty path,
 * hold a wait cursor only while the work runs, and report a failure's text through the prompt
 * service.
 */
#include "PictureDataFiles.h"

#include "app/shared/WaitCursor.h"
#include "app/transform/TransformSettings.h"

#include "core/FileReplacement.h"
#include "core/PromptService.h"
#include "core/StringTable.h"
#include "jpeg/PictureDataFile.h"

#include <QFileInfo>

namespace glimmora {
namespace {

constexpr int pictureInformationFilter = 33324;
const QString pictureInformationSuffix = QStringLiteral("app");

// For "/photos/a.b.jpg" the proposal is "/photos/a.b.app": only the last suffix is replaced.
QString proposedPath(const QString& picture)
{
    const QFileInfo file(picture);
    return file.path() + u'/' + file.completeBaseName() + u'.' + pictureInformationSuffix;
}

} // namespace

PictureDataFiles::PictureDataFiles(SettingsStore& settings, PromptService& prompts, SaveFileChooser chooseTarget,
                                   OpenFileChooser chooseSource)
    : settings_(settings), prompts_(prompts), chooseTarget_(std::move(chooseTarget)),
      chooseSource_(std::move(chooseSource))
{
}

void PictureDataFiles::save(const QString& picture)
{
    const QString target =
        chooseTarget_({proposedPath(picture), text(pictureInformationFilter), pictureInformationSuffix});
    if (target.isEmpty())
        return;
    // The lambda bounds the wait cursor's life, so the cursor is gone before any warning appears.
    const Outcome saved = [&] {
        const WaitCursor waiting;
        return savePictureData(picture, target);
    }();
    if (!saved)
        prompts_.warn(saved.error());
}

bool PictureDataFiles::load(const QString& picture)
{
    const QString source = chooseSource_({proposedPath(picture), text(pictureInformationFilter)});
    if (source.isEmpty())
        return false;
    const Outcome loaded = [&] {
        const WaitCursor waiting;
        const PictureDataLoad load(picture, source);
        // The chosen file is checked first, so a file that cannot be loaded leaves no original
        // copy and no change to the picture.
        if (!load.readiness())
            return load.readiness();
        if (transformChoices(settings_).keepOriginal) {
            if (const Outcome kept = keepOriginal(picture); !kept)
                return Outcome::failure(
                    QStringLiteral("The original of \"%1\" could not be kept: %2").arg(picture, kept.error()));
        }
        return load.write();
    }();
    if (!loaded)
        prompts_.warn(loaded.error());
    return loaded.ok();
}

} // namespace glimmora
