/*
 * Builds the toolbar strip as one horizontal row. The constructor walks the fixed button groups,
 * makes a button for each number that has an assignable slot or an action, and puts a sunken
 * separator before each non-empty group after the first. The row ends in a stretch: addAddressBox
 * inserts before that stretch, while addMenuButton appends after it and so lands at the far right.
 * Each button the constructor makes is recorded in buttons_ under its number, which is what
 * button() looks up later.
 */
#include "ToolbarStrip.h"

#include "AssignableButton.h"
#include "CommandIcons.h"
#include "CommandTable.h"
#include "app/window/DisplayState.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QList>

#include <algorithm>
#include <iterator>

namespace glimmora {
namespace {

// Pixels kept free at the left and right ends of the row; the buttons themselves sit with no
// spacing between them.
constexpr int sideMargin = 2;
constexpr int separatorHeight = 16;
// Fixed gap put between the last button and the address box.
constexpr int addressBoxGap = 6;
// Caps the address box, which otherwise takes all the room left by its stretch factor of 1.
constexpr int addressBoxMaximumWidth = 480;

// Ties an assignable button's number to the settings key handed to its AssignableButton;
// createButton tries this table before asking for an action.
struct AssignableSlot {
    int buttonNumber;
    const char* settingsKey;
};

constexpr AssignableSlot assignableSlots[] = {
    {ToolbarStrip::firstAssignableButton, "CustomID1"},
    {ToolbarStrip::secondAssignableButton, "CustomID2"},
};

// The buttons from left to right, a separator between groups.
const QList<QList<int>>& buttonGroups()
{
    using namespace Command;
    // Built on first call and shared afterwards.
    static const QList<QList<int>> groups = {
        {StandardView, OverviewPage, DetailView, SideBySideView},
        {PictureOnly, FullScreenWindow},
        {PreviousPicture, NextPicture, StartShow},
        {RotateLeft, RotateRight, Mirror, AutoRotate, Greyscale, Crop},
        {Delete},
        {Rename, Resize, Comment, Mail, HtmlPage, PrintOnStandardPrinter},
        {Search, Transfer},
        {Refresh},
        {ToolbarStrip::firstAssignableButton, ToolbarStrip::secondAssignableButton},
        {SettingsPage, InformationPage},
    };
    return groups;
}

QFrame* createSeparator(QWidget* parent)
{
    // Parented to the strip so it is deleted with it; its height stays fixed at separatorHeight
    // whatever the layout offers.
    auto* separator = new QFrame(parent);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedHeight(separatorHeight);
    return separator;
}

// Deleting pictures is the one command whose tip warns: red on light yellow.
void markAsWarning(StripButton& button)
{
    button.setTipColours(QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0xE7));
}

} // namespace

ToolbarStrip::ToolbarStrip(SettingsStore& settings, const ActionLookup& action, const CommandRunner& runCommand,
                           QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(DisplayState::toolbarStripHeight);
    // A narrow window cuts the strip off at the right rather than growing to fit it: the
    // strip must not decide how small the window, or a screen's full-screen window, may be.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->setSpacing(0);
    // A group's buttons are collected first so that a separator is added only when the group
    // turned out to have a button. Example: if Delete had no action, the Delete group and its
    // separator both vanish.
    for (const QList<int>& group : buttonGroups()) {
        QList<QToolButton*> groupButtons;
        for (const int number : group) {
            if (QToolButton* made = createButton(number, settings, action, runCommand))
                groupButtons << made;
        }
        if (groupButtons.isEmpty())
            continue;
        // A non-zero count means an earlier group already added widgets, so the first group gets
        // no leading separator.
        if (layout->count() > 0)
            layout->addWidget(createSeparator(this));
        for (QToolButton* groupButton : groupButtons)
            layout->addWidget(groupButton);
    }
    // Must stay the last item: addAddressBox finds it at count() - 1.
    layout->addStretch();
}

void ToolbarStrip::addAddressBox(QWidget* box)
{
    // The constructor gave this widget a QHBoxLayout, so the cast holds.
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Before the stretch that closes the buttons' row.
    const int stretch = row->count() - 1;
    // Example: with 30 items the stretch is at 29; the gap goes to 29, the box to 30, and the
    // stretch moves to 31.
    row->insertSpacing(stretch, addressBoxGap);
    row->insertWidget(stretch + 1, box, 1);
    box->setMaximumWidth(addressBoxMaximumWidth);
}

void ToolbarStrip::addMenuButton(QMenu* menu, const QString& tip)
{
    // Not entered in buttons_, so button() never returns it.
    auto* opener = new StripButton(this);
    opener->setIcon(menuIcon());
    opener->setToolTip(tip);
    opener->setMenu(menu);
    opener->setPopupMode(QToolButton::InstantPopup);
    // The menu's arrow would not fit the strip's small buttons.
    opener->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    // Appended after the closing stretch, so it stays at the right end however wide the window is.
    layout()->addWidget(opener);
}

QToolButton* ToolbarStrip::button(int commandNumber) const
{
    // QHash::value gives null for a number never entered, such as a command that had no action.
    return buttons_.value(commandNumber);
}

QToolButton* ToolbarStrip::createButton(int number, SettingsStore& settings, const ActionLookup& action,
                                        const CommandRunner& runCommand)
{
    // Assignable numbers are matched first, so they need no action of their own.
    const auto slot = std::find_if(std::begin(assignableSlots), std::end(assignableSlots),
                                   [number](const AssignableSlot& candidate) { return candidate.buttonNumber == number; });
    StripButton* made = nullptr;
    if (slot != std::end(assignableSlots)) {
        made = new AssignableButton(QString::fromLatin1(slot->settingsKey), settings, runCommand, this);
    } else if (QAction* commandAction = action(number)) {
        // An action that already has an icon keeps it; only a missing one gets the command's
        // glyph.
        if (commandAction->icon().isNull())
            commandAction->setIcon(commandIcon(number));
        made = new StripButton(this);
        made->setDefaultAction(commandAction);
        if (number == Command::Delete)
            markAsWarning(*made);
    }
    // Null when the number is neither an assignable slot nor a command with an action.
    if (made)
        buttons_.insert(number, made);
    return made;
}

} // namespace glimmora
