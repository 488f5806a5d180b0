// What the small dialogs look like: values in one column, titles that fit, no idle indicator.

#include "app/files/ReplacePictureDialog.h"
#include "app/properties/FolderPropertiesDialog.h"
#include "app/shared/ActivityIndicator.h"
#include "app/transform/TransformConfirmationDialog.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/TransformKind.h"

#include "support/CatalogueFixture.h"
#include "support/JpegFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Keeps a picture of the dialog for a person to look at.
void keepLook(QWidget& dialog, const QString& name)
{
    dialog.adjustSize();
    dialog.grab().save(QStringLiteral("/tmp/looks-dialog-%1.png").arg(name));
}

TEST(DialogLooksTest, TheReplaceQuestionKeepsTheValuesInOneColumn)
{
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    registerBuiltInFormats(formats, settings, false);
    const test::TempFolder folder;
    const QString existing = folder.write(QStringLiteral("target/a.jpg"), test::plainJpeg());
    const QString incoming = folder.write(QStringLiteral("a.jpg"), test::plainJpeg(8, 16));
    ReplacePictureDialog dialog({existing, incoming, false}, formats);
    keepLook(dialog, QStringLiteral("replace"));
    bool sawFileSize = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().contains(QStringLiteral("File size:")))
            continue;
        sawFileSize = true;
        // A tab shows as nothing in a plain label: "File size:125 KB". The label and its value
        // stand in cells of a table instead.
        EXPECT_EQ(label->textFormat(), Qt::RichText);
        EXPECT_TRUE(label->text().contains(QStringLiteral("<td")));
        EXPECT_FALSE(label->text().contains(u'\t'));
    }
    EXPECT_TRUE(sawFileSize);
}

TEST(DialogLooksTest, TheConfirmationOfATransformationIsWideEnoughForItsTitle)
{
    const QString title = text(transformKindInfo(TransformKind::RemovePictureData).titleText);
    TransformConfirmationDialog dialog(title, TransformToggleOffer{false, false, {}}, TransformToggleState{});
    keepLook(dialog, QStringLiteral("remove-data"));
    // The frame's icon and buttons take a hundred pixels or more beside the title.
    EXPECT_GE(dialog.minimumWidth(), QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100)
        << "room for the title beside the frame's buttons";
    EXPECT_GE(dialog.width(), dialog.minimumWidth());
}

TEST(DialogLooksTest, TheTransformationTitlesNameTheFlipThatHappens)
{
    EXPECT_EQ(text(transformKindInfo(TransformKind::MirrorLeftRight).titleText), QStringLiteral("Mirror left to right"));
    EXPECT_EQ(text(transformKindInfo(TransformKind::MirrorTopBottom).titleText), QStringLiteral("Flip top to bottom"));
}

TEST(DialogLooksTest, TheFolderPropertiesHideTheIndicatorOnceTheCountEnds)
{
    const test::TempFolder folder;
    folder.write(QStringLiteral("a.jpg"), test::plainJpeg());
    test::ScriptedPrompts prompts;
    FolderPropertiesDialog dialog(folder.path(), test::jpegExtensions(), prompts);
    dialog.show();
    auto* indicator = dialog.findChild<ActivityIndicator*>();
    ASSERT_NE(indicator, nullptr);
    if (dialog.isWalking()) {
        QEventLoop loop;
        QObject::connect(&dialog, &FolderPropertiesDialog::walkEnded, &loop, &QEventLoop::quit);
        loop.exec();
    }
    keepLook(dialog, QStringLiteral("folder-properties"));
    EXPECT_TRUE(indicator->isHidden()) << "an idle row of empty squares says nothing";
}

} // namespace
} // namespace glimmora
