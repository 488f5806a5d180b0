/*
 * Tests the picture-formats settings page and FormatSettings, which opens the settings of one
 * format chosen by its extension. Each fixture registers a made-up, read-only plug-in format ahead
 * of the built-in ones. Every MadeUpFormat the registry creates shares one MadeUpPlugin, so the
 * test can see what its property dialog received and did. Modal dialogs and popup menus are driven
 * by zero-delay timers queued before the blocking call, which fire inside that dialog's or menu's
 * own event loop. Prompts are recorded by ScriptedPrompts, and refresh requests are counted
 * through a callback.
 */
#include "app/settings/FormatSettings.h"
#include "app/settings/FormatsPage.h"
#include "app/settings/JpegPropertyDialog.h"
#include "app/window/ScreenValues.h"

#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "imaging/formats/BuiltInFormats.h"

#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace glimmora {
namespace {

// What a plug-in format keeps across its objects, and what its dialog did.
struct MadeUpPlugin {
    // Shared by all MadeUpFormat objects, so properties set on one are read from another.
    QString properties;
    // What the dialog stores when it closes.
    QString chosenInDialog = QStringLiteral("chosen");
    // Returned by propertyDialog; FormatSettings is expected to call the refresh callback only
    // when this is true.
    bool dialogRefreshesViews = false;
    // Runs inside the dialog before chosenInDialog is stored, so it can inspect the handed-in
    // properties or call FormatSettings again.
    std::function<void()> duringDialog;
    // Counts how many times propertyDialog was called.
    int dialogs = 0;
    // Holds the parent of the last call, so the test can check it was passed through.
    QWidget* dialogParent = nullptr;
};

// A read-only format as a plug-in library would bring it.
class MadeUpFormat : public PictureFormat {
public:
    // Holds a reference only, so the plug-in object must outlive every format the registry makes.
    explicit MadeUpFormat(MadeUpPlugin& plugin) : plugin_(plugin) {}

    // Two extensions separated by ';', which the page lists as two rows.
    QString extensions() const override { return QStringLiteral(".mu1;.mu2"); }
    QString name() const override { return QStringLiteral("MadeUp"); }
    QString description() const override { return QStringLiteral("Made-up picture format"); }
    // Read capability only, which the page shows as "Only read".
    quint32 capabilities() const override { return FormatCapability::CanRead; }
    void setProperties(const QString& properties) override { plugin_.properties = properties; }
    QString properties() const override { return plugin_.properties; }
    // The hook runs before the properties are overwritten, so PlugInDialogGetsTheStoredProperties
    // sees the value FormatSettings set through setProperties, not chosenInDialog.
    bool propertyDialog(QWidget* parent) override
    {
        ++plugin_.dialogs;
        plugin_.dialogParent = parent;
        if (plugin_.duringDialog)
            plugin_.duringDialog();
        plugin_.properties = plugin_.chosenInDialog;
        return plugin_.dialogRefreshesViews;
    }

private:
    MadeUpPlugin& plugin_;
};

QStringList promptTexts(const test::ScriptedPrompts& prompts)
{
    QStringList texts;
    for (const PromptRequest& request : prompts.asked()) {
        // Also checks that every prompt was an information prompt.
        EXPECT_EQ(request.icon, PromptIcon::Information);
        texts.append(request.text);
    }
    return texts;
}

// Runs whatTheUserDoes on the modal dialog that opens next, once the event loop turns.
void whenDialogOpens(const std::function<void(JpegPropertyDialog&)>& whatTheUserDoes)
{
    QTimer::singleShot(0, [whatTheUserDoes] {
        // If something other than the JPEG dialog is modal, closing it still lets the blocking
        // call return instead of waiting forever.
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<JpegPropertyDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no JPEG property dialog open";
            if (modal)
                modal->close();
            return;
        }
        whatTheUserDoes(*dialog);
    });
}

// The plug-in format first, so that the page's order is its own doing, then the built-in ones.
void registerFormats(FormatRegistry& formats, MadeUpPlugin& plugin, SettingsStore& settings)
{
    // Registers a factory rather than an object, so the registry can make as many formats as it
    // needs.
    formats.registerFormat([&plugin] { return std::make_unique<MadeUpFormat>(plugin); }, true, settings);
    registerBuiltInFormats(formats, settings, false);
}

// The rows of the page's list as their four texts joined by " | ".
QStringList rowsOf(const QTreeWidget& list)
{
    QStringList rows;
    for (int index = 0; index < list.topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = list.topLevelItem(index);
        QStringList texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts.append(item->text(column));
        rows.append(texts.join(QStringLiteral(" | ")));
    }
    return rows;
}

class FormatsPageTest : public ::testing::Test {
protected:
    // Runs after every member is initialised, so formatSettings already exists but only sees the
    // formats from here on, through its references.
    FormatsPageTest() { registerFormats(formats, plugin, settings); }

    std::unique_ptr<FormatsPage> openPage()
    {
        // The refresh callback shares the fixture's counter with formatSettings.
        auto page = std::make_unique<FormatsPage>(formats, settings, prompts, [this] { ++refreshes; });
        page->resize(640, 480);
        // Activated before it is shown, as a switch to this screen would do it.
        page->activate(ScreenValue::PictureFormats);
        page->show();
        return page;
    }

    // Read with the page's default: reading stores the default of an absent key.
    bool storedMultimediaChoice() { return settings.getBool(QStringLiteral("UseAVI"), true); }
    // Read without a default, so an empty result means nothing was stored.
    QString storedJpegProperties() const { return settings.getText(QStringLiteral("Jpeg_property")); }

    SettingsStore settings{ProgramFolders{}};
    MadeUpPlugin plugin;
    FormatRegistry formats;
    test::ScriptedPrompts prompts;
    int refreshes = 0;
    // Declared after the members it refers to, so they are built before it.
    FormatSettings formatSettings{formats, settings, prompts, [this] { ++refreshes; }};
};

TEST_F(FormatsPageTest, ListsBuiltInFormatsBeforeThoseOfPlugIns)
{
    const auto page = openPage();
    const auto* list = page->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);

    const QTreeWidgetItem* header = list->headerItem();
    EXPECT_EQ((QStringList{header->text(0), header->text(1), header->text(2), header->text(3)}),
              (QStringList{QStringLiteral("Picture file extensions"), QStringLiteral("Registration"),
                           QStringLiteral("Read/Write"), QStringLiteral("Description")}));
    EXPECT_EQ(rowsOf(*list), (QStringList{
                                 QStringLiteral(".jpg | intern | Read and write | Jpeg picture format"),
                                 QStringLiteral(".jpeg | intern | Read and write | Jpeg picture format"),
                                 QStringLiteral(".jpe | intern | Read and write | Jpeg picture format"),
                                 QStringLiteral(".thm | intern | Only read | Jpeg picture format"),
                                 QStringLiteral(".bmp | intern | Only write | "
                                                "BMP picture format with 24 bit color depth"),
                                 QStringLiteral(".mu1 | extern | Only read | Made-up picture format"),
                                 QStringLiteral(".mu2 | extern | Only read | Made-up picture format"),
                             }));
}

TEST_F(FormatsPageTest, JpegDialogEditsTheStoredQualities)
{
    // With nothing stored, the dialog shows 90 for both qualities. OK stores the edited values as
    // "luminance,chrominance"; Cancel leaves the stored text as it was, even when it is empty.
    const struct {
        const char* stored;  // "Jpeg_property" before
        int shownLuminance;
        int shownChrominance;
        QDialogButtonBox::StandardButton button;
        const char* storedAfter;
    } cases[] = {
        {"", 90, 90, QDialogButtonBox::Ok, "75,80"},
        {"60,70", 60, 70, QDialogButtonBox::Ok, "75,80"},
        {"", 90, 90, QDialogButtonBox::Cancel, ""},
        {"60,70", 60, 70, QDialogButtonBox::Cancel, "60,70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.stored << "\" then "
                                        << (c.button == QDialogButtonBox::Ok ? "OK" : "Cancel"));
        settings.setText(QStringLiteral("Jpeg_property"), QString::fromLatin1(c.stored));
        // The timer fires inside the dialog's loop while run below is still blocking, so capturing
        // c by reference stays valid.
        whenDialogOpens([&c](JpegPropertyDialog& dialog) {
            auto* luminanceSlider = dialog.findChild<QSlider*>(QStringLiteral("luminanceSlider"));
            auto* luminanceBox = dialog.findChild<QSpinBox*>(QStringLiteral("luminanceBox"));
            auto* chrominanceSlider = dialog.findChild<QSlider*>(QStringLiteral("chrominanceSlider"));
            auto* chrominanceBox = dialog.findChild<QSpinBox*>(QStringLiteral("chrominanceBox"));
            if (luminanceSlider && luminanceBox && chrominanceSlider && chrominanceBox) {
                EXPECT_EQ(luminanceSlider->value(), c.shownLuminance);
                EXPECT_EQ(luminanceBox->value(), c.shownLuminance);
                EXPECT_EQ(chrominanceSlider->value(), c.shownChrominance);
                EXPECT_EQ(chrominanceBox->value(), c.shownChrominance);
                // One quality by its slider, the other by its box: each pair follows the other.
                luminanceSlider->setValue(75);
                chrominanceBox->setValue(80);
                EXPECT_EQ(luminanceBox->value(), 75);
                EXPECT_EQ(chrominanceSlider->value(), 80);
            } else {
                ADD_FAILURE() << "quality controls missing";
            }
            dialog.findChild<QDialogButtonBox*>()->button(c.button)->click();
        });
        // The uppercase extension still finds the JPEG format, and run returns true even when the
        // dialog is cancelled.
        EXPECT_TRUE(formatSettings.run(QStringLiteral(".JPG"), nullptr));
        EXPECT_EQ(storedJpegProperties(), QString::fromLatin1(c.storedAfter));
    }
    // JPEG settings never ask for a refresh or show a prompt.
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(FormatsPageTest, EachFormatHasItsOwnSettings)
{
    const struct {
        const char* extension;
        bool dialogRefreshesViews;  // what the plug-in's dialog answers
        bool runs;
        QStringList messages;
        int pluginDialogs;
        int refreshes;
        const char* storedPluginProperties;
    } cases[] = {
        {".thm", false, true, {text(33423)}, 0, 0, ""},
        {".BMP", false, true, {text(33418)}, 0, 0, ""},
        {".mu2", false, true, {}, 1, 0, "chosen"},
        {".mu1", true, true, {}, 1, 1, "chosen"},
        {".png", true, false, {}, 0, 0, ""},
    };
    // A real parent widget lets the test check that the plug-in dialog receives it.
    QWidget parent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        // Fresh prompts, plug-in, settings and registry in each case keep counts and stored values
        // from leaking between cases.
        test::ScriptedPrompts casePrompts;
        MadeUpPlugin casePlugin;
        casePlugin.dialogRefreshesViews = c.dialogRefreshesViews;
        SettingsStore caseSettings{ProgramFolders{}};
        FormatRegistry registry;
        registerFormats(registry, casePlugin, caseSettings);
        int caseRefreshes = 0;
        FormatSettings handler(registry, caseSettings, casePrompts, [&caseRefreshes] { ++caseRefreshes; });

        EXPECT_EQ(handler.run(QString::fromLatin1(c.extension), &parent), c.runs);
        EXPECT_EQ(promptTexts(casePrompts), c.messages);
        EXPECT_EQ(casePlugin.dialogs, c.pluginDialogs);
        // The parent reaches the plug-in only in the cases where its dialog opened.
        EXPECT_EQ(casePlugin.dialogParent, c.pluginDialogs ? &parent : nullptr);
        EXPECT_EQ(caseRefreshes, c.refreshes);
        // The plug-in's properties are stored under its name followed by "_property".
        EXPECT_EQ(caseSettings.getText(QStringLiteral("MadeUp_property")),
                  QString::fromLatin1(c.storedPluginProperties));
        EXPECT_EQ(caseSettings.getText(QStringLiteral("Jpeg_property")), QString());
    }
}

TEST_F(FormatsPageTest, PlugInDialogGetsTheStoredProperties)
{
    // The stored value must reach the plug-in before its dialog opens, and the dialog's new value
    // must be stored afterwards.
    settings.setText(QStringLiteral("MadeUp_property"), QStringLiteral("kept"));
    QString handedToDialog;
    plugin.duringDialog = [this, &handedToDialog] { handedToDialog = plugin.properties; };
    plugin.chosenInDialog = QStringLiteral("changed");

    EXPECT_TRUE(formatSettings.run(QStringLiteral(".mu1"), nullptr));
    EXPECT_EQ(handedToDialog, QStringLiteral("kept"));
    EXPECT_EQ(settings.getText(QStringLiteral("MadeUp_property")), QStringLiteral("changed"));
}

TEST_F(FormatsPageTest, RequestsWhileADialogRunsAreIgnored)
{
    QList<bool> secondRequests;
    // Called from inside the plug-in dialog, so both requests below arrive while the first run is
    // still going on.
    plugin.duringDialog = [this, &secondRequests] {
        // Asks only from the first dialog, should a second one open after all.
        if (!secondRequests.isEmpty())
            return;
        EXPECT_TRUE(formatSettings.isRunning());
        secondRequests.append(formatSettings.run(QStringLiteral(".bmp"), nullptr));
        secondRequests.append(formatSettings.run(QStringLiteral(".mu1"), nullptr));
    };

    EXPECT_TRUE(formatSettings.run(QStringLiteral(".mu1"), nullptr));
    // Both re-entrant requests return false and do nothing: no second dialog, and no message for
    // ".bmp".
    EXPECT_EQ(secondRequests, (QList<bool>{false, false}));
    EXPECT_EQ(plugin.dialogs, 1);
    EXPECT_TRUE(prompts.asked().isEmpty());

    // Once it has ended, the next request runs.
    EXPECT_FALSE(formatSettings.isRunning());
    EXPECT_TRUE(formatSettings.run(QStringLiteral(".bmp"), nullptr));
    // The same ".bmp" request now runs and shows its message.
    EXPECT_EQ(promptTexts(prompts), QStringList{text(33418)});
}

TEST_F(FormatsPageTest, MultimediaChoiceIsStoredAndNeedsARestart)
{
    // Stores false, so the page has to start unchecked.
    settings.setBool(QStringLiteral("UseAVI"), false, true);
    const auto page = openPage();
    auto* box = page->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Display multimedia content"));
    EXPECT_FALSE(box->isChecked());

    const QString restart = text(33663);
    // A click stores the new value and asks for a restart, with one message per change.
    box->click();
    EXPECT_TRUE(storedMultimediaChoice());
    EXPECT_EQ(promptTexts(prompts), QStringList{restart});

    // Coming back to the page shows the stored value and tells nothing.
    page->activate(ScreenValue::PictureFormats);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(prompts.asked().size(), 1);

    box->click();
    EXPECT_FALSE(storedMultimediaChoice());
    EXPECT_EQ(promptTexts(prompts), (QStringList{restart, restart}));

    // Changed elsewhere: the page follows without a message.
    settings.setBool(QStringLiteral("UseAVI"), true, true);
    page->activate(ScreenValue::PictureFormats);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(prompts.asked().size(), 2);
}

// Right click, then "Format settings..." from the menu.
void chooseFromRowMenu(QTreeWidget& list, QPoint position)
{
    // The context menu's own loop blocks inside sendEvent below, so this timer fires within it. It
    // checks that the menu holds exactly one action, then triggers that action with Return.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no menu open";
            return;
        }
        const QList<QAction*> actions = menu->actions();
        EXPECT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.value(0)->text(), QStringLiteral("&Format settings..."));
        menu->setActiveAction(actions.value(0));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    });
    // The position is in viewport coordinates; the global position is mapped from it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, list.viewport()->mapToGlobal(position));
    QApplication::sendEvent(list.viewport(), &event);
}

void doubleClick(QTreeWidget& list, QPoint position)
{
    const QPoint global = list.viewport()->mapToGlobal(position);
    // Sends each event straight to the viewport, since that is where the list receives mouse
    // input.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, position, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    };
    // Press, release, double-click and release, the order Qt delivers for a real double click.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

TEST_F(FormatsPageTest, RowOpensItsFormatSettings)
{
    const struct {
        const char* gesture;
        std::function<void(QTreeWidget&, QPoint)> perform;
    } gestures[] = {
        {"right click", chooseFromRowMenu},
        {"double click", doubleClick},
    };
    const auto page = openPage();
    auto* list = page->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    // Takes the first row whose text is exactly ".bmp"; the gestures below aim at the centre of
    // that row.
    const QTreeWidgetItem* bmpRow = list->findItems(QStringLiteral(".bmp"), Qt::MatchExactly).value(0);
    ASSERT_NE(bmpRow, nullptr);
    const QPoint onBmpRow = list->visualItemRect(bmpRow).center();

    QStringList expected;
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.gesture);
        gesture.perform(*list, onBmpRow);
        // The shared prompts keep earlier messages, so each gesture adds one more copy of the BMP
        // message to what is expected.
        expected.append(text(33418));
        EXPECT_EQ(promptTexts(prompts), expected);
    }
}

} // namespace
} // namespace glimmora
