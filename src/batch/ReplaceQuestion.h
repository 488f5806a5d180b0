#pragma once

#include <QString>

namespace glimmora {

class PromptService;

enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

struct ReplaceRequest {
    QString existing;  // the file in the target folder
    QString incoming;  // the picture that would take its place
    // Several pictures are offered "Yes", "Yes to All", "No" and "Cancel"; a single picture
    // only "Yes" and "No".
    bool severalPictures = false;
};

// "Confirm Picture Replace": whether a picture may replace the file of its name in the target
// folder. The copy and move window shows both pictures; other callers ask in words.
class ReplaceQuestion {
public:
    virtual ~ReplaceQuestion() = default;
    virtual ReplaceAnswer ask(const ReplaceRequest& request) = 0;
};

// The question as a message of the prompt service. A message box has no "Yes to All": several
// pictures get "Yes", "No" and "Cancel".
class PromptReplaceQuestion : public ReplaceQuestion {
public:
    explicit PromptReplaceQuestion(PromptService& prompts) : prompts_(prompts) {}

    ReplaceAnswer ask(const ReplaceRequest& request) override;

    static QString questionText(const ReplaceRequest& request);

private:
    PromptService& prompts_;
};

} // namespace glimmora
