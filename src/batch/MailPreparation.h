#pragma once

#include "PictureOutputTask.h"

#include "imaging/output/PictureConverter.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace glimmora {

class FormatRegistry;

// A new folder for the files of one mail under the system's temporary folder, open to the user
// alone. It is left behind: the mail program reads the files after they were handed over.
// Empty when it cannot be made.
QString makeMailFolder();

// Makes the copies of pictures that a mail carries, in the folder of one mail.
class MailPreparation {
public:
    MailPreparation(const FormatRegistry& formats, ConverterSettings settings, QString folder);

    // Copies the picture into the folder under its own name, or with " (2)", " (3)", … when a
    // picture of that name is there already, and writes the converted picture over the copy,
    // which so keeps the original's picture data unless they are stripped. Written with the
    // copy's path; a picture that cannot be loaded or written is Skipped and leaves no file.
    OutputStep prepare(const QString& picture) const;

    const QString& folder() const { return folder_; }

private:
    const FormatRegistry& formats_;
    const ConverterSettings settings_;
    const QString folder_;
};

// The "Send as EMail" task over the pictures. Its writtenFiles() are the attachments, in the
// order of their pictures; they are not announced to the window. Pictures left out are not told.
std::unique_ptr<PictureOutputTask> makeMailPreparationTask(MailPreparation preparation, QStringList pictures);

} // namespace glimmora
