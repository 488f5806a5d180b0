/*
 * Checks the table that decides which menu commands the window enables. A parameterised suite
 * passes each RuleCase's window state to commandEnabled and compares the result with the expected
 * answer, with cases grouped by the rule their commands share. Three more tests walk
 * commandTable() as a whole. They check that ids strictly rise and that findCommand returns the
 * very same entry. They check that no key sequence or back/forward mouse button is bound to two
 * commands. They check that every text number, apart from a set of modifier-button tips, resolves
 * to non-blank text.
 */
#include "app/commands/CommandTable.h"
#include "app/window/ScreenValues.h"

#include "catalogue/PictureFormat.h"
#include "core/StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace glimmora {
namespace {

namespace S = ScreenValue;

// A video file's format only reads; a JPEG file's format does everything the rules ask about.
constexpr quint32 videoCapabilities = FormatCapability::CanRead;
// All sixteen low bits are set, so any single-flag test within them passes, including the 0x8 and
// 0x2000 flags named in the group comments below.
constexpr quint32 jpegCapabilities = 0xFFFF;

// Passes every per-picture check the single-selection rules read: capabilities, write access on
// disk, an existing backup, a readable orientation and the JPEG-or-thumbnail flag. A case that
// must fail one check builds its own SelectedPicture with that field left false. The per-picture
// facts count only with exactly one selected. For example, "rotate right two of any format"
// expects true even with video capabilities, while the same picture with one selected expects
// false.
constexpr SelectedPicture writableJpeg{.capabilities = jpegCapabilities,
                                       .writableOnDisk = true,
                                       .backupExists = true,
                                       .orientationReadable = true,
                                       .jpegOrThumbnail = true};

// One row of the table. If the assertion fails, what names the case, command is the id given to
// commandEnabled, and enabled is the answer it must return.
struct RuleCase {
    const char* what;
    int command;
    // Fields a case leaves out take CommandState's own defaults, so each row names only the facts
    // its rule reads.
    CommandState state;
    bool enabled;
};

// In the group comments, S is the selected count and L the listed count. Most groups pair states
// that meet the rule with states that break exactly one part of it. For example, print expects
// false with selected 0 and listed 3, true with selected 1, and false again on the settings screen
// with selected 1. The row with id 1 expects false even with a panel shown and a picture selected.
const RuleCase ruleCases[] = {
    // always
    {"information page without anything", Command::InformationPage, {}, true},
    {"exit in a settings page", Command::Exit, {.screen = S::Settings}, true},
    {"an unknown command never", 1, {.screen = S::StandardView, .panelShown = true, .selected = 1}, false},

    // advanced
    {"gamma test in standard mode", Command::GammaTest, {.screen = S::StandardView}, false},
    {"gamma test in advanced mode, any screen", Command::GammaTest, {.screen = S::Settings, .advanced = true}, true},
    {"transfer in standard mode", Command::Transfer, {.screen = S::StandardView, .panelShown = true}, false},
    {"transfer in advanced mode", Command::Transfer, {.advanced = true}, true},

    // pictures
    {"HTML page on a picture screen", Command::HtmlPage, {.screen = S::DetailView}, true},
    {"HTML page on the information page", Command::HtmlPage, {.screen = S::Information, .selected = 2}, false},

    // advanced and pictures
    {"search in standard mode", Command::Search, {.screen = S::StandardView, .selected = 1}, false},
    {"search in advanced mode", Command::Search, {.screen = S::OverviewPage, .advanced = true}, true},
    {"search off the pictures", Command::Search, {.screen = S::PictureSearch, .advanced = true}, false},

    // S > 0 and pictures
    {"print with none selected", Command::PrintOnStandardPrinter, {.screen = S::StandardView, .listed = 3}, false},
    {"print with one selected", Command::PrintOnStandardPrinter,
     {.screen = S::StandardView, .selected = 1, .listed = 3}, true},
    {"print with several selected", Command::PrintOnStandardPrinter,
     {.screen = S::OverviewPage, .selected = 3, .listed = 3}, true},
    {"print off the pictures", Command::PrintOnStandardPrinter, {.screen = S::Settings, .selected = 1}, false},

    // advanced, S > 0 and pictures
    {"printer choice in standard mode", Command::ChoosePrinterAndPrint,
     {.screen = S::StandardView, .selected = 1}, false},
    {"printer choice in advanced mode", Command::ChoosePrinterAndPrint,
     {.screen = S::StandardView, .advanced = true, .selected = 1}, true},
    {"printer choice with none selected", Command::ChoosePrinterAndPrint,
     {.screen = S::StandardView, .advanced = true, .panelShown = true}, false},

    // panel or S > 0
    {"delete with nothing", Command::Delete, {.screen = S::StandardView, .listed = 4}, false},
    {"delete with a panel", Command::Delete, {.screen = S::Settings, .panelShown = true}, true},
    {"delete with several selected", Command::Delete, {.screen = S::Information, .selected = 2}, true},

    // panel, or S > 0, writable and pictures
    {"resize with a panel off the pictures", Command::Resize, {.screen = S::Settings, .panelShown = true}, true},
    {"resize one writable picture", Command::Resize,
     {.screen = S::StandardView, .selected = 1, .anyWritable = true}, true},
    {"resize pictures no format can write", Command::Resize, {.screen = S::OverviewPage, .selected = 2}, false},
    {"resize a writable picture off the pictures", Command::Resize,
     {.screen = S::Settings, .selected = 1, .anyWritable = true}, false},
    {"mail with none selected", Command::Mail, {.screen = S::StandardView, .listed = 2, .anyWritable = true}, false},

    // panel, or L > 0 and pictures
    {"rename an empty list", Command::Rename, {.screen = S::StandardView}, false},
    {"rename a list", Command::Rename, {.screen = S::OverviewPage, .listed = 1}, true},
    {"rename with a panel on an empty list", Command::Rename, {.panelShown = true}, true},

    // panel, or S <= 1 and pictures
    {"wallpaper with none selected", Command::Wallpaper, {.screen = S::StandardView, .listed = 2}, true},
    {"wallpaper with several selected", Command::Wallpaper, {.screen = S::StandardView, .selected = 2}, false},
    {"wallpaper with several selected and a panel", Command::Wallpaper,
     {.screen = S::StandardView, .panelShown = true, .selected = 2}, true},
    {"wallpaper off the pictures", Command::Wallpaper, {.screen = S::Settings}, false},

    // advanced, and panel or pictures
    {"similar pictures in standard mode", Command::SimilarPictures, {.screen = S::StandardView}, false},
    {"similar pictures on a picture screen", Command::SimilarPictures,
     {.screen = S::StandardView, .advanced = true}, true},
    {"similar pictures with a panel", Command::SimilarPictures, {.advanced = true, .panelShown = true}, true},
    {"scan off the pictures", Command::Scan, {.screen = S::Settings, .advanced = true}, false},

    // advanced, and panel, or S > 0 and pictures
    {"convert in standard mode", Command::ConvertFormat, {.screen = S::StandardView, .selected = 1}, false},
    {"convert with one selected", Command::ConvertFormat,
     {.screen = S::StandardView, .advanced = true, .selected = 1}, true},
    {"convert with none selected", Command::ConvertFormat,
     {.screen = S::StandardView, .advanced = true, .listed = 3}, false},
    {"copy with a panel", Command::MakeCopy, {.advanced = true, .panelShown = true}, true},

    // advanced, and panel, or L > 0 and pictures
    {"picture check of an empty list", Command::PictureCheck, {.screen = S::StandardView, .advanced = true}, false},
    {"picture check of a list", Command::PictureCheck,
     {.screen = S::DetailView, .advanced = true, .listed = 1}, true},
    {"picture check in standard mode", Command::PictureCheck, {.screen = S::DetailView, .listed = 1}, false},

    // advanced, S = 1, writable and pictures
    {"split one writable picture", Command::SplitPanorama,
     {.screen = S::StandardView, .advanced = true, .selected = 1, .anyWritable = true}, true},
    {"split two writable pictures", Command::SplitPanorama,
     {.screen = S::StandardView, .advanced = true, .selected = 2, .anyWritable = true}, false},
    {"split a picture no format writes", Command::SplitPanorama,
     {.screen = S::StandardView, .advanced = true, .selected = 1}, false},

    // capability
    {"rotate right with none selected", Command::RotateRight, {.screen = S::StandardView, .listed = 2}, false},
    {"rotate right one video", Command::RotateRight,
     {.screen = S::StandardView, .selected = 1, .selectedPicture = {.capabilities = videoCapabilities}}, false},
    {"rotate right one JPEG", Command::RotateRight,
     {.screen = S::StandardView, .selected = 1, .selectedPicture = writableJpeg}, true},
    {"rotate right two of any format", Command::RotateRight,
     {.screen = S::StandardView, .selected = 2, .selectedPicture = {.capabilities = videoCapabilities}}, true},
    {"greyscale a format without it", Command::Greyscale,
     {.selected = 1, .selectedPicture = {.capabilities = FormatCapability::CanRotateLeft}}, false},
    {"mirror a format with it", Command::Mirror,
     {.selected = 1, .selectedPicture = {.capabilities = FormatCapability::CanMirrorLeftRight}}, true},

    // capability 0x8 and, with S = 1, an orientation to read
    {"auto rotate one JPEG", Command::AutoRotate, {.selected = 1, .selectedPicture = writableJpeg}, true},
    {"auto rotate one JPEG without orientation", Command::AutoRotate,
     {.selected = 1, .selectedPicture = {.capabilities = jpegCapabilities}}, false},
    {"auto rotate several", Command::AutoRotate, {.selected = 3}, true},

    // pictures, and with S = 1 capability 0x2000
    {"picture data with none selected", Command::PictureData, {.screen = S::StandardView}, true},
    {"picture data of a video", Command::PictureData,
     {.screen = S::StandardView, .selected = 1, .selectedPicture = {.capabilities = videoCapabilities}}, false},
    {"picture data of a JPEG off the pictures", Command::PictureData,
     {.screen = S::Settings, .selected = 1, .selectedPicture = writableJpeg}, false},

    // with S = 1 writable on disk and a backup; with S > 1 always
    {"restore one with its backup", Command::RestoreOriginal, {.selected = 1, .selectedPicture = writableJpeg}, true},
    {"restore one without a backup", Command::RestoreOriginal,
     {.selected = 1, .selectedPicture = {.capabilities = jpegCapabilities, .writableOnDisk = true}}, false},
    {"restore one write protected", Command::RestoreOriginal,
     {.selected = 1, .selectedPicture = {.capabilities = jpegCapabilities, .backupExists = true}}, false},
    {"restore several", Command::RestoreOriginal, {.selected = 2}, true},
    {"restore none", Command::RestoreOriginal, {.screen = S::StandardView, .panelShown = true}, false},

    // the pane's picture, else with S = 1 the picture's own facts, with S > 1 always
    {"orientation of the pane's picture", Command::SetOrientation, {.panePictureHanded = true}, true},
    {"orientation of one JPEG", Command::SetOrientation, {.selected = 1, .selectedPicture = writableJpeg}, true},
    {"orientation of a format without the flag", Command::SetOrientation,
     {.selected = 1,
      .selectedPicture = {.capabilities = FormatCapability::CanWrite, .writableOnDisk = true, .orientationReadable = true}},
     false},
    {"orientation of several", Command::SetOrientation, {.selected = 2}, true},
    {"orientation of none", Command::SetOrientation, {.screen = S::StandardView}, false},
    {"remove data of one JPEG", Command::RemovePictureData, {.selected = 1, .selectedPicture = writableJpeg}, true},
    {"remove data of one other picture", Command::RemovePictureData,
     {.selected = 1, .selectedPicture = {.capabilities = jpegCapabilities, .writableOnDisk = true}}, false},
    {"remove data of the pane's picture", Command::RemovePictureData, {.panePictureHanded = true}, true},

    // the screen is not already the style
    {"standard view in the standard view", Command::StandardView, {.screen = S::StandardView}, false},
    {"overview page from the standard view", Command::OverviewPage, {.screen = S::StandardView}, true},
    {"detail view from the picture data", Command::DetailView, {.screen = S::PictureData}, true},

    // L > 1 and a screen among 0x1F9
    {"next in the standard view", Command::NextPicture, {.screen = S::StandardView, .listed = 2}, true},
    {"next on the picture data", Command::NextPicture, {.screen = S::PictureData, .listed = 2}, true},
    {"next in the overview page", Command::NextPicture, {.screen = S::OverviewPage, .listed = 5}, false},
    {"previous in the detail view", Command::PreviousPicture, {.screen = S::DetailView, .listed = 5}, false},
    {"previous with one picture", Command::PreviousPicture, {.screen = S::SideBySideView, .listed = 1}, false},

    // the auto show
    {"show of two pictures", Command::StartShow, {.screen = S::StandardView, .listed = 2}, true},
    {"show of one picture", Command::StartShow, {.screen = S::StandardView, .listed = 1}, false},
    {"show while zoomed", Command::StopShow,
     {.screen = S::StandardView, .listed = 5, .standardViewZoomedOrCropping = true}, false},
    {"pause while the show runs", Command::PauseShow, {.screen = S::StandardView, .showOrMediaRunning = true}, true},
    {"pause with nothing running", Command::PauseShow, {.screen = S::StandardView}, false},
    {"pause in the side-by-side view", Command::PauseShow,
     {.screen = S::SideBySideView, .showOrMediaRunning = true}, false},

    // picture only, refresh
    {"picture only on an empty dead-pixel import", Command::PictureOnly, {.screen = S::DeadPixelImport}, true},
    {"picture only on a settings page", Command::PictureOnly, {.screen = S::Settings, .listed = 5}, false},
    {"picture only of an empty list", Command::PictureOnly, {.screen = S::StandardView}, false},
    {"refresh in picture only", Command::Refresh, {.screen = S::StandardView, .pictureOnly = true}, false},
    {"refresh anywhere else", Command::Refresh, {.screen = S::Settings}, true},

    // S and L compared
    {"select all when all are selected", Command::SelectAll, {.selected = 3, .listed = 3}, false},
    {"select all of an empty list", Command::SelectAll, {}, false},
    {"select all when some are not", Command::SelectAll, {.selected = 1, .listed = 3}, true},
    {"hold a picture of two", Command::HoldPicture, {.screen = S::SideBySideView, .listed = 2}, false},
    {"hold a picture of three", Command::HoldPicture, {.screen = S::SideBySideView, .listed = 3}, true},

    // S = 1 on given screens
    {"invert in the standard view", Command::Invert, {.screen = S::StandardView, .selected = 1}, true},
    {"invert in the side-by-side view", Command::Invert, {.screen = S::SideBySideView, .selected = 1}, false},
    {"invert two", Command::Invert, {.screen = S::StandardView, .selected = 2}, false},
    {"overlay in the side-by-side view", Command::PictureInformationOverlay,
     {.screen = S::SideBySideView, .selected = 1}, true},
    {"overlay in the overview page", Command::PictureInformationOverlay,
     {.screen = S::OverviewPage, .selected = 1}, false},

    // markers
    {"set marker", Command::SetMarker, {.selected = 1, .userSelect = true}, true},
    {"set marker without markers in use", Command::SetMarker, {.selected = 1}, false},
    {"reset marker in the marked list", Command::ResetMarker,
     {.selected = 1, .userSelect = true, .currentListIsMarked = true}, false},
    {"reverse marker with none selected", Command::ReverseMarker, {.listed = 2, .userSelect = true}, false},
    {"mark all with one unmarked", Command::MarkAll, {.listed = 3, .listedMarked = 2}, true},
    {"mark all when all are marked", Command::MarkAll, {.listed = 3, .listedMarked = 3}, false},
    {"unmark all with one marked", Command::UnmarkAll, {.listed = 3, .listedMarked = 1}, true},
    {"unmark all with none marked", Command::UnmarkAll, {.listed = 3, .markedListSize = 4}, false},
    {"reset an empty marked list", Command::ResetMarkedList, {.listed = 3}, false},
    {"reset a marked list of pictures elsewhere", Command::ResetMarkedList, {.markedListSize = 1}, true},
};

// An empty fixture: TestWithParam hands each generated test one RuleCase through GetParam.
class CommandRules : public testing::TestWithParam<RuleCase> {};

// Runs once per row of ruleCases. Without a name generator, gtest names each instance by its
// index, so the row's what text is streamed into the failure message to say which case broke.
TEST_P(CommandRules, DecideFromTheWindowState)
{
    const RuleCase& rule = GetParam();
    // For "printer choice in advanced mode", commandEnabled(Command::ChoosePrinterAndPrint,
    // {StandardView, advanced, selected 1}) must be true. Dropping advanced, as the row before it
    // does, must give false.
    EXPECT_EQ(commandEnabled(rule.command, rule.state), rule.enabled) << rule.what;
}

// ValuesIn walks the whole array, so a row added to ruleCases becomes a test with no other change.
INSTANTIATE_TEST_SUITE_P(CommandTable, CommandRules, testing::ValuesIn(ruleCases));

// commandTable() must be sorted by id with no repeats. findCommand must return the entry itself,
// compared by address, not another row that shares its id.
TEST(CommandTable, NumbersAreInOrderAndUnique)
{
    // Starting at 0 also requires every id to be positive, since the first id must exceed it.
    int previous = 0;
    for (const CommandInfo& command : commandTable()) {
        EXPECT_LT(previous, command.id);
        EXPECT_EQ(findCommand(command.id), &command);
        // Every entry must carry an enabled rule; the id is printed so the one without it can be
        // found.
        EXPECT_NE(command.enabled, nullptr) << command.id;
        previous = command.id;
    }
}

// Maps each key sequence and each back/forward mouse button to the first command that uses it. Any
// later command claiming the same one makes emplace fail.
TEST(CommandTable, EachKeyAndMouseButtonSendsOneCommand)
{
    std::map<QString, int> commandOfKey;
    std::map<Qt::MouseButton, int> commandOfButton;
    for (const CommandInfo& command : commandTable()) {
        for (const QKeySequence& key : command.keys) {
            // PortableText turns equal sequences into the same string whatever the platform's
            // native key names, so a clash is found as a map collision. On a clash, found points
            // at the earlier command.
            const auto [found, added] = commandOfKey.emplace(key.toString(QKeySequence::PortableText), command.id);
            EXPECT_TRUE(added) << key.toString().toStdString() << " sends " << found->second << " and " << command.id;
        }
        // Only the back and forward buttons are checked; any other button set in mouseButtons is
        // ignored here.
        for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton}) {
            if (command.mouseButtons.testFlag(button)) {
                EXPECT_TRUE(commandOfButton.emplace(button, command.id).second) << command.id;
            }
        }
    }
    // Both buttons must be bound. Duplicates have already failed above, so a size of 2 means each
    // is used by exactly one command.
    EXPECT_EQ(commandOfButton.size(), 2u);
}

// A text number of 0 means the command has no such text and is skipped.
TEST(CommandTable, TextNumbersHaveTexts)
{
    // The tips of the picture view's modifier buttons come with those buttons.
    const std::set<int> modifierButtonTips = {40020, 40021, 40022, 40395, 40436};
    for (const CommandInfo& command : commandTable()) {
        // textNumber and textNumberWhileOn go through the same check; either one may be 0
        // independently.
        for (const int number : {command.textNumber, command.textNumberWhileOn}) {
            if (number != 0 && !modifierButtonTips.contains(number)) {
                // trimmed() makes a text made only of whitespace count as missing.
                EXPECT_FALSE(text(number).trimmed().isEmpty()) << command.id << " has no text " << number;
            }
        }
    }
}

} // namespace
} // namespace glimmora
