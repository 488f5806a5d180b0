#pragma once

#include "PictureTransfer.h"

#include <QString>

namespace glimmora {

class PromptService;
class ReplaceQuestion;
class TransferListener;

// Copying or moving one picture with its companions into a folder, on the user-interface
// thread: the replace question when the target exists, the failure message, and the news for
// the views, the marked list and the comments.
class PictureFileOperation {
public:
    PictureFileOperation(ReplaceQuestion& replaceQuestion, PromptService& prompts, TransferListener& listener);

    // targetFolder ends with "/". Returns whether the picture arrived; nothing happens when it
    // is there already or the user keeps the existing file.
    bool run(const QString& picture, const QString& targetFolder, TransferMode mode);

    // "The picture ... could not be created." for the target path.
    static QString failureText(const QString& target);

private:
    bool transfer(const QString& picture, const QString& target, TransferMode mode);

    ReplaceQuestion& replaceQuestion_;
    PromptService& prompts_;
    TransferListener& listener_;
};

} // namespace glimmora
