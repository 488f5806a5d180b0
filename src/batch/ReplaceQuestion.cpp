/*
 * Puts the replace question to the prompt service. Its text is a string-table message holding the
 * existing file's name, followed by both full paths.
 */
#include "ReplaceQuestion.h"

#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

#include <QFileInfo>

namespace glimmora {

QString PromptReplaceQuestion::questionText(const ReplaceRequest& request)
{
    return formatMessage(text(33603), {QFileInfo(request.existing).fileName()})
           + QStringLiteral("\n\nWould you like to replace the existing picture\n%1\nwith this one?\n%2")
                 .arg(request.existing, request.incoming);
}

ReplaceAnswer PromptReplaceQuestion::ask(const ReplaceRequest& request)
{
    // No is passed as the prompt's default answer. Any answer other than Yes or Cancel becomes No,
    // so YesToAll is never returned here.
    const PromptButtons buttons = request.severalPictures ? PromptButtons::YesNoCancel : PromptButtons::YesNo;
    switch (prompts_.ask({questionText(request), PromptIcon::Question, buttons, PromptAnswer::No})) {
    case PromptAnswer::Yes:
        return ReplaceAnswer::Yes;
    case PromptAnswer::Cancel:
        return ReplaceAnswer::Cancel;
    default:
        return ReplaceAnswer::No;
    }
}

} // namespace glimmora
