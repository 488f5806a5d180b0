/*
 * Collects facts about the screen and video support and, on a first run, shows them in a modal
 * dialog together with the shortcut and user-mode questions, then stores the answers.
 * runFirstRunStep decides from the "FirstRun" setting and the program folder whether the dialog is
 * due, builds DisplayFacts from the parent's screen or the primary one, and on OK alone passes the
 * dialog's choices to applyFirstRunChoices. statusLines turns the facts into lines flagged as
 * warnings or not, and statusLabel colours the warnings red. Accepted choices clear "FirstRun",
 * may write desktop entries for both places, and store "ExpertMode".
 */
#include "FirstRunDialog.h"

#include "DesktopEntries.h"
#include "VideoSupport.h"

#include "core/MessageFormat.h"
#include "core/ProgramInfo.h"
#include "core/StringTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace glimmora {
namespace {

// Either side being short makes the resolution line a warning: 800x400 warns although 800 is wide
// enough.
constexpr QSize smallestGoodResolution(640, 480);
// Colour counts stop at 2^24, so a depth of 32 reads 16777216 colours.
constexpr int highestCountedDepth = 24;

// "The display resolution should be at least 640x480 or higher!"
constexpr int lowResolutionText = 33248;
// "The display resolution is %dx%d pixel [OK]."
constexpr int resolutionText = 33249;
// "You need a higher color depth for an optimal display of the picture!"
constexpr int lowDepthText = 33247;
// "The color depth is %d Bit (%d colors) [OK]."
constexpr int depthText = 33250;
constexpr int standardModeText = 33104;
constexpr int advancedModeText = 33105;

StatusLine resolutionLine(QSize resolution)
{
    if (resolution.width() < smallestGoodResolution.width() || resolution.height() < smallestGoodResolution.height())
        return {text(lowResolutionText), true};
    return {formatMessage(text(resolutionText), {resolution.width(), resolution.height()}), false};
}

StatusLine depthLine(int depth)
{
    // A depth of 8 or less warns, including the depth 0 used when no screen is found.
    if (depth <= 8)
        return {text(lowDepthText), true};
    // The 64-bit shift holds the count: depth 16 gives 65536 colours, depth 32 is capped to 24 and
    // gives 16777216.
    const qint64 colours = qint64(1) << std::min(depth, highestCountedDepth);
    return {formatMessage(text(depthText), {depth, colours}), false};
}

StatusLine videoLine(bool videoSupport)
{
    if (videoSupport)
        return {QStringLiteral("Video support is installed [OK]."), false};
    return {QStringLiteral("Video support is not installed. The video functions are disabled."), true};
}

QLabel* statusLabel(const StatusLine& line)
{
    auto* label = new QLabel(line.text);
    // Only warnings change the WindowText role; other lines keep the default palette.
    if (line.warning) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
    return label;
}

// The look of the toolbar button that switches the user mode, to point the user at it.
QLabel* switchButtonPicture()
{
    // A raised, fixed-size label drawn like the button rather than a real button, so clicking it
    // does nothing and it does not stretch across the frame.
    auto* picture = new QLabel(QStringLiteral("Switch user mode"));
    picture->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picture->setLineWidth(2);
    picture->setMargin(4);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picture;
}

void writeDesktopEntries(const SettingsStore& settings, const QStringList& readableExtensions)
{
    const DesktopEntry entry = programDesktopEntry(settings.programFile(), readableExtensions);
    // The desktop is tried before the applications menu, and a failure at one place does not keep
    // the other from being written.
    for (const EntryPlace place : {EntryPlace::Desktop, EntryPlace::Applications}) {
        // Not a reason to stop the launch; the line on standard error says what went wrong.
        if (const Outcome written = writeDesktopEntry(place, entry); !written)
            qWarning("%s", qPrintable(written.error()));
    }
}

} // namespace

DisplayFacts displayFactsOf(const QScreen& screen, bool videoSupport)
{
    // Screen geometry is in device-independent pixels; scaling by the ratio gives device pixels,
    // so 1280x800 at ratio 2 becomes 2560x1600.
    const QSize resolution = screen.geometry().size() * screen.devicePixelRatio();
    return {resolution, screen.depth(), videoSupport};
}

QList<StatusLine> statusLines(const DisplayFacts& facts)
{
    QList<StatusLine> lines{resolutionLine(facts.resolution), depthLine(facts.colourDepth),
                            videoLine(facts.videoSupport)};
    // The partition keeps the order within each group: with only the depth warning the lines read
    // resolution, video, depth.
    std::stable_partition(lines.begin(), lines.end(), [](const StatusLine& line) { return !line.warning; });
    return lines;
}

FirstRunDialog::FirstRunDialog(const DisplayFacts& facts, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(applicationTitle());

    shortcutBox_ = new QCheckBox(QStringLiteral("Make shortcut to Glimmora on your desktop and in the start menu?"));
    // Checked at the start, matching the FirstRunChoices default.
    shortcutBox_->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shortcutBox_);
    layout->addWidget(createUserModeBox());
    layout->addWidget(createStatusBox(facts));
    layout->addWidget(buttons);
    // The dialog takes its size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* FirstRunDialog::createUserModeBox()
{
    auto* standardButton = new QRadioButton(text(standardModeText));
    // The two radio buttons share a parent and exclude each other, so choices() reads only the
    // advanced button.
    standardButton->setChecked(true);
    advancedButton_ = new QRadioButton(text(advancedModeText));

    // The frame has no parent until the dialog's layout adds it, after which the dialog owns it.
    auto* box = new QFrame;
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(standardButton);
    layout->addWidget(advancedButton_);
    layout->addWidget(new QLabel(QStringLiteral("You can change the user mode anytime by clicking in Glimmora on:")));
    layout->addWidget(switchButtonPicture());
    return box;
}

QWidget* FirstRunDialog::createStatusBox(const DisplayFacts& facts)
{
    auto* box = new QFrame;
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(box);
    for (const StatusLine& line : statusLines(facts))
        layout->addWidget(statusLabel(line));
    return box;
}

FirstRunChoices FirstRunDialog::choices() const
{
    // Read after exec() returns, while the dialog and its widgets still exist.
    return {shortcutBox_->isChecked(), advancedButton_->isChecked()};
}

void applyFirstRunChoices(SettingsStore& settings, const FirstRunChoices& choices,
                          const QStringList& readableExtensions)
{
    // Cleared before the entries are written, so a failed write does not bring the dialog back.
    settings.setBool(QStringLiteral("FirstRun"), false, true);
    if (choices.makeShortcuts)
        writeDesktopEntries(settings, readableExtensions);
    // The user mode is stored whatever the shortcut answer was.
    settings.setBool(QStringLiteral("ExpertMode"), choices.advancedMode, false);
}

bool runFirstRunStep(SettingsStore& settings, QWidget* parent, const QStringList& readableExtensions)
{
    // A read-only program folder skips the dialog even while "FirstRun" is still on.
    const bool firstRun = settings.getBool(QStringLiteral("FirstRun"), true) && !settings.runsFromReadOnlyFolder();
    if (!firstRun)
        return false;
    // Launch passes no parent, so the primary screen is used.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen the facts hold an empty size and depth 0, so both display lines warn.
    const DisplayFacts facts = screen ? displayFactsOf(*screen, videoSupportPresent())
                                      : DisplayFacts{{}, 0, videoSupportPresent()};
    FirstRunDialog dialog(facts, parent);
    // Cancel or closing the window stores nothing, so "FirstRun" stays on.
    if (dialog.exec() == QDialog::Accepted)
        applyFirstRunChoices(settings, dialog.choices(), readableExtensions);
    // Always true here: the dialog was shown, whether it was accepted or not.
    return firstRun;
}

} // namespace glimmora
