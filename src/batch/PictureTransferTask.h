#pragma once

#include "PictureTransfer.h"

#include "core/BackgroundTask.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace glimmora {

class PreviewWorker;
class PromptService;
class ReplaceQuestion;
class TransferListener;

// The copy or move of several pictures into one folder, picture by picture on the task's
// thread. The copy and move window shows it: announced() gives the number of pictures,
// stepDone() one step with the status text of the picture on its way (an empty text keeps the
// previous one), requestCancel() stops it before the next picture. Its questions are asked
// through the replace question and the prompt service on the thread that made the task, which
// waits for the answers.
class PictureTransferTask : public BackgroundTask {
    Q_OBJECT

public:
    // targetFolder ends with "/".
    PictureTransferTask(QStringList pictures, QString targetFolder, TransferMode mode,
                        ReplaceQuestion& replaceQuestion, PromptService& prompts);

    TransferMode mode() const { return mode_; }
    const QStringList& pictures() const { return pictures_; }
    // The window's title.
    QString title() const;
    // False when the user stopped the run through a question; a cancel does not clear it.
    bool completed() const { return completed_; }
    // Each picture that arrives is handed to the preview, which decodes what it can keep up
    // with; nullptr hands none. Safe from any thread; the preview must outlive the run.
    void setPreview(PreviewWorker* preview) { preview_ = preview; }

signals:
    void seriesBegins();
    void seriesEnds();
    void pictureCopied(const QString& from, const QString& to);
    void pictureMoved(const QString& from, const QString& to);

protected:
    Outcome run() override;

private:
    enum class Step { Next, Stop };
    // What becomes of a picture whose target may exist.
    enum class Arrival { KeepExisting, ReplaceExisting, Skip, StopRun };

    Step transferOne(int index);
    void tellArrival(const QString& picture, const QString& target);
    // Asks about an existing target unless "Yes to All" was chosen.
    Arrival arrival(const QString& picture, const QString& target);
    // Whether the run goes on after a failure.
    Step reportFailure(const QString& target);

    const QStringList pictures_;
    const QString targetFolder_;
    const TransferMode mode_;
    ReplaceQuestion& replaceQuestion_;
    PromptService& prompts_;
    std::atomic_bool completed_ = true;
    std::atomic<PreviewWorker*> preview_ = nullptr;
    // The state of the run, on the task's thread.
    bool replaceAll_ = false;
    QStringList carriedAlong_;
    CompanionFinder companions_;
};

// Lets the listener hear what the task did, on the thread that made the task.
void connectTransferTask(PictureTransferTask& task, TransferListener& listener);

} // namespace glimmora
