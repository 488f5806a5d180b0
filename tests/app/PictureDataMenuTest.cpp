// The menu of the picture-data page: the display options that refill the list and are written
// back to the settings, the copy of the list as text, the removal of the picture's data and its
// saving to and loading from a picture information file.

#include "MainWindowFixture.h"

#include "app/information/InformationPages.h"
#include "app/information/PictureDataList.h"
#include "app/information/PictureDataPage.h"
#include "app/information/PicturePagesScreen.h"

#include "jpeg/ExifTranslations.h"

#include "support/ScriptedPrompts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

namespace S = ScreenValue;

// Menu texts with their & accelerators, compared literally against each action's text.
const QString showUnknownItem = QStringLiteral("&Display unknown tags");
const QString showTagNumbersItem = QStringLiteral("Display &EXIF ID");
const QString translateItem = QStringLiteral("&Translate");
const QString copyItem = QStringLiteral("&Copy");
const QString removeItem = QStringLiteral("&Remove picture data");
const QString saveItem = QStringLiteral("&Save picture data");
const QString loadItem = QStringLiteral("&Load picture data");

// Make and model, and a tag nobody named.
QByteArray menuCameraJpeg()
{
    test::TiffBuilder builder;
    builder.addAscii(0, 0x010F, "CASIO");
    builder.addAscii(0, 0x0110, "EX-Z3");
    // A SHORT tag that no name covers, listed only while unknown tags are displayed.
    builder.addShort(0, 0x1234, 7);
    return test::jpegWithSegments({test::exifSegment(builder.build())});
}

QByteArray fileBytes(const QString& path)
{
    // Empty for a file that cannot be opened.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the menu's items, without the separators.
QStringList itemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

QAction* menuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        // The first action with exactly this text is returned. With none, a failure is recorded
        // and null returned, so callers skip the action.
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

// Chooses the item in a menu opened as a right click opens it.
void choose(PictureDataPage& page, const QString& text)
{
    // The menu is owned here and deleted on return, so each call builds a fresh menu from the
    // page's current state.
    const std::unique_ptr<QMenu> menu(page.createMenu(nullptr));
    if (QAction* action = menuItem(*menu, text))
        action->trigger();
}

bool itemChecked(PictureDataPage& page, const QString& text)
{
    const std::unique_ptr<QMenu> menu(page.createMenu(nullptr));
    const QAction* action = menuItem(*menu, text);
    // A missing item counts as unchecked, after menuItem has already recorded the failure.
    return action && action->isCheckable() && action->isChecked();
}

// The names in the list, in its order, without the empty rows of the title bands.
QStringList listedNames(const PictureDataPage& page)
{
    QStringList names;
    const PictureDataModel& rows = page.list().rows();
    for (int index = 0; index < rows.rowCount(); ++index) {
        // Title bands occupy rows with an empty name, so they are skipped.
        if (!rows.row(index).name.isEmpty())
            names.append(rows.row(index).name);
    }
    return names;
}

class PictureDataMenuTest : public test::MainWindowFixture {
protected:
    // A page as the window makes it, except for the translation, which it offers.
    std::unique_ptr<PictureDataPage> makePage()
    {
        // Removal requests are only recorded in removals, so the page tests never change the
        // picture through it.
        return std::make_unique<PictureDataPage>(
            settings, prompts, [this](const QString& picture) { removals.append(picture); }, true);
    }

    // The options as the settings keep them now.
    PictureDataOptions stored() { return pictureDataOptions(settings); }

    test::ScriptedPrompts prompts;
    QStringList removals;
};

TEST_F(PictureDataMenuTest, TheMenuOffersRemovalTheDisplayOptionsCheckedAsSetAndCopy)
{
    // Tag numbers are switched on in the settings before the pages are made, so the menu's check
    // mark must come from them.
    settings.setBool(QStringLiteral("DisplayExifID"), true, false);
    InformationPages pages(settings, prompts, [](const QString&) {}, formats);
    pages.showPage(S::PictureData, root.write(QStringLiteral("pictures/camera.jpg"), menuCameraJpeg()));
    PictureDataPage& page = pages.pictureData();

    // The program ships no translations: the menu does not offer them.
    ASSERT_FALSE(translationsShipped());
    const std::unique_ptr<QMenu> menu(page.createMenu(nullptr));
    // The order is removal, the two display options, then copy. There is no translate item and,
    // without data-file actions, no save or load.
    EXPECT_EQ(itemTexts(*menu), (QStringList{removeItem, showUnknownItem, showTagNumbersItem, copyItem}));
    EXPECT_FALSE(itemChecked(page, showUnknownItem));
    EXPECT_TRUE(itemChecked(page, showTagNumbersItem));
    EXPECT_FALSE(menuItem(*menu, removeItem)->isCheckable());
    EXPECT_FALSE(menuItem(*menu, copyItem)->isCheckable());
}

TEST_F(PictureDataMenuTest, UnknownTagsAndTagNumbersRefillTheListAndAreWrittenWhenThePageIsLeft)
{
    const auto page = makePage();
    page->show();
    page->showPicture(root.write(QStringLiteral("pictures/camera.jpg"), menuCameraJpeg()));
    // The unknown tag 0x1234 is hidden at first.
    EXPECT_EQ(listedNames(*page), (QStringList{QStringLiteral("Make"), QStringLiteral("Model")}));

    choose(*page, showUnknownItem);
    EXPECT_EQ(listedNames(*page), (QStringList{QStringLiteral("Make"), QStringLiteral("Model"),
                                               QStringLiteral("(unknown [0x1234])")}));
    EXPECT_TRUE(itemChecked(*page, showUnknownItem));

    choose(*page, showTagNumbersItem);
    // Known tags gain their number in lowercase four-digit hex; the unknown tag already carries
    // its number.
    EXPECT_EQ(listedNames(*page), (QStringList{QStringLiteral("Make [0x010f]"), QStringLiteral("Model [0x0110]"),
                                               QStringLiteral("(unknown [0x1234])")}));
    EXPECT_TRUE(itemChecked(*page, showTagNumbersItem));

    // The options change the list at once but reach the settings only when the page is hidden.
    EXPECT_FALSE(stored().showUnknown) << "written when the page is left";
    EXPECT_FALSE(stored().showTagNumbers);
    page->hide();
    EXPECT_TRUE(stored().showUnknown);
    EXPECT_TRUE(stored().showTagNumbers);

    page->show();
    // Switching unknown tags off again drops the row; on hide, false is written while tag numbers
    // stay stored as true.
    choose(*page, showUnknownItem);
    EXPECT_EQ(listedNames(*page), (QStringList{QStringLiteral("Make [0x010f]"), QStringLiteral("Model [0x0110]")}));
    EXPECT_FALSE(itemChecked(*page, showUnknownItem));
    page->hide();
    EXPECT_FALSE(stored().showUnknown);
    EXPECT_TRUE(stored().showTagNumbers);
}

TEST_F(PictureDataMenuTest, TheTranslationIsWrittenAsSoonAsItIsSwitched)
{
    const auto page = makePage();
    page->showPicture(root.write(QStringLiteral("pictures/camera.jpg"), menuCameraJpeg()));
    // makePage offers translation, and it starts switched on.
    ASSERT_TRUE(itemChecked(*page, translateItem));

    choose(*page, translateItem);
    // Unlike the display options, translate reaches the settings immediately, without the page
    // being hidden.
    EXPECT_FALSE(itemChecked(*page, translateItem));
    EXPECT_FALSE(stored().translate);
    EXPECT_EQ(listedNames(*page), (QStringList{QStringLiteral("Make"), QStringLiteral("Model")}));

    choose(*page, translateItem);
    EXPECT_TRUE(stored().translate);
}

TEST_F(PictureDataMenuTest, CopyPutsTheListAsShownOnTheClipboardAndSaysSo)
{
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"),
                                       test::jpegWithSegments({test::exifSegment([] {
                                                                   test::TiffBuilder builder;
                                                                   builder.addAscii(0, 0x010F, "CASIO");
                                                                   builder.addAscii(0, 0x0110, "EX-Z3");
                                                                   return builder.build();
                                                               }()),
                                                               test::segment(0xFE, "at the lake")}));
    const auto page = makePage();
    page->showPicture(picture);
    QGuiApplication::clipboard()->clear();

    choose(*page, copyItem);
    // A header names the picture, then each band has a dash rule. Names are padded to the widest
    // name plus one before the colon: the widest here is Comment (7), so the pad is 8 and the
    // rules have 8 dashes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Picture data for picture \"%1\"\n"
                             "\nEXIF\n--------\nMake    : CASIO\nModel   : EX-Z3\n"
                             "\nComment\n--------\nComment : at the lake\n")
                  .arg(picture));
    // The copy is confirmed with one message that has only an OK button.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("The picture information are copied as text to the clipboard.\nYou can use this text in "
                             "any other application by using the\n\"Paste\" command."));
    EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::Ok);

    // The names as the list shows them.
    choose(*page, showTagNumbersItem);
    choose(*page, copyItem);
    // The widest name is now Model [0x0110], 14 characters. Every name in both bands is therefore
    // padded to 15, and the rules grow to 15 dashes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Picture data for picture \"%1\"\n"
                             "\nEXIF\n---------------\nMake [0x010f]  : CASIO\nModel [0x0110] : EX-Z3\n"
                             "\nComment\n---------------\nComment        : at the lake\n")
                  .arg(picture));
}

TEST_F(PictureDataMenuTest, RemoveHandsOverThePictureShown)
{
    const auto page = makePage();
    EXPECT_FALSE(menuItem(*std::unique_ptr<QMenu>(page->createMenu(nullptr)), removeItem)->isEnabled())
        << "no picture shown yet";
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), menuCameraJpeg());
    page->showPicture(picture);
    choose(*page, removeItem);
    // Choosing the item hands the shown picture's path to the callback given to the page.
    EXPECT_EQ(removals, QStringList{picture});
}

TEST_F(PictureDataMenuTest, SaveAndLoadComeFirstAndHandOverThePictureShownLoadOnlyWhileItCanBeWritten)
{
    const auto page = makePage();
    QStringList saved, loaded;
    // Once data-file actions are set, save and load appear at the top of the menu.
    page->setDataFileActions([&saved](const QString& picture) { saved.append(picture); },
                             [&loaded](const QString& picture) { loaded.append(picture); });
    {
        const std::unique_ptr<QMenu> menu(page->createMenu(nullptr));
        EXPECT_EQ(itemTexts(*menu), (QStringList{saveItem, loadItem, removeItem, showUnknownItem, showTagNumbersItem,
                                                 translateItem, copyItem}));
        EXPECT_FALSE(menuItem(*menu, saveItem)->isEnabled()) << "no picture shown yet";
        EXPECT_FALSE(menuItem(*menu, loadItem)->isEnabled());
    }
    const QString picture = root.write(QStringLiteral("pictures/camera.jpg"), menuCameraJpeg());
    page->showPicture(picture);
    choose(*page, saveItem);
    choose(*page, loadItem);
    EXPECT_EQ(saved, QStringList{picture});
    EXPECT_EQ(loaded, QStringList{picture});

    // A picture that is gone cannot be written; its data as the list shows them can be saved.
    ASSERT_TRUE(QFile::remove(picture));
    // The menu is rebuilt after the deletion, so its enabled states reflect the file as it is now.
    const std::unique_ptr<QMenu> menu(page->createMenu(nullptr));
    EXPECT_TRUE(menuItem(*menu, saveItem)->isEnabled());
    EXPECT_FALSE(menuItem(*menu, loadItem)->isEnabled());
}

TEST_F(PictureDataMenuTest, TheCanonNoteShowsItsUnnamedTagsIndentedWithKindAndTag)
{
    const QString sample = QStringLiteral(GLIMMORA_SAMPLES_DIR "/Canon_IXUS.jpg");
    // The sample comes from the build's samples folder; without it the test is skipped, not
    // failed.
    if (!QFile::exists(sample))
        GTEST_SKIP() << "camera sample missing: " << sample.toStdString();
    const auto page = makePage();
    page->showPicture(sample);
    // Entries of the maker note are indented by two spaces.
    const QString unnamedArray = QStringLiteral("  (unknown [0xa0001])");
    EXPECT_FALSE(listedNames(*page).contains(unnamedArray));
    choose(*page, showUnknownItem);
    EXPECT_TRUE(listedNames(*page).contains(unnamedArray));
}

// The page in the window: the right click, the removal through the window and the settings
// written when the user leaves the page.
class PictureDataMenuWindowTest : public PictureDataMenuTest {
protected:
    // a.jpg is overwritten with the camera JPEG before any window opens, so the first picture
    // carries Exif data.
    PictureDataMenuWindowTest() { root.write(QStringLiteral("pictures/a.jpg"), menuCameraJpeg()); }

    // The window with the picture-data page of the first picture shown.
    std::unique_ptr<MainWindow> openDataPage()
    {
        auto window = openWindow({}, {}, true);
        window->setPrompts(prompts);
        activate(*window);
        // The first picture is made current before F10, so the page shows its data.
        window->choosePicture(0);
        pressKey(*window, Qt::Key_F10, 1'000'000);
        EXPECT_EQ(window->displayState().screen(), S::PictureData);
        return window;
    }

    static PictureDataPage& dataPage(MainWindow& window)
    {
        // The current screen must be a PicturePagesScreen; otherwise dynamic_cast on a reference
        // throws std::bad_cast.
        return dynamic_cast<PicturePagesScreen&>(*window.currentScreen()).pages().pictureData();
    }
};

TEST_F(PictureDataMenuWindowTest, ARightClickOnTheListOpensTheMenu)
{
    auto window = openDataPage();
    PictureDataPage& page = dataPage(*window);
    ASSERT_TRUE(page.isVisible());
    // The context-menu event goes to the list's viewport, where a right click on the rows lands.
    QWidget* rows = page.list().viewport();
    const QPoint at(20, 40);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, rows->mapToGlobal(at));
    QApplication::sendEvent(rows, &click);

    // The menu opens as a popup, so it is found as the active popup widget. As the window shows
    // it, the menu has no translate item.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemTexts(*menu),
              (QStringList{saveItem, loadItem, removeItem, showUnknownItem, showTagNumbersItem, copyItem}));
    // Closing the popup lets the second right click open a new one.
    menu->close();

    // A picture whose data are all hidden still offers the options that would show them.
    window->choosePicture(1);
    ASSERT_FALSE(page.shownMessage().isEmpty());
    // The message label is the first QLabel found under the page.
    auto* message = page.findChild<QLabel*>();
    ASSERT_NE(message, nullptr);
    QContextMenuEvent messageClick(QContextMenuEvent::Mouse, at, message->mapToGlobal(at));
    QApplication::sendEvent(message, &messageClick);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemTexts(*menu),
              (QStringList{saveItem, loadItem, removeItem, showUnknownItem, showTagNumbersItem, copyItem}));
    menu->close();
}

TEST_F(PictureDataMenuWindowTest, TheOptionsAreWrittenWhenTheUserLeavesThePage)
{
    auto window = openDataPage();
    choose(dataPage(*window), showUnknownItem);
    EXPECT_FALSE(stored().showUnknown);
    // Escape leaves the page for the standard view, and that is when the option is written.
    pressKey(*window, Qt::Key_Escape, 2'000'000);
    ASSERT_EQ(window->displayState().screen(), S::StandardView);
    EXPECT_TRUE(stored().showUnknown);
}

TEST_F(PictureDataMenuWindowTest, NoLeavesThePictureAsItWas)
{
    const QByteArray before = fileBytes(firstPicture);
    auto window = openDataPage();
    // The scripted prompter is set to answer the removal question with No.
    prompts.answerWith(PromptAnswer::No);
    choose(dataPage(*window), removeItem);

    ASSERT_EQ(prompts.asked().size(), 1);
    const PromptRequest& question = prompts.asked()[0];
    EXPECT_EQ(question.text, QStringLiteral("Are you sure to remove additional picture information like\nEXIF "
                                            "information or color profiles?"));
    EXPECT_EQ(question.buttons, PromptButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, PromptAnswer::No);
    EXPECT_EQ(fileBytes(firstPicture), before);
    // After No, the picture keeps its bytes and no .original backup is made.
    EXPECT_FALSE(QFile::exists(firstPicture + QStringLiteral(".original")));
    EXPECT_TRUE(dataPage(*window).shownMessage().isEmpty());
}

TEST_F(PictureDataMenuWindowTest, YesKeepsTheOriginalRemovesTheDataFromThePictureItselfAndRefillsThePage)
{
    // The lossless commands would work on a copy; the list's removal never does.
    ASSERT_TRUE(settings.getBool(QStringLiteral("TransformMakeCopy"), true));
    const QByteArray before = fileBytes(firstPicture);
    auto window = openDataPage();
    prompts.answerWith(PromptAnswer::Yes);
    PictureDataPage& page = dataPage(*window);
    choose(page, removeItem);

    // The backup sits beside the picture with .original appended and holds the bytes from before.
    EXPECT_EQ(fileBytes(firstPicture + QStringLiteral(".original")), before);
    // The Exif marker text no longer appears anywhere in the rewritten file.
    EXPECT_FALSE(fileBytes(firstPicture).contains("Exif"));
    EXPECT_FALSE(QFile::exists(pictures + QStringLiteral("/Copy of a.jpg")));
    // The page is refilled from the rewritten file, so it shows no rows and the no-data message
    // with the path.
    EXPECT_EQ(page.list().rows().rowCount(), 0);
    EXPECT_EQ(page.shownMessage(),
              QStringLiteral("The picture \"%1\"\ndoes not have additional picture data.").arg(firstPicture));
}

TEST_F(PictureDataMenuWindowTest, WithoutKeepingOriginalsNoOriginalIsMade)
{
    settings.setBool(QStringLiteral("CopyOriginal"), false, true);
    auto window = openDataPage();
    prompts.answerWith(PromptAnswer::Yes);
    choose(dataPage(*window), removeItem);

    EXPECT_FALSE(fileBytes(firstPicture).contains("Exif"));
    EXPECT_FALSE(QFile::exists(firstPicture + QStringLiteral(".original")));
    // The data are removed even without a backup, and the page then shows its no-data message.
    EXPECT_FALSE(dataPage(*window).shownMessage().isEmpty());
}

} // namespace
} // namespace glimmora
