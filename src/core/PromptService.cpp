/*
 * Builds a fixed request for each common prompt and passes it to the subclass's ask(); only
 * confirm() looks at the answer, and it is true only for Yes.
 */
#include "PromptService.h"

namespace glimmora {

void PromptService::inform(const QString& message)
{
    ask({message, PromptIcon::Information, PromptButtons::Ok, PromptAnswer::Ok});
}

void PromptService::warn(const QString& message)
{
    ask({message, PromptIcon::Warning, PromptButtons::Ok, PromptAnswer::Ok});
}

bool PromptService::confirm(const QString& question, PromptAnswer defaultAnswer)
{
    return ask({question, PromptIcon::Question, PromptButtons::YesNo, defaultAnswer}) == PromptAnswer::Yes;
}

} // namespace glimmora
