/*
 * Entry points that open the property dialogs modally. showPictureProperties picks the
 * single-picture dialog or the selection dialog by the number of selected paths and builds it
 * under a wait cursor. showFolderProperties runs the folder dialog on the stack; closing it stops
 * the dialog's background count.
 */
#include "PropertiesCommands.h"

#include "FolderPropertiesDialog.h"
#include "PicturePropertiesDialog.h"
#include "SelectionPropertiesDialog.h"

#include <QApplication>

#include <memory>

namespace glimmora {
namespace {

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    // Qt stacks override cursors, so the restore in the destructor undoes exactly this one, even
    // when building the dialog throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Reading the files takes a moment; the dialog is made under the wait cursor.
std::unique_ptr<QDialog> picturePropertiesDialog(const QStringList& selected, const FormatRegistry& registry,
                                                 QWidget* parent)
{
    const WaitCursor waiting;
    // One path gets the picture dialog; two or more get the selection dialog. An empty list never
    // reaches this point, because showPictureProperties returns first.
    if (selected.size() == 1)
        return std::make_unique<PicturePropertiesDialog>(selected.constFirst(), registry, parent);
    return std::make_unique<SelectionPropertiesDialog>(selectionStatistics(selected, registry), parent);
}

} // namespace

void showPictureProperties(const QStringList& selected, const FormatRegistry& registry, QWidget* parent)
{
    if (selected.isEmpty())
        return;
    // The wait cursor ends when picturePropertiesDialog returns, before exec. The temporary
    // unique_ptr deletes the dialog once exec returns.
    picturePropertiesDialog(selected, registry, parent)->exec();
}

void showFolderProperties(const QString& folder, const PictureExtensions& extensions, PromptService& prompts,
                          QWidget* parent)
{
    FolderPropertiesDialog dialog(folder, extensions, prompts, parent);
    dialog.exec();
}

} // namespace glimmora
