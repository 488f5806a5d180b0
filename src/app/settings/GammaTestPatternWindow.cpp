/*
 * Builds the test-pattern dialog: a pattern view taking all spare height, over a row holding the
 * wrapped explanation and the change button. Each paint fills the view with white, then draws the
 * pattern at the view's current size. The change button runs the callable given to the
 * constructor.
 */
#include "GammaTestPatternWindow.h"

#include "core/StringTable.h"
#include "imaging/colour/GammaTestPattern.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33314;
constexpr int explanationText = 33313;
constexpr int changeText = 33315;

// The pattern over the whole of the widget, on white for the scale.
class GammaTestPatternView : public QWidget {
public:
    GammaTestPatternView()
    {
        setMinimumSize(480, 240);
        // The paint event covers every pixel itself, so Qt need not erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        paintGammaTestPattern(painter, size());
    }
};

} // namespace

GammaTestPatternWindow::GammaTestPatternWindow(std::function<void()> changeGamma, QWidget* parent)
    : QDialog(parent), changeButton_(new QPushButton(text(changeText)))
{
    setWindowTitle(text(titleText));
    auto* explanation = new QLabel(text(explanationText));
    explanation->setWordWrap(true);
    connect(changeButton_, &QPushButton::clicked, this, std::move(changeGamma));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(explanation, 1);
    // Aligned to the bottom, so the button lines up with the last line of a long explanation.
    bottom->addWidget(changeButton_, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new GammaTestPatternView, 1);
    layout->addLayout(bottom);
    resize(800, 600);
}

} // namespace glimmora
