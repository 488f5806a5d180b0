#include "TransformConfirmationDialog.h"

#include "core/StringTable.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace glimmora {
namespace {

// What the window frame takes beside the title: its icon and buttons, and a little room.
constexpr int titleBarButtonsWidth = 150;

} // namespace

TransformConfirmationDialog::TransformConfirmationDialog(const QString& title, const TransformToggleOffer& offer,
                                                         const TransformToggleState& state, QWidget* parent)
    : QDialog(parent), toggles_(new TransformToggles(offer, state)), ok_(new QPushButton(text(32865)))
{
    setWindowTitle(title);
    // The popup is small; the frame would cut its title.
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(title) * 5 / 4 + titleBarButtonsWidth);
    auto* cancel = new QPushButton(text(32819));
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toggles_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TransformConfirmationDialog::placeUnderPointer()
{
    adjustSize();
    layout()->activate();
    const QPoint pointer = QCursor::pos();
    // The frame of the window system is not known before the dialog is shown; the client area
    // stands for the whole.
    const QPoint okCentre = ok_->geometry().center();
    QRect area(pointer - okCentre, size());
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect available = screen->availableGeometry();
        area.moveLeft(std::clamp(area.left(), available.left(), std::max(available.left(), available.right() - area.width() + 1)));
        area.moveTop(std::clamp(area.top(), available.top(), std::max(available.top(), available.bottom() - area.height() + 1)));
    }
    move(area.topLeft());
}

} // namespace glimmora
