#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace glimmora {

class FormatRegistry;
class PictureExtensions;
class PromptService;

// The properties of the selected pictures: of one picture its information text, of several their
// count by format. Nothing happens without a selection.
void showPictureProperties(const QStringList& selected, const FormatRegistry& registry, QWidget* parent);

// The properties of a folder tree and its drive, counted while the dialog is open.
void showFolderProperties(const QString& folder, const PictureExtensions& extensions, PromptService& prompts,
                          QWidget* parent);

} // namespace glimmora
