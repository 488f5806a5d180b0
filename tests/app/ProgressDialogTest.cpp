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

namespace glimmora {
namespace {

// The label of the window that shows a picture, if any does.
const QLabel* labelWithPicture(const ProgressDialog& dialog)
{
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
    PictureTransferTask task{pictures, target, TransferMode::Copy, question, prompts};
};

TEST_F(ProgressDialogTest, ThePreviewShowsAPictureThatArrivedAndTheCountSaysOf)
{
    ProgressDialog dialog(task, settings, formats);
    const auto* progress = dialog.findChild<QProgressBar*>();
    dialog.show();

    ASSERT_TRUE(test::processEventsUntil([&] { return task.hasFinished() && labelWithPicture(dialog) != nullptr; }));
    EXPECT_EQ(progress->value(), 3);
    const QLabel* preview = labelWithPicture(dialog);
    EXPECT_EQ(preview->pixmap().size(), QSize(96, 72));
    bool countShown = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        countShown = countShown || label->text().contains(QStringLiteral(", 3 of 3)"));
    EXPECT_TRUE(countShown);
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
    EXPECT_FALSE(settings.getBool(QStringLiteral("CopyMovePreview"), true));
}

} // namespace
} // namespace glimmora
