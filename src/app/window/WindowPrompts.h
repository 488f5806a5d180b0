#pragma once

#include "MessageBoxPrompts.h"

namespace glimmora {

// The window's one way of asking: message boxes over the window, unless another service takes
// their place. The window's parts keep a reference to this object, so the replacement reaches
// parts made before it.
class WindowPrompts : public PromptService {
public:
    explicit WindowPrompts(QWidget* window) : messageBoxes_(window) {}

    PromptAnswer ask(const PromptRequest& request) override { return target_->ask(request); }
    // The window does not own the replacement.
    void replaceWith(PromptService& prompts) { target_ = &prompts; }

private:
    MessageBoxPrompts messageBoxes_;
    PromptService* target_ = &messageBoxes_;
};

} // namespace glimmora
