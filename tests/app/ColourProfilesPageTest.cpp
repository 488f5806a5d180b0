/*
 * Tests the page that lets the display and printer each use a colour profile: a use box, a path
 * field and a browse button per device. The page gets the settings, the prompts, a callback
 * counted in refreshes and a chooser returning a set path. A file that cannot be read or used as a
 * profile brings a warning and leaves the stored setting and the fields as they were. Stored
 * changes to the display setting run the refresh callback, while printer changes do not. The
 * fixture's destructor rebuilds the device transforms from an empty settings store, so no profile
 * set in a test carries over into the next.
 */
#include "app/settings/ColourProfilesPage.h"
#include "app/settings/DeviceProfileGroup.h"
#include "app/window/ScreenValues.h"

#include "core/SettingsStore.h"
#include "imaging/colour/DeviceTransforms.h"

#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

// The user types the path into the field and presses Return.
void typeProfilePath(QLineEdit& edit, const QString& path)
{
    // setText clears the line edit's modified flag, so the flag is set again to make the text look
    // typed before Return is sent.
    edit.setText(path);
    edit.setModified(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&edit, &press);
}

class ColourProfilesPageTest : public ::testing::Test {
protected:
    // Rebuilds the device transforms from a store with no profiles, so transforms built during a
    // test do not outlast it.
    ~ColourProfilesPageTest() override
    {
        SettingsStore none{ProgramFolders{}};
        rebuildDeviceTransforms(none);
    }

    std::unique_ptr<ColourProfilesPage> openProfilesPage()
    {
        // The chooser returns chosenFile. The tests leave it empty to stand for a cancelled
        // chooser, which changes nothing and asks nothing.
        auto page = std::make_unique<ColourProfilesPage>(settings, prompts, [this] { ++refreshes; },
                                                         [this](const QString&) { return chosenFile; });
        // Activating with the profiles screen shows the stored paths in the groups.
        page->activate(ScreenValue::ColorProfiles);
        return page;
    }

    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    test::ScriptedPrompts prompts;
    QString chosenFile;
    int refreshes = 0;
};

TEST_F(ColourProfilesPageTest, FileThatIsNoUsableProfileIsRefusedWithAClearMessage)
{
    // The kept file is no real profile either. It is only shown, never checked, so the test can
    // see that a refused file leaves it in place.
    const QString kept = folder.write(QStringLiteral("kept.icc"), "stands for the profile in use");
    const QString text = folder.write(QStringLiteral("notes.icc"), "no profile at all");
    const QString missing = folder.file(QStringLiteral("gone.icc"));
    const struct {
        const char* name;
        QString path;
        bool typed;
        QString message;
    } cases[] = {
        {"chosen file of text", text, false, QStringLiteral("\nis not a color profile that can be used")},
        {"typed file of text", text, true, QStringLiteral("\nis not a color profile that can be used")},
        {"typed missing file", missing, true, QStringLiteral("\ncannot be read.")},
    };
    // Each device and case gets its own prompts and page, and the kept setting is stored again
    // each time. As a result, asked() holds only this case's single warning.
    for (const ColourDevice device : {ColourDevice::Display, ColourDevice::Printer}) {
        for (const auto& sample : cases) {
            storeDeviceProfileSetting(settings, device, {false, kept});
            test::ScriptedPrompts asked;
            ColourProfilesPage page(settings, asked, [this] { ++refreshes; },
                                    [&sample](const QString&) { return sample.path; });
            page.activate(ScreenValue::ColorProfiles);
            DeviceProfileGroup& group = page.group(device);

            if (sample.typed)
                typeProfilePath(group.pathEdit(), sample.path);
            else
                group.browseButton().click();

            ASSERT_EQ(asked.asked().size(), 1) << sample.name;
            EXPECT_EQ(asked.asked()[0].icon, PromptIcon::Warning) << sample.name;
            // The warning quotes the path in double quotes and then gives the reason on a new
            // line.
            EXPECT_TRUE(asked.asked()[0].text.contains(u'"' + sample.path + u'"')) << sample.name;
            EXPECT_TRUE(asked.asked()[0].text.contains(sample.message)) << sample.name;
            // A refusal keeps the stored setting, puts the kept path back in the field and leaves
            // the use box unchecked.
            EXPECT_EQ(deviceProfileSetting(settings, device), (DeviceProfileSetting{false, kept})) << sample.name;
            EXPECT_EQ(group.pathEdit().text(), kept) << sample.name;
            EXPECT_FALSE(group.useBox().isChecked()) << sample.name;
        }
    }
    // No refusal runs the refresh callback.
    EXPECT_EQ(refreshes, 0);
}

// Clicking the display's use box stores used = true with its path and refreshes once. The
// printer's box is stored too, but the count stays at 1.
TEST_F(ColourProfilesPageTest, UseAndPathAreStoredAndOnlyTheMonitorRedrawsTheViews)
{
    const QString profile = folder.write(QStringLiteral("monitor.icc"), "stands for a profile");
    storeDeviceProfileSetting(settings, ColourDevice::Display, {false, profile});
    auto page = openProfilesPage();
    EXPECT_EQ(page->group(ColourDevice::Display).pathEdit().text(), profile);

    page->group(ColourDevice::Display).useBox().click();
    EXPECT_EQ(deviceProfileSetting(settings, ColourDevice::Display), (DeviceProfileSetting{true, profile}));
    EXPECT_EQ(refreshes, 1);

    page->group(ColourDevice::Printer).useBox().click();
    EXPECT_TRUE(deviceProfileSetting(settings, ColourDevice::Printer).used);
    EXPECT_EQ(refreshes, 1);

    // An empty path takes the profile away; cancelling the chooser changes nothing.
    typeProfilePath(page->group(ColourDevice::Display).pathEdit(), QString());
    EXPECT_EQ(deviceProfileSetting(settings, ColourDevice::Display), (DeviceProfileSetting{true, QString()}));
    EXPECT_EQ(refreshes, 2);
    page->group(ColourDevice::Display).browseButton().click();
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The profile file is removed after the page has shown its path.
TEST_F(ColourProfilesPageTest, ProfileFileRemovedMeanwhileIsForgottenWhenTheSettingIsStored)
{
    const QString profile = folder.write(QStringLiteral("printer.icc"), "stands for a profile");
    storeDeviceProfileSetting(settings, ColourDevice::Printer, {false, profile});
    auto page = openProfilesPage();
    QFile::remove(profile);

    // When the use box stores the setting, the path is found missing. It is stored and shown as
    // empty, while used still becomes true.
    page->group(ColourDevice::Printer).useBox().click();

    EXPECT_EQ(deviceProfileSetting(settings, ColourDevice::Printer), (DeviceProfileSetting{true, QString()}));
    EXPECT_EQ(page->group(ColourDevice::Printer).pathEdit().text(), QString());
}

} // namespace
} // namespace glimmora
