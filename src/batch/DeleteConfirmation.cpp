/*
 * Decides whether the delete command asks first, and builds its question. The SkipDeleteDlg
 * setting is set by a ticked check box and cleared by controlHeld. When set, it silences the
 * question except for pictures from the action list.
 */
#include "DeleteConfirmation.h"

#include "core/MessageFormat.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QFileInfo>

namespace glimmora {
namespace {

const QString skipKey = QStringLiteral("SkipDeleteDlg");

bool isWholeFolderList(const DeletionRequest& request)
{
    // Only a folder list whose pictures are all being deleted counts, for example 12 of 12. The
    // folder shown is then the first picture's path.
    return request.listKind == ListKind::Folder && request.pictures.size() == request.picturesInList;
}

} // namespace

DeleteConfirmation::DeleteConfirmation(SettingsStore& settings) : settings_(settings) {}

void DeleteConfirmation::controlHeld() { settings_.setBool(skipKey, false, false); }

std::optional<QString> DeleteConfirmation::question(const DeletionRequest& request) const
{
    if (!request.fromActionList && settings_.getBool(skipKey, false))
        return std::nullopt;
    return questionText(request);
}

QString DeleteConfirmation::title() { return text(33268); }

QString DeleteConfirmation::questionText(const DeletionRequest& request)
{
    // A single picture is named by its file name, even when it is a whole folder list.
    if (request.pictures.size() == 1)
        return formatMessage(text(33258), {QFileInfo(request.pictures.first()).fileName()});
    if (isWholeFolderList(request))
        return formatMessage(text(33260), {QFileInfo(request.pictures.first()).path() + u'/'});
    return formatMessage(text(33259), {int(request.pictures.size())});
}

void DeleteConfirmation::answered(const DeletionRequest& request, bool dontDisplayAgain)
{
    if (dontDisplayAgain && !request.fromActionList)
        settings_.setBool(skipKey, true, false);
}

} // namespace glimmora
