#pragma once

#include "HistogramDrawing.h"

#include "imaging/pixels/Histogram.h"

#include <QWidget>

#include <memory>

namespace glimmora {

class FormatRegistry;
class LatestRequestWorker;

// The histogram page: the counts of the current picture's red, green, blue and grey values as
// a large graph, with small tiles that choose which of them it shows. The picture is read on a
// thread of its own, so that stepping through large pictures never waits for a decode.
class HistogramPage : public QWidget {
public:
    // The formats must outlive the page.
    explicit HistogramPage(const FormatRegistry& formats, QWidget* parent = nullptr);
    ~HistogramPage() override;

    // Reads the picture's histogram, unless the page shows that picture already.
    void showPicture(const QString& path);
    // Reads the histogram of the picture shown again.
    void reload();
    const QString& path() const { return path_; }

    // Whether the histogram of the picture shown is still being read.
    bool isReading() const { return reading_; }
    const Histogram& histogram() const { return histogram_; }

    // The view every histogram page shows, chosen with the tiles; it lasts while the program runs.
    static HistogramView chosenView();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void received(const QString& path, const Histogram& histogram);

    QString path_;
    Histogram histogram_;
    bool reading_ = false;
    // Last, so that its thread ends before the members it hands results to go.
    std::unique_ptr<LatestRequestWorker> worker_;
};

} // namespace glimmora
