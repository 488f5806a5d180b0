#pragma once

#include <QString>

namespace glimmora {

enum class PromptIcon { Information, Warning, Question, Error };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// One message box's worth of question or information. The caption is always the application
// title.
struct PromptRequest {
    QString text;
    PromptIcon icon = PromptIcon::Information;
    PromptButtons buttons = PromptButtons::Ok;
    PromptAnswer defaultAnswer = PromptAnswer::Ok;
};

// The one way the program asks the user something or tells them about a failure. The program
// shows message boxes; tests script the answers.
class PromptService {
public:
    virtual ~PromptService() = default;

    virtual PromptAnswer ask(const PromptRequest& request) = 0;

    void inform(const QString& message);
    void warn(const QString& message);
    // A Yes/No question; destructive questions pass No as the default.
    bool confirm(const QString& question, PromptAnswer defaultAnswer = PromptAnswer::Yes);
};

} // namespace glimmora
