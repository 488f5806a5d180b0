#pragma once

#include "core/PromptService.h"

#include <QList>

namespace glimmora::test {

// Answers prompts from a script and remembers what was asked. With the script used up, every
// prompt gets its default answer.
class ScriptedPrompts : public PromptService {
public:
    void answerWith(PromptAnswer answer) { script_.append(answer); }

    PromptAnswer ask(const PromptRequest& request) override
    {
        asked_.append(request);
        return script_.isEmpty() ? request.defaultAnswer : script_.takeFirst();
    }

    const QList<PromptRequest>& asked() const { return asked_; }

private:
    QList<PromptAnswer> script_;
    QList<PromptRequest> asked_;
};

} // namespace glimmora::test
