/*
 * Tests the folder and picture properties dialogs through their widgets, the clipboard and
 * scripted prompts. FolderPropertiesDialog counts a folder tree without blocking and emits
 * walkEnded when it is done. waitForTheEnd runs a local event loop until that signal arrives, so
 * the totals are read only after it. PicturePropertiesTest registers the built-in formats so that
 * picturePropertiesText and showPictureProperties can read picture information. The modal dialogs
 * are inspected and closed from a zero-delay timer.
 */
#include "app/properties/FolderPropertiesDialog.h"
#include "app/properties/PicturePropertiesDialog.h"
#include "app/properties/PropertiesCommands.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/formats/BuiltInFormats.h"

#include "support/CatalogueFixture.h"
#include "support/JpegFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

using test::ScriptedPrompts;
using test::TempFolder;

// Collects the text of every label under the widget, so that tests can check a value appears as
// the whole text of some label.
QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

class FolderPropertiesDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        QByteArray jpeg = test::plainJpeg();
        // Padding with zero bytes fixes the file sizes at 1536 and 2048 bytes, with the JPEG data
        // kept at the front.
        folder.write(QStringLiteral("a.jpg"), jpeg.leftJustified(1536, '\0'));
        folder.write(QStringLiteral("sub/b.jpg"), jpeg.leftJustified(2048, '\0'));
        // Not a picture by extension, so it is counted among the other objects.
        folder.write(QStringLiteral("sub/notes.txt"), QByteArray(600, 'n'));
    }

    // Waits on the event loop until the count is shown complete.
    static void waitForTheEnd(FolderPropertiesDialog& dialog)
    {
        QEventLoop loop;
        // The connection is made before exec, so that the quit reaches this loop.
        QObject::connect(&dialog, &FolderPropertiesDialog::walkEnded, &loop, &QEventLoop::quit);
        loop.exec();
    }

    TempFolder folder;
    ScriptedPrompts prompts;
};

TEST_F(FolderPropertiesDialogTest, ShowsTheTotalsOnceTheCountEnds)
{
    FolderPropertiesDialog dialog(folder.path(), test::jpegExtensions(), prompts);
    dialog.show();
    waitForTheEnd(dialog);

    EXPECT_FALSE(dialog.isWalking());
    const FolderPropertiesTexts& shown = dialog.shownTexts();
    EXPECT_EQ(shown.pictures, QStringLiteral("2"));
    // The pictures total 3584 bytes, shown as 4 KB. Their average of 1792 bytes shows as 2 KB, and
    // the 600-byte text file as 1 KB.
    EXPECT_EQ(shown.pictureSize, QStringLiteral("4 KB"));
    EXPECT_EQ(shown.averagePictureSize, QStringLiteral("2 KB"));
    EXPECT_EQ(shown.otherObjects, QStringLiteral("1"));
    EXPECT_EQ(shown.otherSize, QStringLiteral("1 KB"));
    // Only sub counts as a folder; the folder being looked at is not included.
    EXPECT_EQ(shown.folders, QStringLiteral("1"));
    EXPECT_EQ(shown.folder, folder.path());
    const QStringList labels = labelTexts(dialog);
    // Each value must be the whole text of some label, not only part of one.
    for (const QString& value : {shown.driveHeading, shown.driveSize, shown.driveFree, shown.folder, shown.pictures,
                                 shown.pictureSize, shown.averagePictureSize, shown.otherSize, shown.folders})
        EXPECT_TRUE(labels.contains(value)) << value.toStdString();
}

TEST_F(FolderPropertiesDialogTest, ClosingDuringTheCountStopsIt)
{
    // Enough to look at that the count is still busy when the dialog closes.
    for (int subfolder = 0; subfolder < 30; ++subfolder) {
        for (int file = 0; file < 300; ++file)
            folder.write(QStringLiteral("tree/%1/%2.jpg").arg(subfolder).arg(file));
    }
    auto dialog = std::make_unique<FolderPropertiesDialog>(folder.path(), test::jpegExtensions(), prompts);
    bool ended = false;
    QObject::connect(dialog.get(), &FolderPropertiesDialog::walkEnded, [&ended] { ended = true; });
    dialog->show();
    // The dialog is rejected right after show and before the event loop runs, so the walk is still
    // in progress when it closes.
    dialog->reject();
    EXPECT_FALSE(dialog->isWalking());

    // Whatever the count had sent on its way is dropped with the closed dialog.
    QCoreApplication::sendPostedEvents();
    // walkEnded must not fire for a walk that was cut short by closing.
    EXPECT_FALSE(ended);
    dialog.reset();
    // Posted events that remain after destruction are flushed too, with the dialog gone.
    QCoreApplication::sendPostedEvents();
}

TEST_F(FolderPropertiesDialogTest, CopyPutsThePropertiesOnTheClipboardAndSaysSo)
{
    FolderPropertiesDialog dialog(folder.path(), test::jpegExtensions(), prompts);
    // The dialog is never shown here, yet the count still runs to its end.
    waitForTheEnd(dialog);
    // Cleared first, so that any text found later can only have come from the button.
    QGuiApplication::clipboard()->clear();

    QPushButton* copy = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // The button is found by its string-table text, not by an object name.
        if (button->text() == text(40357))
            copy = button;
    }
    ASSERT_NE(copy, nullptr);
    copy->click();

    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, folderPropertiesCopyText(dialog.shownTexts()));
    // Lines in the copied text end in CRLF.
    EXPECT_TRUE(copied.contains(QStringLiteral("\r\nPictures: 2    Average picture size: 2 KB\r\nSize: 4 KB\r\n")));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, text(33263));
    EXPECT_EQ(prompts.asked()[0].icon, PromptIcon::Information);
}

class PicturePropertiesTest : public testing::Test {
protected:
    void SetUp() override { registerBuiltInFormats(registry, settings, false); }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry registry;
    TempFolder folder;
};

TEST_F(PicturePropertiesTest, FolderLineThenTheFormatsInformation)
{
    const QString picture = folder.write(QStringLiteral("a.jpg"), test::plainJpeg(16, 8));
    const QString other = folder.write(QStringLiteral("notes.txt"), QByteArray("text"));
    // path() ends in a slash, which chopped(1) drops; the folder line is followed by a blank line.
    const QString folderLine = QStringLiteral("Folder:\t\t") + folder.path().chopped(1) + QStringLiteral("\n\n");

    // A file that no format reads gives the folder line alone.
    EXPECT_EQ(picturePropertiesText(other, registry), folderLine);
    const QString information = picturePropertiesText(picture, registry);
    EXPECT_TRUE(information.startsWith(folderLine + QStringLiteral("Picture name:\ta.jpg\n"))) << information.toStdString();
    EXPECT_TRUE(information.contains(QStringLiteral("Picture size:\t16x8 pixel"))) << information.toStdString();
}

TEST_F(PicturePropertiesTest, OnePictureShowsItsOwnDialogSeveralTheirCount)
{
    const QString first = folder.write(QStringLiteral("a.jpg"), QByteArray(1000, 'j'));
    // The .thm file is counted under Jpeg together with the .jpg, as the second case's first row
    // shows.
    const QString second = folder.write(QStringLiteral("b.thm"), QByteArray(1048, 't'));
    const struct {
        QStringList selected;
        QString title;
        QString firstFormatRow;  // empty without a list of formats
    } cases[] = {
        {{first}, QStringLiteral("Properties of a.jpg"), QString()},
        {{first, second}, QStringLiteral("Properties"), QStringLiteral("Jpeg|2  (3 KB)")},
    };
    for (const auto& c : cases) {
        QString title;
        QStringList formatRows;
        // showPictureProperties blocks in the modal dialog's own event loop, so this zero-delay
        // timer fires inside that loop. It reads the title and the format table, then closes the
        // dialog so that the call can return. An ASSERT failing here only leaves the lambda.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            if (const auto* table = dialog->findChild<QTableWidget*>()) {
                for (int row = 0; row < table->rowCount(); ++row)
                    formatRows << table->item(row, 0)->text() + u'|' + table->item(row, 1)->text();
            }
            dialog->close();
        });
        showPictureProperties(c.selected, registry, nullptr);
        EXPECT_EQ(title, c.title);
        // value(0) gives an empty string when there is no table or no row, which matches the
        // single-picture case.
        EXPECT_EQ(formatRows.value(0), c.firstFormatRow);
    }
}

} // namespace
} // namespace glimmora
