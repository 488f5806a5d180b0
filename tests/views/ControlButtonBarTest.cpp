/*
 * Builds a ControlButtonBar and looks up its buttons by command number. It checks that each listed
 * command has a button with a non-blank tooltip, and that each of the four mirror buttons shows an
 * arrow character whose flip is named in its tooltip.
 */
#include "views/ControlButtonBar.h"

#include "core/StringTable.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// The commands of the bar's buttons.
constexpr int barCommands[] = {40241, 40436, 40020, 40021, 40022, 40023, 40024, 40025, 40395, 40204,
                               40216, 40093, 40218, 40219, 40082, 40083, 40085, 40084, 40087, 40086};

TEST(ControlButtonBarTest, EveryButtonSaysWhatItDoes)
{
    ControlButtonBar bar;
    for (const int command : barCommands) {
        const QToolButton* button = bar.button(command);
        ASSERT_NE(button, nullptr) << command;
        // trimmed() makes a tip made only of spaces count as missing.
        EXPECT_FALSE(button->toolTip().trimmed().isEmpty()) << "no tip on the button of " << command;
    }
}

// The arrows on the mirror buttons and their tips name the same flip.
TEST(ControlButtonBarTest, TheMirrorButtonsNameTheFlipTheyMake)
{
    ControlButtonBar bar;
    const struct {
        int command;
        const char16_t* arrow;
        const char* named;
    } mirrors[] = {
        {40022, u"\u2194", "left to right"},
        {40023, u"\u2195", "top to bottom"},
        {40024, u"\u2922", "main diagonal"},
        {40025, u"\u2921", "sub diagonal"},
    };
    for (const auto& mirror : mirrors) {
        const QToolButton* button = bar.button(mirror.command);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf16(mirror.arrow));
        // The tip only has to contain the phrase, so other wording around it is allowed.
        EXPECT_TRUE(button->toolTip().contains(QLatin1String(mirror.named))) << button->toolTip().toStdString();
    }
}

} // namespace
} // namespace glimmora
