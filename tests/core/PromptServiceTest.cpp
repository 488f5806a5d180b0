/*
 * Checks the prompt helpers through ScriptedPrompts. It records each prompt's text, icon, buttons
 * and default answer, and replies with answers queued by answerWith. inform and warn show Ok only;
 * confirm shows Yes/No and is true only for Yes.
 */
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::ScriptedPrompts;

TEST(PromptService, InformAndWarnShowTheirIconWithOk)
{
    ScriptedPrompts prompts;
    prompts.inform("Done.");
    prompts.warn("Careful.");

    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Done."));
    EXPECT_EQ(prompts.asked()[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("Careful."));
    EXPECT_EQ(prompts.asked()[1].icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.asked()[1].buttons, PromptButtons::Ok);
}

TEST(PromptService, ConfirmAsksYesNoAndIsTrueOnlyForYes)
{
    ScriptedPrompts prompts;
    prompts.answerWith(PromptAnswer::Yes);
    prompts.answerWith(PromptAnswer::No);
    // Cancel is not Yes, so confirm is false for it too.
    prompts.answerWith(PromptAnswer::Cancel);

    EXPECT_TRUE(prompts.confirm("Delete?"));
    EXPECT_FALSE(prompts.confirm("Delete?"));
    EXPECT_FALSE(prompts.confirm("Delete?"));

    ASSERT_EQ(prompts.asked().size(), 3);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Delete?"));
    EXPECT_EQ(prompts.asked()[0].icon, PromptIcon::Question);
    EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::YesNo);
}

TEST(PromptService, ConfirmOffersTheGivenDefault)
{
    ScriptedPrompts prompts;

    // Nothing is queued here, so each prompt takes its default answer: Yes unless confirm is given
    // another.
    EXPECT_TRUE(prompts.confirm("Keep?"));
    EXPECT_FALSE(prompts.confirm("Delete?", PromptAnswer::No));

    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked()[0].defaultAnswer, PromptAnswer::Yes);
    EXPECT_EQ(prompts.asked()[1].defaultAnswer, PromptAnswer::No);
}

} // namespace
} // namespace glimmora
