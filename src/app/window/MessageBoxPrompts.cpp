/*
 * Shows a PromptRequest as a modal QMessageBox and turns the clicked button back into a
 * PromptAnswer. The unnamed helpers translate the program's icon, button-set and answer enums into
 * Qt's. createBox builds the box, captioned with applicationTitle(), and ask() runs it with exec()
 * and maps the result, falling back to a cautious answer when none of the four buttons was
 * clicked.
 */
#include "MessageBoxPrompts.h"

#include "core/ProgramInfo.h"

namespace glimmora {
namespace {

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Error: return QMessageBox::Critical;
    }
    // Reached only for a value outside the enum's cases; such an icon shows no symbol.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok: return QMessageBox::Ok;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // An unknown button set still gets an Ok button to close the box with.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton boxButton(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Ok: return QMessageBox::Ok;
    case PromptAnswer::Cancel: return QMessageBox::Cancel;
    case PromptAnswer::Yes: return QMessageBox::Yes;
    case PromptAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Any exec() result other than these four buttons yields whenClosed.
PromptAnswer answerOf(int button, PromptAnswer whenClosed)
{
    switch (button) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    default: return whenClosed;
    }
}

} // namespace

std::unique_ptr<QMessageBox> MessageBoxPrompts::createBox(const PromptRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(boxIcon(request.icon), applicationTitle(), request.text,
                                             boxButtons(request.buttons), parent);
    box->setDefaultButton(boxButton(request.defaultAnswer));
    return box;
}

PromptAnswer MessageBoxPrompts::ask(const PromptRequest& request)
{
    // The box lives only for this call; the unique_ptr deletes it once exec() has returned.
    const std::unique_ptr<QMessageBox> box = createBox(request, parent_);
    // Closing the box with Escape or the window button counts as the cautious answer.
    const PromptAnswer whenClosed = request.buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel;
    return answerOf(box->exec(), whenClosed);
}

} // namespace glimmora
