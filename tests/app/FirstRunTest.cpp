/*
 * Tests the first-run step and the dialog it opens. The fixture builds a SettingsStore over
 * folders inside a temporary root. Before calling runFirstRunStep with ".jpg" as the only
 * extension, it queues a zero-delay timer that finds each visible FirstRunDialog among the
 * top-level widgets and hands it a scripted action. The tests then check the FirstRun and
 * ExpertMode settings, the desktop entries written into a temporary home, and how many dialogs
 * opened. The last three tests build the dialog, or its status lines, directly from DisplayFacts.
 */
#include "app/startup/FirstRunDialog.h"
#include "app/TemporaryHome.h"
#include "support/QtPrinters.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TemporaryHome;
using test::TempFolder;

// What the user does in the first-run dialog before pressing a button.
using DialogAction = std::function<void(FirstRunDialog&)>;

// Relies on the dialog holding a QDialogButtonBox that contains the requested standard button; the
// click ends the dialog as the user would.
void pressButton(FirstRunDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

void pressOk(FirstRunDialog& dialog) { pressButton(dialog, QDialogButtonBox::Ok); }
void pressCancel(FirstRunDialog& dialog) { pressButton(dialog, QDialogButtonBox::Cancel); }

// findChild takes the first checkbox it finds, so this assumes the shortcuts option is the
// dialog's only one. Radio buttons are matched by their exact label text; TheChoicesAreKept
// expects ExpertMode set and no entries written.
void chooseAdvancedModeWithoutShortcuts(FirstRunDialog& dialog)
{
    dialog.findChild<QCheckBox*>()->setChecked(false);
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == QStringLiteral("Advanced user mode"))
            button->click();
    }
    pressOk(dialog);
}

class FirstRunTest : public ::testing::Test {
protected:
    // programFile lies inside programFolder, and the entry test expects that exact path quoted in
    // the Exec line. readOnlyFolder sets programFolderReadOnly, which
    // NeverAskedFromAReadOnlyFolder expects to skip the dialog entirely.
    SettingsStore settingsFor(bool readOnlyFolder) const
    {
        ProgramFolders folders;
        folders.programFile = root.file(QStringLiteral("my programs/glimmora"));
        folders.programFolder = root.makeFolder(QStringLiteral("my programs"));
        folders.personalFolder = root.makeFolder(QStringLiteral("personal"));
        folders.programFolderReadOnly = readOnlyFolder;
        return SettingsStore(folders);
    }

    // Runs the first-run step; the dialog, when one opens, gets the action.
    bool runStep(SettingsStore& settings, const DialogAction& action)
    {
        // Queued before the step runs, so the timer fires inside the dialog's own event loop when
        // the step opens one. The action is captured by value because the callback may run only
        // after this lambda's caller has moved on.
        QTimer::singleShot(0, [this, action] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<FirstRunDialog*>(widget); dialog && dialog->isVisible()) {
                    ++dialogsShown;
                    action(*dialog);
                }
            }
        });
        // No parent widget. The single ".jpg" extension is what the entry test expects to see as
        // "MimeType=image/jpeg;".
        const bool firstRun = runFirstRunStep(settings, nullptr, {QStringLiteral(".jpg")});
        // Without a dialog the answer is still waiting.
        QCoreApplication::processEvents();
        return firstRun;
    }

    // Checks existence only. Used where no entry may be written at all.
    bool entryWritten(const QString& folder) const { return QFileInfo::exists(folder + QStringLiteral("/glimmora.desktop")); }

    // Holds the program folders built by settingsFor.
    TempFolder root;
    // Supplies the applications and desktop folders that the entries are written into.
    TemporaryHome home;
    // Counts across every runStep call in one test, so a second launch that asks again shows up as
    // 2.
    int dialogsShown = 0;
};

TEST_F(FirstRunTest, TheFirstLaunchAsksOnceAndMakesTheEntries)
{
    home.makeDesktop();
    SettingsStore settings = settingsFor(false);

    // The first launch returns true, shows exactly one dialog, clears FirstRun and keeps standard
    // mode.
    EXPECT_TRUE(runStep(settings, pressOk));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(settings.getBool(QStringLiteral("FirstRun"), true));
    EXPECT_FALSE(settings.getBool(QStringLiteral("ExpertMode"), false));
    for (const QString& folder : {home.applicationsFolder(), home.desktopFolder()}) {
        QFile entry(folder + QStringLiteral("/glimmora.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << folder.toStdString();
        const QString entryText = QString::fromUtf8(entry.readAll());
        // The Exec line quotes the program file's full path and passes the chosen files as %F.
        EXPECT_TRUE(entryText.contains(QStringLiteral("\nExec=\"") + root.file(QStringLiteral("my programs/glimmora")) + QStringLiteral("\" %F\n")));
        EXPECT_TRUE(entryText.contains(QStringLiteral("\nMimeType=image/jpeg;\n")));
    }

    // The next launch is no first run.
    EXPECT_FALSE(runStep(settings, pressOk));
    // Still 1, because the second launch opens no dialog.
    EXPECT_EQ(dialogsShown, 1);
}

TEST_F(FirstRunTest, CancelAsksAgainOnTheNextLaunch)
{
    home.makeDesktop();
    SettingsStore settings = settingsFor(false);

    // Cancel still reports a first run but leaves FirstRun set and writes neither entry.
    EXPECT_TRUE(runStep(settings, pressCancel));
    EXPECT_TRUE(settings.getBool(QStringLiteral("FirstRun"), true));
    EXPECT_FALSE(entryWritten(home.applicationsFolder()));
    EXPECT_FALSE(entryWritten(home.desktopFolder()));

    EXPECT_TRUE(runStep(settings, pressCancel));
    // Each cancelled launch shows the dialog again.
    EXPECT_EQ(dialogsShown, 2);
}

TEST_F(FirstRunTest, TheChoicesAreKept)
{
    home.makeDesktop();
    SettingsStore settings = settingsFor(false);

    EXPECT_TRUE(runStep(settings, chooseAdvancedModeWithoutShortcuts));
    EXPECT_TRUE(settings.getBool(QStringLiteral("ExpertMode"), false));
    EXPECT_FALSE(settings.getBool(QStringLiteral("FirstRun"), true));
    EXPECT_FALSE(entryWritten(home.applicationsFolder()));
    EXPECT_FALSE(entryWritten(home.desktopFolder()));
}

TEST_F(FirstRunTest, NeverAskedFromAReadOnlyFolder)
{
    SettingsStore settings = settingsFor(true);

    // makeDesktop is not called here; with a read-only program folder the step returns false,
    // opens nothing and leaves FirstRun untouched.
    EXPECT_FALSE(runStep(settings, pressOk));
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(settings.getBool(QStringLiteral("FirstRun"), true));
}

TEST_F(FirstRunTest, EntriesThatCannotBeWrittenDoNotStopTheLaunch)
{
    // A file where the applications folder should be; no desktop folder at all.
    home.folder().write(QStringLiteral("data/applications"), "not a folder");
    SettingsStore settings = settingsFor(false);

    // Failing to write either entry still lets the step finish, and it clears FirstRun.
    EXPECT_TRUE(runStep(settings, pressOk));
    EXPECT_FALSE(settings.getBool(QStringLiteral("FirstRun"), true));
    // The missing desktop folder is not created just to hold the entry.
    EXPECT_FALSE(QFileInfo::exists(home.desktopFolder()));
}

TEST(FirstRunDialog, StartsWithShortcutsInStandardMode)
{
    // DisplayFacts holds the screen size, the colour depth in bits and whether video support is
    // present.
    const FirstRunDialog dialog({QSize(1920, 1080), 24, true});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Glimmora 1.5"));
    const FirstRunChoices choices = dialog.choices();
    EXPECT_TRUE(choices.makeShortcuts);
    EXPECT_FALSE(choices.advancedMode);
}

TEST(FirstRunDialog, StatusLinesReportTheDisplayWarningsLast)
{
    const QString resolutionOk = QStringLiteral("The display resolution is 1024x768 pixel [OK].");
    const QString resolutionLow = QStringLiteral("The display resolution should be at least 640x480 or higher!");
    const QString depthLow = QStringLiteral("You need a higher color depth for an optimal display of the picture!");
    const QString videoOk = QStringLiteral("Video support is installed [OK].");
    const QString videoMissing = QStringLiteral("Video support is not installed. The video functions are disabled.");
    // OK lines come first, in the order resolution, depth, video, and warnings follow in that same
    // order. For example, 639x480 at 8 bits with video yields videoOk, then the resolution
    // warning, then the depth warning. The cases place the limits at 640x480, since one pixel less
    // on either side warns, and at 9 bits, since 8 warns while 9 does not. Colours are 2 to the
    // depth, so 16 bits gives 65536.
    const struct {
        DisplayFacts facts;
        QList<StatusLine> lines;
    } cases[] = {
        {{QSize(1024, 768), 24, true},
         {{resolutionOk, false}, {QStringLiteral("The color depth is 24 Bit (16777216 colors) [OK]."), false}, {videoOk, false}}},
        // Deeper colour than 24 bits still counts 2 to the 24th colours.
        {{QSize(1024, 768), 32, true},
         {{resolutionOk, false}, {QStringLiteral("The color depth is 32 Bit (16777216 colors) [OK]."), false}, {videoOk, false}}},
        {{QSize(1024, 768), 16, false},
         {{resolutionOk, false}, {QStringLiteral("The color depth is 16 Bit (65536 colors) [OK]."), false}, {videoMissing, true}}},
        {{QSize(639, 480), 8, true}, {{videoOk, false}, {resolutionLow, true}, {depthLow, true}}},
        {{QSize(640, 479), 24, false},
         {{QStringLiteral("The color depth is 24 Bit (16777216 colors) [OK]."), false}, {resolutionLow, true}, {videoMissing, true}}},
        {{QSize(640, 480), 9, true},
         {{QStringLiteral("The display resolution is 640x480 pixel [OK]."), false},
          {QStringLiteral("The color depth is 9 Bit (512 colors) [OK]."), false},
          {videoOk, false}}},
    };
    for (const auto& c : cases) {
        const QList<StatusLine> lines = statusLines(c.facts);
        // Stops at a count mismatch so the indexing below stays in range.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (qsizetype index = 0; index < lines.size(); ++index) {
            EXPECT_EQ(lines[index].text, c.lines[index].text);
            EXPECT_EQ(lines[index].warning, c.lines[index].warning) << lines[index].text.toStdString();
        }
    }
}

TEST(FirstRunDialog, WarningsAreRed)
{
    // At 1024x768 with video, only the 8-bit depth line should warn.
    const FirstRunDialog dialog({QSize(1024, 768), 8, true});
    int warnings = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A label counts as red when its WindowText palette colour is exactly Qt::red.
        const bool red = label->palette().color(QPalette::WindowText) == QColor(Qt::red);
        const bool warning = label->text().startsWith(QStringLiteral("You need a higher color depth"));
        EXPECT_EQ(red, warning) << label->text().toStdString();
        warnings += warning;
    }
    // Every red label must be the depth warning, and exactly one such label must exist.
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace glimmora
