/*
 * Checks the question text DeleteConfirmation builds for a deletion request, and when a "don't
 * display again" answer silences that question. A parameterised suite passes four requests to
 * questionText and compares the whole text. A fixture with a temporary settings store then calls
 * question, answered and controlHeld in different orders. The tests expect a selection question to
 * be silenced by an answer, and a request from the action list to be asked regardless. Holding
 * control brings a silenced question back.
 */
#include "batch/DeleteConfirmation.h"
#include "core/SettingsStore.h"
#include "support/ProgramFoldersFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glimmora {
namespace {

using test::TempFolder;

// Appends IMG_1.JPG up to IMG_<count>.JPG to the folder as given, so the folder must end in a
// slash; picturesIn("/p/", 2) gives "/p/IMG_1.JPG" and "/p/IMG_2.JPG", and a count below 1 gives
// an empty list.
QStringList picturesIn(const QString& folder, int count)
{
    QStringList pictures;
    for (int number = 1; number <= count; ++number)
        pictures.append(QStringLiteral("%1IMG_%2.JPG").arg(folder).arg(number));
    return pictures;
}

// One named request with the exact question expected for it.
struct QuestionCase {
    const char* name;
    DeletionRequest request;
    QString question;

    // Lets gtest print a failing case by its name rather than by the bytes of the struct.
    friend void PrintTo(const QuestionCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class DeleteQuestions : public testing::TestWithParam<QuestionCase> {};

TEST_P(DeleteQuestions, NameWhatIsDeleted)
{
    EXPECT_EQ(DeleteConfirmation::questionText(GetParam().request), GetParam().question);
}

// The last number of a request is the size of the list it comes from: 12 of 12 in a folder names
// the folder, 11 of 12 counts the pictures, and all 3 of a search result are counted rather than
// named by a folder. The lambda names each instance after the case's name.
INSTANTIATE_TEST_SUITE_P(
    Requests, DeleteQuestions,
    testing::Values(
        QuestionCase{"OnePicture",
                     {picturesIn(QStringLiteral("/p/"), 1), false, ListKind::Folder, 12},
                     QStringLiteral("Are you sure to delete the picture \"IMG_1.JPG\"?\n"
                                    "If possible, the picture will be moved to the trash.")},
        QuestionCase{"AllOfAFolder",
                     {picturesIn(QStringLiteral("/p/"), 12), false, ListKind::Folder, 12},
                     QStringLiteral("Are you sure to delete all pictures of the folder \"/p/\"?\n"
                                    "If possible, all pictures will be moved to the trash.")},
        QuestionCase{"AllButOneOfAFolder",
                     {picturesIn(QStringLiteral("/p/"), 11), false, ListKind::Folder, 12},
                     QStringLiteral("Are you sure to delete the 11 pictures?\n"
                                    "If possible, the pictures will be moved to the trash.")},
        QuestionCase{"AllOfASearchResult",
                     {picturesIn(QStringLiteral("/p/"), 2) + picturesIn(QStringLiteral("/q/"), 1), false,
                      ListKind::SearchResult, 3},
                     QStringLiteral("Are you sure to delete the 3 pictures?\n"
                                    "If possible, the pictures will be moved to the trash.")}),
    [](const testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

// Each test gets a fresh settings store in its own temporary folder, so an answer kept by one test
// cannot reach another. The two requests differ only in the second field, which marks a request
// that comes from the action list.
class DeleteConfirmationTest : public testing::Test {
protected:
    TempFolder root;
    SettingsStore settings{test::foldersIn(root)};
    DeleteConfirmation confirmation{settings};
    DeletionRequest selection{picturesIn(QStringLiteral("/p/"), 2), false, ListKind::Folder, 5};
    DeletionRequest actionList{picturesIn(QStringLiteral("/p/"), 2), true, ListKind::Folder, 5};
};

TEST_F(DeleteConfirmationTest, DontDisplayAgainSilencesTheSelectionButNeverTheActionList)
{
    ASSERT_TRUE(confirmation.question(selection));
    // The true answer is the one these tests treat as "don't display again".
    confirmation.answered(selection, true);

    EXPECT_FALSE(confirmation.question(selection));
    // The same pictures asked for from the action list are still questioned.
    EXPECT_TRUE(confirmation.question(actionList));
}

TEST_F(DeleteConfirmationTest, TheActionListNeverSilencesTheQuestion)
{
    // An answer given for the action list leaves the selection's question in place.
    confirmation.answered(actionList, true);

    EXPECT_TRUE(confirmation.question(selection));
}

TEST_F(DeleteConfirmationTest, ControlBringsTheQuestionBack)
{
    confirmation.answered(selection, true);
    // After controlHeld the silenced selection is questioned again.
    confirmation.controlHeld();

    EXPECT_TRUE(confirmation.question(selection));
}

} // namespace
} // namespace glimmora
