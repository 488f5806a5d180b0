/*
 * Checks that a prompt builds a box with the program's title, the prompt's text, icon, buttons and
 * default answer. It also checks that confirm returns the button the user clicks in the box it
 * shows.
 */
#include "app/window/MessageBoxPrompts.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(MessageBoxPrompts, BoxesCarryTheTitleIconButtonsAndDefault)
{
    const std::unique_ptr<QMessageBox> box = MessageBoxPrompts::createBox(
        {QStringLiteral("Delete it?"), PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No}, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Glimmora 1.5"));
    EXPECT_EQ(box->text(), QStringLiteral("Delete it?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // defaultButton returns a QPushButton pointer, so it is cast to compare with the
    // QAbstractButton pointer that button() returns.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
}

TEST(MessageBoxPrompts, TheClickedButtonIsTheAnswer)
{
    MessageBoxPrompts prompts;
    // Clicks Yes in whichever box opens next.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                box->button(QMessageBox::Yes)->click();
        }
    });
    // confirm blocks in the box's own event loop. The queued click ends that loop with Yes even
    // though No is the default, so the call returns true.
    EXPECT_TRUE(prompts.confirm(QStringLiteral("Go on?"), PromptAnswer::No));
}

} // namespace
} // namespace glimmora
