#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace glimmora {

// Hands files to the desktop's mail program, which opens a new message with them attached for
// the user to address and send. The program runs on its own; send() returns at once.
class MailSender : public QObject {
    Q_OBJECT

public:
    // Shows the user a folder (the desktop's file manager by default).
    using FolderOpener = std::function<void(const QString& folder)>;

    explicit MailSender(QObject* parent = nullptr);
    // Another mail program and folder opener, for tests.
    MailSender(QString program, FolderOpener openFolder, QObject* parent = nullptr);

    // Starts the mail program with the attachments. preparedFolder is the folder of copies made
    // for this mail, if any: when the mail fails it is opened and named in the message, so that
    // the user can attach the files by hand.
    void send(const QStringList& attachments, const QString& preparedFolder = {});

signals:
    // The mail program accepted the files.
    void handedOver();
    // The mail program could not be started or failed; the message is a warning for the user.
    void failed(const QString& message);

private:
    void fail(const QString& message, const QString& preparedFolder);

    const QString program_;
    const FolderOpener openFolder_;
};

} // namespace glimmora
