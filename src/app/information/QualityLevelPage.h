#pragma once

#include <QWidget>

#include <memory>

namespace glimmora {

class FormatRegistry;
class LatestRequestWorker;

// The quality level page: the quality the current picture was most likely saved at, marked on a
// scale from 0 to 100. The estimate costs seven encodings of the picture, so it runs on a thread
// of its own, once per picture shown, under a wait cursor.
class QualityLevelPage : public QWidget {
public:
    // The formats must outlive the page.
    explicit QualityLevelPage(const FormatRegistry& formats, QWidget* parent = nullptr);
    ~QualityLevelPage() override;

    // Estimates the picture's quality, unless the page shows that picture already.
    void showPicture(const QString& path);
    // Estimates the quality of the picture shown again.
    void reload();
    const QString& path() const { return path_; }

    bool isEstimating() const { return estimating_; }
    // The estimate shown: 0 to 100, or negative when there is none.
    int quality() const { return quality_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void received(const QString& path, int quality);

    QString path_;
    int quality_ = 0;
    bool estimating_ = false;
    // Last, so that its thread ends before the members it hands results to go.
    std::unique_ptr<LatestRequestWorker> worker_;
};

} // namespace glimmora
