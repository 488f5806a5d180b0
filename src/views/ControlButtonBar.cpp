/*
 * A row of flat tool buttons turns each click into a command number sent through commandRequested.
 * The constructor builds every button from one table and keeps them in a map keyed by command,
 * which the other methods use to reach them. setZoomed and setShowRunning share the zoomed_ and
 * showRunning_ flags, and either one recomputes which buttons are visible from both flags. This
 * lets the window call them in any order. setPaused only changes the pressed state of the pause
 * button.
 */
#include "ControlButtonBar.h"

#include "core/StringTable.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace glimmora {

namespace {

// The commands the bar sends; the zoom-mode button shows 40081 or 40089 and sends 40093.
namespace BarCommand {
constexpr int RestoreOriginal = 40241;
constexpr int AutoRotate = 40436;
constexpr int RotateRight = 40020;
constexpr int RotateLeft = 40021;
constexpr int FlipHorizontal = 40022;
constexpr int FlipVertical = 40023;
constexpr int MirrorMainDiagonal = 40024;
constexpr int MirrorSubDiagonal = 40025;
constexpr int Greyscale = 40395;
constexpr int Crop = 40204;
constexpr int Delete = 40216;
constexpr int ZoomMode = 40093;
constexpr int UserButton1 = 40218;
constexpr int UserButton2 = 40219;
constexpr int ZoomIn = 40082;
constexpr int ZoomOut = 40083;
constexpr int MoveUp = 40085;
constexpr int MoveDown = 40084;
constexpr int MoveLeft = 40087;
constexpr int MoveRight = 40086;
constexpr int StopShow = 40012;
constexpr int PauseShow = 40527;
} // namespace BarCommand

// These are text numbers used only for tool tips, not commands the bar sends.
constexpr int enableZoomText = 40081;
constexpr int disableZoomText = 40089;
constexpr int userButtonTip = 40220;
constexpr int showButtonsTip = 40426;

// A command text up to its key hint after a tab, without the "&" marks.
QString tipText(int number)
{
    // Only the part before the first tab is kept, and every "&" is removed; for example "Rotate
    // &left\tCtrl+L" becomes "Rotate left". A text without a tab is kept whole.
    return text(number).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// These are the zoom and move steps, which setShowRunning hides unless zoom mode is on.
bool isZoomStep(int command)
{
    using namespace BarCommand;
    return command == ZoomIn || command == ZoomOut || command == MoveUp || command == MoveDown ||
           command == MoveLeft || command == MoveRight;
}

// These two are the only buttons visible while a show runs.
bool isShowButton(int command) { return command == BarCommand::StopShow || command == BarCommand::PauseShow; }

} // namespace

ControlButtonBar::ControlButtonBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(1);
    using namespace BarCommand;
    // The tip number is usually the command itself. The zoom-mode button starts with the enable
    // text, both user buttons share one tip, and stop and pause share another.
    const struct {
        int command;
        const char16_t* label;
        int tip;
    } buttons[] = {
        {RestoreOriginal, u"\u21B6", RestoreOriginal}, {AutoRotate, u"A", AutoRotate},
        {RotateRight, u"\u21BB", RotateRight},         {RotateLeft, u"\u21BA", RotateLeft},
        {FlipHorizontal, u"\u2194", FlipHorizontal},   {FlipVertical, u"\u2195", FlipVertical},
        {MirrorMainDiagonal, u"\u2922", MirrorMainDiagonal}, {MirrorSubDiagonal, u"\u2921", MirrorSubDiagonal},
        {Greyscale, u"G", Greyscale},                  {Crop, u"\u2702", Crop},
        {Delete, u"\u2715", Delete},                   {ZoomMode, u"\u2315", enableZoomText},
        {UserButton1, u"1", userButtonTip},            {UserButton2, u"2", userButtonTip},
        {ZoomIn, u"+", ZoomIn},                        {ZoomOut, u"\u2212", ZoomOut},
        {MoveUp, u"\u2191", MoveUp},                   {MoveDown, u"\u2193", MoveDown},
        {MoveLeft, u"\u2190", MoveLeft},               {MoveRight, u"\u2192", MoveRight},
        {StopShow, u"\u25A0", showButtonsTip},         {PauseShow, u"\u2016", showButtonsTip},
    };
    // The buttons appear from left to right in table order. The stretch added afterwards keeps
    // them packed to the left when the bar is wider.
    for (const auto& button : buttons)
        row->addWidget(addButton(button.command, QString::fromUtf16(button.label), button.tip));
    row->addStretch(1);
    // The pause button has to be checkable, or setPaused's setChecked would have no effect.
    buttons_.value(PauseShow)->setCheckable(true);
    // Deleting is the one button that cannot be undone here: its tip stands out.
    buttons_.value(Delete)->setStyleSheet(QStringLiteral("QToolTip { color: #FF0000; background-color: #FFFFE7; }"));
    // This sets the zoom-mode tip and the first visibility in one step. The zoom steps and both
    // show buttons start hidden.
    setZoomed(false);
}

QToolButton* ControlButtonBar::addButton(int command, const QString& label, int tipNumber)
{
    auto* button = new QToolButton(this);
    button->setText(label);
    button->setToolTip(tipText(tipNumber));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The command is captured by value, so each button keeps sending its own number however the
    // map changes later.
    connect(button, &QToolButton::clicked, this, [this, command] { emit commandRequested(command); });
    // The map is keyed by command, so a second button with the same command would replace the
    // first in the map and lose the lookups. Every command in the table is different.
    buttons_.insert(command, button);
    return button;
}

void ControlButtonBar::setZoomed(bool zoomed)
{
    zoomed_ = zoomed;
    buttons_.value(BarCommand::ZoomMode)->setToolTip(tipText(zoomed ? disableZoomText : enableZoomText));
    // The zoom steps depend on zoomed_, so visibility is recomputed with the show state unchanged.
    setShowRunning(showRunning_);
}

void ControlButtonBar::setShowRunning(bool running)
{
    showRunning_ = running;
    for (auto button = buttons_.cbegin(); button != buttons_.cend(); ++button) {
        // With running true, only stop and pause are visible. With running false, those two are
        // hidden, and a zoom step is visible only when zoomed_ is true. For example, ZoomIn is
        // visible for (running false, zoomed true) and hidden for (false, false) and for (true,
        // true).
        const bool offered = running ? isShowButton(button.key())
                                     : !isShowButton(button.key()) && (!isZoomStep(button.key()) || zoomed_);
        button.value()->setVisible(offered);
    }
}

} // namespace glimmora

namespace glimmora {

// The button is checkable from the constructor, so this only changes its pressed look and sends no
// command.
void ControlButtonBar::setPaused(bool paused) { buttons_.value(BarCommand::PauseShow)->setChecked(paused); }

} // namespace glimmora
