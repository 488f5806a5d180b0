/*
 * Checks how picture facts become rows of the detail list: the text each column shows, the order a
 * sort gives, the hand-off of a row's entries from the worker to the view, and the column layout
 * kept in the settings. withSummary and withFile start from one fixed JPEG-like picture and apply
 * a lambda, so each case changes only the field it is about. The parameterised cases compare
 * detailRow(facts).text(column) with the expected text under the C locale. The sort tests pass row
 * pointers to detailSortOrder and read back positions in the original rows. The layout tests parse
 * and write the comma-separated order and size texts, and round-trip them through a SettingsStore.
 */
#include "support/QtPrinters.h"
#include "imaging/thumbnails/DetailColumnLayout.h"
#include "imaging/thumbnails/DetailColumns.h"

#include "core/SettingsStore.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace glimmora {
namespace {

void setText(char16_t (&target)[plugin::summaryTextLength], const QString& text)
{
    // Copies exactly text.size() UTF-16 code units into the front of target and adds no
    // terminator, so the text given must be shorter than summaryTextLength.
    std::copy_n(text.utf16(), text.size(), target);
}

PictureFacts withSummary(const std::function<void(PictureSummary&)>& change)
{
    // Base picture: a fixed path and format and a valid 640 × 480 summary with 16 × 16 blocks,
    // which the 4:2:0 case below uses unchanged.
    PictureFacts facts;
    facts.path = QStringLiteral("/pictures/trip/IMG_0001.JPG");
    facts.formatName = QStringLiteral("Jpeg");
    PictureSummary summary;
    summary.width = 640;
    summary.height = 480;
    summary.blockWidth = 16;
    summary.blockHeight = 16;
    summary.valid = true;
    // The change runs before the summary is copied into the optional facts.summary, so cases edit
    // only the fields they test.
    change(summary);
    facts.summary = summary;
    return facts;
}

PictureFacts withFile(const std::function<void(PictureFacts&)>& change)
{
    // Same base picture, but here the change sees the whole facts, so it can set file fields,
    // reset the summary or edit it through summary->.
    PictureFacts facts = withSummary([](PictureSummary&) {});
    change(facts);
    return facts;
}

struct ColumnCase {
    // Only PrintTo uses name, so a failing case is reported by this label.
    const char* name;
    PictureFacts facts;
    DetailColumn column;
    QString expected;

    // Found by argument-dependent lookup, so googletest prints the label instead of a dump of the
    // struct's bytes.
    friend void PrintTo(const ColumnCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// Numbers on screen follow the user's locale; these tests read them in the C locale.
class DetailColumnText : public testing::TestWithParam<ColumnCase> {
protected:
    // Under the C locale the decimal point is always '.', which the expected texts such as "5.0 s"
    // and "1.0 MB" rely on.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(userLocale_); }

private:
    // Default-constructed along with the fixture, before SetUp runs, so it holds the locale in
    // force beforehand; TearDown puts it back for the tests that follow.
    QLocale userLocale_;
};

TEST_P(DetailColumnText, ShowsThePictureAsTheListsDo)
{
    EXPECT_EQ(detailRow(GetParam().facts).text(GetParam().column), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DetailColumnText,
    testing::Values(
        ColumnCase{"folder", withFile([](PictureFacts&) {}), DetailColumn::Folder, QStringLiteral("/pictures/trip/")},
        ColumnCase{"name", withFile([](PictureFacts&) {}), DetailColumn::Name, QStringLiteral("IMG_0001.JPG")},
        ColumnCase{"picture size", withSummary([](PictureSummary&) {}), DetailColumn::PictureSize,
                   QStringLiteral("640 x 480")},
        ColumnCase{"unknown picture size", withSummary([](PictureSummary& s) { s.width = 0; }),
                   DetailColumn::PictureSize, QString()},
        ColumnCase{"five seconds", withSummary([](PictureSummary& s) { s.shutterCode = -50; }), DetailColumn::Exposure,
                   QStringLiteral("5.0 s")},
        ColumnCase{"one second", withSummary([](PictureSummary& s) { s.shutterCode = 1; }), DetailColumn::Exposure,
                   QStringLiteral("1.0 s")},
        ColumnCase{"unknown exposure", withSummary([](PictureSummary& s) { s.shutterCode = 0; }),
                   DetailColumn::Exposure, QString()},
        ColumnCase{"fraction", withSummary([](PictureSummary& s) { s.exposure = 0.004f; }), DetailColumn::Exposure,
                   QStringLiteral("1/250 s")},
        ColumnCase{"aperture", withSummary([](PictureSummary& s) { s.fNumber = 2.8f; }), DetailColumn::Aperture,
                   QStringLiteral("F2.8")},
        ColumnCase{"unknown aperture", withSummary([](PictureSummary&) {}), DetailColumn::Aperture, QString()},
        ColumnCase{"megabyte", withFile([](PictureFacts& f) { f.fileSize = 1048576; }), DetailColumn::FileSize,
                   QStringLiteral("1.0 MB")},
        ColumnCase{"few bytes", withFile([](PictureFacts& f) { f.fileSize = 1023; }), DetailColumn::FileSize,
                   QStringLiteral("1 KB")},
        ColumnCase{"empty file", withFile([](PictureFacts& f) { f.fileSize = 0; }), DetailColumn::FileSize,
                   QStringLiteral("0 KB")},
        ColumnCase{"4:2:2", withSummary([](PictureSummary& s) { s.blockHeight = 8; }), DetailColumn::Subsampling,
                   QStringLiteral("2x1 (4:2:2)")},
        ColumnCase{"4:2:0", withSummary([](PictureSummary&) {}), DetailColumn::Subsampling,
                   QStringLiteral("2x2 (4:2:0)")},
        ColumnCase{"4:4:4", withSummary([](PictureSummary& s) { s.blockWidth = s.blockHeight = 8; }),
                   DetailColumn::Subsampling, QStringLiteral("1x1 (4:4:4)")},
        ColumnCase{"4:1:1", withSummary([](PictureSummary& s) { s.blockWidth = 8; }), DetailColumn::Subsampling,
                   QStringLiteral("1x2 (4:1:1)")},
        ColumnCase{"camera model", withSummary([](PictureSummary& s) { setText(s.model, QStringLiteral("EOS 10D")); }),
                   DetailColumn::CameraModel, QStringLiteral("EOS 10D")},
        ColumnCase{"contents", withSummary([](PictureSummary& s) { s.hasAudio = s.hasXmp = s.hasColourProfile = true; }),
                   DetailColumn::Info, QStringLiteral("Audio, XMP, Color profile")},
        ColumnCase{"panorama", withSummary([](PictureSummary& s) { s.width = 2 * s.height; }), DetailColumn::Info,
                   QStringLiteral("Panorama")},
        ColumnCase{"unreadable data",
                   withFile([](PictureFacts& f) {
                       // With no summary, the Info column is expected to show unreadableInfo
                       // instead.
                       f.summary.reset();
                       f.unreadableInfo = QStringLiteral("Raw picture");
                   }),
                   DetailColumn::Info, QStringLiteral("Raw picture")},
        ColumnCase{"comments",
                   withFile([](PictureFacts& f) {
                       // Both comments are expected, each in quotes, the summary's first, joined
                       // by ", ".
                       setText(f.summary->comment, QStringLiteral("Beach"));
                       f.keptComment = QStringLiteral("Holiday");
                   }),
                   DetailColumn::Comment, QStringLiteral("\"Beach\", \"Holiday\"")}));

// Rows that differ only in one column, for the sort.
std::vector<DetailRow> rowsWith(DetailColumn column, const QList<qint64>& numbers)
{
    // Every other field stays default-constructed, so the rows differ only in the chosen column's
    // number.
    std::vector<DetailRow> rows(std::size_t(numbers.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row].numbers[std::size_t(column)] = numbers[qsizetype(row)];
    return rows;
}

std::vector<int> sortedPositions(const std::vector<DetailRow>& rows, DetailColumn column, bool descending)
{
    // Pointers into rows stay valid because rows is const and never resized; the result holds
    // positions in rows, not pointers.
    std::vector<const DetailRow*> pointers;
    for (const DetailRow& row : rows)
        pointers.push_back(&row);
    return detailSortOrder(pointers, column, descending);
}

// Ascending, the unknown size (position 1) sorts first as zero, then 320 × 240 (0), then 4000 ×
// 3000 (2); descending is the exact reverse.
TEST(DetailSort, PictureSizesDescendWithTheUnknownSizeAsZero)
{
    const PictureFacts unknown = withFile([](PictureFacts& f) { f.summary.reset(); });
    const PictureFacts small = withSummary([](PictureSummary& s) { s.width = 320;
        s.height = 240; });
    const PictureFacts large = withSummary([](PictureSummary& s) { s.width = 4000;
        s.height = 3000; });
    const std::vector<DetailRow> rows{detailRow(small), detailRow(unknown), detailRow(large)};

    EXPECT_EQ(sortedPositions(rows, DetailColumn::PictureSize, false), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(sortedPositions(rows, DetailColumn::PictureSize, true), (std::vector<int>{2, 0, 1}));
}

TEST(DetailSort, SizesBeyondTwoGigabytesCompareWhole)
{
    // Sizes of 2 GiB and more do not fit a 32-bit int, so a narrowed comparison would misorder
    // them.
    const qint64 gigabyte = qint64(1) << 30;
    const std::vector<DetailRow> rows = rowsWith(DetailColumn::FileSize, {3 * gigabyte, 1024, 5 * gigabyte / 2, 2 * gigabyte});

    // Ascending: 1024 (position 1), 2 GiB (3), 2.5 GiB (2), 3 GiB (0).
    EXPECT_EQ(sortedPositions(rows, DetailColumn::FileSize, false), (std::vector<int>{1, 3, 2, 0}));
}

TEST(DetailSort, TextsIgnoreCaseAndEqualRowsKeepTheirOrder)
{
    std::vector<DetailRow> rows;
    for (const char* name : {"b.jpg", "C.jpg", "a.jpg", "B.JPG"})
        rows.push_back(namedDetailRow(QStringLiteral("/f/") + QLatin1String(name)));

    // "b.jpg" and "B.JPG" are equal once case is ignored, so positions 0 and 3 keep their input
    // order, giving a, b, B, C.
    EXPECT_EQ(sortedPositions(rows, DetailColumn::Name, false), (std::vector<int>{2, 0, 3, 1}));
    // Descending gives C, b, B, a: the equal rows 0 and 3 still keep their input order rather than
    // being reversed.
    EXPECT_EQ(sortedPositions(rows, DetailColumn::Name, true), (std::vector<int>{1, 0, 3, 2}));
}

TEST(DetailWorkerEntries, CarryTextsAndNumbersToTheView)
{
    const DetailRow read = detailRow(withFile([](PictureFacts& f) {
        // 5 GiB and a negative shutter code check that entries carry numbers beyond 32 bits and of
        // either sign.
        f.fileSize = 5LL << 30;
        f.summary->shutterCode = -50;
    }));
    // The folder text ends in '/', as the folder case shows, so joining it with the name rebuilds
    // the full path.
    DetailRow shown = namedDetailRow(read.text(DetailColumn::Folder) + read.text(DetailColumn::Name));
    for (const auto& [code, text] : workerEntries(read))
        takeWorkerEntry(shown, code, text);

    EXPECT_EQ(shown.texts, read.texts);
    EXPECT_EQ(shown.numbers, read.numbers);
}

TEST(DetailColumnLayout, ASizesTextOfTwoWidthsSetsColumnsOneAndTwoOnly)
{
    DetailColumnLayout layout = DetailColumnLayout::defaults();
    // The first width in the text lands in widths[1]; widths[0] and every column after the last
    // value keep their defaults, and the trailing comma adds no column.
    layout.takeSizesText(QStringLiteral("60,200,"));

    DetailColumnLayout expected = DetailColumnLayout::defaults();
    expected.widths[1] = 60;
    expected.widths[2] = 200;
    EXPECT_EQ(layout, expected);
}

TEST(DetailColumnLayout, AnOrderThatLosesAColumnIsIgnored)
{
    DetailColumnLayout layout = DetailColumnLayout::defaults();
    // Column 1 appears twice and column 2 not at all, so the whole text is rejected and the layout
    // keeps its defaults.
    layout.takeOrderText(QStringLiteral("0,1,1,3,"));
    EXPECT_EQ(layout, DetailColumnLayout::defaults());

    // A shorter order is accepted when it repeats nothing; the missing columns follow in ascending
    // order, up to 13, so there are 14 in all.
    layout.takeOrderText(QStringLiteral("0,2,1,"));
    EXPECT_EQ(layout.orderText(), QStringLiteral("0,2,1,3,4,5,6,7,8,9,10,11,12,13,"));
}

TEST(DetailColumnLayout, SurvivesTheSettingsAndLeavesNothingForTheDefaults)
{
    SettingsStore settings{ProgramFolders{}};
    DetailColumnLayout::defaults().store(settings);
    // Storing the default layout writes empty texts, so a later read falls back to the defaults.
    EXPECT_EQ(settings.getText(QStringLiteral("ColumnOrder")), QString());
    EXPECT_EQ(settings.getText(QStringLiteral("ColumnSizes")), QString());

    DetailColumnLayout changed = DetailColumnLayout::defaults();
    // Moves column 13 into position 3 and narrows it, so both stored texts differ from the
    // defaults.
    std::swap(changed.order[3], changed.order[13]);
    changed.widths[13] = 33;
    changed.store(settings);

    // Thirteen values: the sizes text holds columns 1 to 13, and 33 is the last one, for column
    // 13.
    EXPECT_EQ(settings.getText(QStringLiteral("ColumnSizes")),
              QStringLiteral("120,100,50,120,80,80,80,50,120,120,120,120,33,"));
    EXPECT_EQ(DetailColumnLayout::read(settings), changed);
}

} // namespace
} // namespace glimmora
