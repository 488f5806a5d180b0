/*
 * Drives a ProgressDialog over a real PictureTransferTask that copies three small JPEG pictures,
 * and checks what the window shows during and after the copy. The fixture's members are built in
 * declaration order, so the source pictures exist in the temporary folder before the task that
 * lists them is made. The formats are registered only in the constructor body, after the task
 * already exists. The tests spin the event loop until the task has finished and its last news has
 * reached the dialog.
 */
#include "app/files/ProgressDialog.h"

#include "batch/PictureTransferTask.h"
#include "batch/ReplaceQuestion.h"
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "support/JpegFixture.h"
#include "support/ProgramFoldersFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedTask.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace glimmora {
namespace {

// The label of the window that shows a picture, if any does.
const QLabel* labelWithPicture(const ProgressDialog& dialog)
{
    // A label counts as the preview when it holds a non-null pixmap; the texts of the other labels
    // play no part.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            return label;
    }
    return nullptr;
}

// Three pictures copied into an empty folder through the window.
class ProgressDialogTest : public testing::Test {
protected:
    ProgressDialogTest() { registerBuiltInFormats(formats, settings, false); }

    QStringList writePictures() const
    {
        QStringList written;
        for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")})
            written.append(root.write(QStringLiteral("from/") + name, test::plainJpeg(120, 90)));
        return written;
    }

    test::TempFolder root;
    QString target = root.makeFolder(QStringLiteral("to"));
    QStringList pictures = writePictures();
    SettingsStore settings{test::foldersIn(root)};
    FormatRegistry formats;
    test::ScriptedPrompts prompts;
    PromptReplaceQuestion question{prompts};
    // Declared last because it takes the picture list, the target folder, the question and the
    // prompts built above it.
    PictureTransferTask task{pictures, target, TransferMode::Copy, question, prompts};
};

TEST_F(ProgressDialogTest, ThePreviewShowsAPictureThatArrivedAndTheCountSaysOf)
{
    ProgressDialog dialog(task, settings, formats);
    const auto* progress = dialog.findChild<QProgressBar*>();
    const auto countShown = [&] {
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(),
                           [](const QLabel* label) { return label->text().contains(QStringLiteral(", 3 of 3)")); });
    };
    dialog.show();

    // The task ends on its thread before its last news reaches the window.
    ASSERT_TRUE(test::processEventsUntil([&] {
        return task.hasFinished() && labelWithPicture(dialog) != nullptr && progress->value() == 3 && countShown();
    }));
    // The 120x90 source appears as 96x72 in the preview, so its 4:3 sides are kept.
    EXPECT_EQ(labelWithPicture(dialog)->pixmap().size(), QSize(96, 72));
}

TEST_F(ProgressDialogTest, SwitchingThePreviewOffEmptiesItAndIsStored)
{
    {
        ProgressDialog dialog(task, settings, formats);
        dialog.show();
        ASSERT_TRUE(test::processEventsUntil([&] { return task.hasFinished() && labelWithPicture(dialog) != nullptr; }));
        dialog.findChild<QCheckBox*>()->setChecked(false);
        EXPECT_EQ(labelWithPicture(dialog), nullptr);
    }
    // Read after the dialog's scope has closed; the default true means that a false can only come
    // from the value written when the box was unchecked.
    EXPECT_FALSE(settings.getBool(QStringLiteral("CopyMovePreview"), true));
}

} // namespace
} // namespace glimmora
