#pragma once

#include "SaveFileChooser.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace glimmora {

class FormatRegistry;
class MailSender;
class PromptService;

// Writes what a picture carries besides its pixels to files of their own, each in a file the user
// chooses: the embedded thumbnail, the recorded sound and the colour profile; the sound also
// goes by mail. A failed write is told; nothing is written when the user cancels.
class PictureDataSaving {
public:
    PictureDataSaving(const FormatRegistry& formats, PromptService& prompts, SaveFileChooser chooseFile);
    // With another mail sender, for tests.
    PictureDataSaving(const FormatRegistry& formats, PromptService& prompts, SaveFileChooser chooseFile,
                      std::unique_ptr<MailSender> mailSender);
    ~PictureDataSaving();

    // Whether there is something to save, for the menu's items.
    bool hasThumbnail(const QString& picture) const;
    bool hasAudio(const QString& picture) const;

    void saveThumbnail(const QString& picture);
    void saveAudio(const QString& picture);
    void saveColourProfile(const QString& picture);
    // Writes the sound as "<picture's base name>.wav" into a folder of its own and hands it to
    // the mail program; the mail program's failures are told as warnings.
    void mailAudio(const QString& picture);

private:
    std::optional<QByteArray> thumbnail(const QString& picture) const;
    std::optional<QByteArray> audio(const QString& picture) const;
    void saveAs(const QByteArray& bytes, const SaveFileRequest& request);

    const FormatRegistry& formats_;
    PromptService& prompts_;
    SaveFileChooser chooseFile_;
    std::unique_ptr<MailSender> mailSender_;
};

} // namespace glimmora
