/*
 * Starts the mail program ("xdg-email" by default) with the attachments and turns its outcome into
 * either handedOver or failed. Each QProcess is a child of the sender and is deleted later, once
 * it fails to start or once it finishes. On failure with a prepared folder, that folder is opened
 * and named in the warning.
 */
#include "MailSender.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace glimmora {
namespace {

void openOnDesktop(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

} // namespace

MailSender::MailSender(QObject* parent) : MailSender(QStringLiteral("xdg-email"), openOnDesktop, parent) {}

MailSender::MailSender(QString program, FolderOpener openFolder, QObject* parent)
    : QObject(parent), program_(std::move(program)), openFolder_(std::move(openFolder))
{
}

void MailSender::send(const QStringList& attachments, const QString& preparedFolder)
{
    QStringList arguments;
    // Each file becomes its own pair: {a.jpg, b.jpg} gives "--attach a.jpg --attach b.jpg".
    for (const QString& attachment : attachments)
        arguments << QStringLiteral("--attach") << attachment;
    auto* process = new QProcess(this);
    // The mail client the program starts may run on long after it: it inherits our own channels
    // rather than pipes of ours.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // A program that reads its input gets end of file at once instead of waiting.
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this, [this, process, preparedFolder](QProcess::ProcessError error) {
        // Only a failed start is handled here; a crash is also followed by finished, which reports
        // it, so handling it here too would warn twice.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        fail(QStringLiteral("Unable to load mail system support."), preparedFolder);
    });
    connect(process, &QProcess::finished, this,
            [this, process, preparedFolder](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                // Only a normal exit with code 0 counts as handed over; a crash or a nonzero code
                // fails.
                if (status == QProcess::NormalExit && exitCode == 0)
                    emit handedOver();
                else
                    fail(QStringLiteral("Send Mail failed to send message."), preparedFolder);
            });
    process->start(program_, arguments);
}

void MailSender::fail(const QString& message, const QString& preparedFolder)
{
    // Without a prepared folder the message stays as it is and no folder opens.
    if (preparedFolder.isEmpty()) {
        emit failed(message);
        return;
    }
    openFolder_(preparedFolder);
    emit failed(message + QStringLiteral("\n\nThe prepared files are in the folder \"%1\".").arg(preparedFolder));
}

} // namespace glimmora
