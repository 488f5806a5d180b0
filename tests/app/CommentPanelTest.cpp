/*
 * Drives a CommentPanel through its child widgets the way a user would. The fixture builds the
 * panel over a CommentStore, a format registry and settings kept in temporary folders. A callback
 * records every path whose comment changed. Widgets are found by the text of a text number or by
 * object name. Pictures are either JPEGs written with a comment segment or a bare bitmap file.
 * Each test calls selectionChanged before touching the controls, then checks visibility,
 * enablement, what Apply and OK write to the list, the file and the settings, and where focus
 * lands.
 */
#include "app/comments/CommentPanel.h"

#include "core/StringTable.h"
#include "imaging/formats/BuiltInFormats.h"
#include "jpeg/SegmentReader.h"

#include "support/JpegFixture.h"
#include "support/ProgramFoldersFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace glimmora {
namespace {

using test::TempFolder;

class CommentPanelTest : public testing::Test {
protected:
    // The constructor body runs after all members are built, so the panel already holds formats
    // when the built-in formats are registered here, before any test selects a picture.
    CommentPanelTest() { registerBuiltInFormats(formats, settings, false); }

    // A JPEG picture whose comment segment holds the comment.
    QString jpeg(const QString& name, const QByteArray& comment) const
    {
        // Each JPEG goes under a 2004 subfolder and has exactly one segment, a comment holding the
        // given bytes.
        return pictures.write(QStringLiteral("2004/") + name, test::jpegWithSegments({test::segment(0xFE, comment)}));
    }

    // Matches a check box by the text shown for the text number, and returns nullptr when none
    // matches.
    QCheckBox* box(int textNumber) const
    {
        for (QCheckBox* box : panel.findChildren<QCheckBox*>()) {
            if (box->text() == text(textNumber))
                return box;
        }
        return nullptr;
    }
    QPushButton* button(int textNumber) const
    {
        for (QPushButton* button : panel.findChildren<QPushButton*>()) {
            if (button->text() == text(textNumber))
                return button;
        }
        return nullptr;
    }
    // The edits are found by object name because their text is the comment itself.
    QLineEdit* listEdit() const { return panel.findChild<QLineEdit*>(QStringLiteral("listComment")); }
    QLineEdit* fileEdit() const { return panel.findChild<QLineEdit*>(QStringLiteral("fileComment")); }
    // Tells the caption for one picture (33252) from the one shown with none or several selected
    // (33253).
    bool captionIs(int textNumber) const
    {
        const QList<QLabel*> labels = panel.findChildren<QLabel*>();
        return std::ranges::any_of(labels, [&](const QLabel* label) { return label->text() == text(textNumber); });
    }
    // Returned in a fixed order: list box, list edit, file box, file edit, box 33254. A control
    // that is not found appears as nullptr.
    QList<QWidget*> boxesAndEdits() const
    {
        return {box(33526), listEdit(), box(33527), fileEdit(), box(33254)};
    }

    TempFolder root;
    TempFolder pictures;
    SettingsStore settings{test::foldersIn(root)};
    FormatRegistry formats;
    CommentStore comments;
    QStringList changed;
    // panel is declared last, so comments, formats and settings exist before it is constructed.
    // Its callback appends each reported path to changed.
    CommentPanel panel{comments, formats, settings, [this](const QString& path) { changed.append(path); }};
};

// Selecting a picture first makes sure the empty selection undoes a filled state, not just the
// panel's initial one.
TEST_F(CommentPanelTest, WithoutASelectionOnlyCancelIsLeft)
{
    panel.selectionChanged({jpeg(QStringLiteral("a.jpg"), "camera")});
    panel.selectionChanged({});

    EXPECT_TRUE(captionIs(33253));
    for (QWidget* control : boxesAndEdits()) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isHidden()) << control->metaObject()->className();
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    }
    EXPECT_FALSE(button(32865)->isEnabled());
    EXPECT_FALSE(button(33193)->isEnabled());
    EXPECT_TRUE(button(32819)->isEnabled());
}

TEST_F(CommentPanelTest, OnePictureShowsBothComments)
{
    const QString picture = jpeg(QStringLiteral("a.jpg"), "from the camera");
    comments.setComment(picture, QStringLiteral("Beach"));
    // The file box is checked before any selection; the selection must keep that choice and enable
    // the file edit.
    box(33527)->setChecked(true);

    panel.selectionChanged({picture});

    EXPECT_TRUE(captionIs(33252));
    for (QWidget* control : boxesAndEdits())
        EXPECT_FALSE(control->isHidden()) << control->metaObject()->className();
    EXPECT_EQ(listEdit()->text(), QStringLiteral("Beach"));
    EXPECT_EQ(fileEdit()->text(), QStringLiteral("from the camera"));
    EXPECT_TRUE(box(33527)->isEnabled());
    EXPECT_TRUE(fileEdit()->isEnabled());

    // Unchecking a box disables its edit but keeps the text that was loaded into it.
    box(33527)->setChecked(false);
    EXPECT_FALSE(fileEdit()->isEnabled());
    EXPECT_EQ(fileEdit()->text(), QStringLiteral("from the camera"));
    box(33526)->setChecked(false);
    EXPECT_FALSE(listEdit()->isEnabled());
    EXPECT_TRUE(button(32865)->isEnabled());
    EXPECT_TRUE(button(33193)->isEnabled());
}

// A bitmap cannot hold a file comment. The checked file box is therefore disabled along with its
// edit, and only the list edit stays usable.
TEST_F(CommentPanelTest, APictureWithoutRoomForACommentOffersOnlyTheList)
{
    const QString bitmap = pictures.write(QStringLiteral("2004/b.bmp"), "BM");
    box(33527)->setChecked(true);

    panel.selectionChanged({bitmap});

    EXPECT_FALSE(box(33527)->isEnabled());
    EXPECT_FALSE(fileEdit()->isEnabled());
    EXPECT_TRUE(listEdit()->isEnabled());
}

// Typing while a bitmap is selected and then selecting two pictures must not load any comment into
// the edits. With a JPEG among the two, the file box becomes enabled, but its edit waits until the
// box is checked.
TEST_F(CommentPanelTest, SeveralPicturesKeepTheTextsShown)
{
    const QString first = jpeg(QStringLiteral("a.jpg"), "from the camera");
    const QString bitmap = pictures.write(QStringLiteral("2004/b.bmp"), "BM");
    panel.selectionChanged({bitmap});
    ASSERT_FALSE(box(33527)->isEnabled());
    listEdit()->setText(QStringLiteral("typed"));
    fileEdit()->setText(QStringLiteral("typed too"));

    panel.selectionChanged({first, bitmap});

    EXPECT_TRUE(captionIs(33253));
    EXPECT_EQ(listEdit()->text(), QStringLiteral("typed"));
    EXPECT_EQ(fileEdit()->text(), QStringLiteral("typed too"));
    EXPECT_TRUE(box(33527)->isEnabled());
    EXPECT_FALSE(fileEdit()->isEnabled());
    box(33527)->setChecked(true);
    EXPECT_TRUE(fileEdit()->isEnabled());
}

// A list comment of only spaces removes the stored one and reports the picture as changed, while
// the file's own comment segment stays "camera".
TEST_F(CommentPanelTest, ApplyingABlankCommentRemovesTheStoredOne)
{
    const QString picture = jpeg(QStringLiteral("a.jpg"), "camera");
    comments.setComment(picture, QStringLiteral("Beach"));
    panel.selectionChanged({picture});
    listEdit()->setText(QStringLiteral("   "));

    button(33193)->click();

    EXPECT_EQ(comments.getComment(picture), QString());
    EXPECT_EQ(changed, QStringList{picture});
    EXPECT_EQ(readPictureDataBlocks(picture, false, false, true, false).commentText(), QStringLiteral("camera"));
}

TEST_F(CommentPanelTest, OkAppliesAndClosesWhereCancelOnlyCloses)
{
    const QString picture = jpeg(QStringLiteral("a.jpg"), "old");
    settings.setBool(QStringLiteral("CopyOriginal"), false, true);
    panel.selectionChanged({picture});
    int closes = 0;
    QObject::connect(&panel, &CommentPanel::closeRequested, [&closes] { ++closes; });
    box(33526)->setChecked(false);
    box(33527)->setChecked(true);
    box(33254)->setChecked(true);
    fileEdit()->setText(QStringLiteral("new"));

    // Cancel closes without applying anything and without storing the box states.
    button(32819)->click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_FALSE(settings.getBool(QStringLiteral("WriteCommentToFile"), false));

    // OK appends the file text ("old" + "new" gives "oldnew") and leaves the list comment alone
    // because its box is off. It also stores the three box states in the settings checked below.
    button(32865)->click();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(changed, QStringList{picture});
    EXPECT_EQ(readPictureDataBlocks(picture, false, false, true, false).commentText(), QStringLiteral("oldnew"));
    EXPECT_EQ(comments.getComment(picture), QString());
    EXPECT_FALSE(settings.getBool(QStringLiteral("WriteCommentToList"), true));
    EXPECT_TRUE(settings.getBool(QStringLiteral("WriteCommentToFile"), false));
    EXPECT_TRUE(settings.getBool(QStringLiteral("AddToComment"), false));
}

TEST_F(CommentPanelTest, PicturesWhoseFileCommentCouldNotBeWrittenAreReported)
{
    const QString kept = jpeg(QStringLiteral("a.jpg"), "old");
    const QString gone = jpeg(QStringLiteral("b.jpg"), "old");
    panel.selectionChanged({kept, gone});
    // Deleting b.jpg after it is selected makes only its write fail at Apply. The failure comes
    // through commentsNotWritten with a reason, while a.jpg still gets its new comment.
    ASSERT_TRUE(QFile::remove(gone));
    QList<FileFailure> reported;
    QObject::connect(&panel, &CommentPanel::commentsNotWritten,
                     [&reported](const QList<FileFailure>& failures) { reported += failures; });
    box(33527)->setChecked(true);
    fileEdit()->setText(QStringLiteral("new"));

    button(33193)->click();

    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].path, gone);
    EXPECT_EQ(reported[0].reason, QStringLiteral("the picture no longer exists"));
    EXPECT_EQ(readPictureDataBlocks(kept, false, false, true, false).commentText(), QStringLiteral("new"));
}

struct FocusCase {
    const char* name;
    bool writeToList;
    bool writeToFile;
    const char* expected;  // object name, or the text of a button
};

class CommentPanelFocus : public CommentPanelTest, public testing::WithParamInterface<FocusCase> {};

// A new panel is built after both settings are written. Once shown, focus must go to the list
// edit, else the file edit, else the OK button.
TEST_P(CommentPanelFocus, GoesToTheFirstBoxToBeWritten)
{
    settings.setBool(QStringLiteral("WriteCommentToList"), GetParam().writeToList, true);
    settings.setBool(QStringLiteral("WriteCommentToFile"), GetParam().writeToFile, false);
    CommentPanel opened(comments, formats, settings, [](const QString&) {});
    opened.selectionChanged({jpeg(QStringLiteral("a.jpg"), "camera")});

    opened.show();

    const QWidget* focus = opened.focusWidget();
    ASSERT_NE(focus, nullptr);
    const auto* focusButton = qobject_cast<const QPushButton*>(focus);
    // A button is compared by its text and an edit by its object name, matching how expected is
    // written.
    EXPECT_EQ(focusButton ? focusButton->text() : focus->objectName(), QString::fromLatin1(GetParam().expected));
}

// The lambda turns each case's name into the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Boxes, CommentPanelFocus,
                         testing::Values(FocusCase{"Both", true, true, "listComment"},
                                         FocusCase{"FileOnly", false, true, "fileComment"},
                                         FocusCase{"Neither", false, false, "OK"}),
                         [](const testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

} // namespace
} // namespace glimmora
