/*
 * Checks selectionStatistics and formatTallyText against a FormatRegistry filled in SetUp with
 * formats whose extensions, names and capabilities are fixed by constructor arguments, over real
 * files written to a temporary folder. Tallies are expected for readable, named formats only, and
 * sizes in kilobytes derived from the byte counts.
 */
#include "catalogue/SelectionStatistics.h"

#include "core/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

// A PictureFormat that returns what it was built with; description is always empty.
class StandInFormat : public PictureFormat {
public:
    StandInFormat(QString extensions, QString name, quint32 capabilities)
        : extensions_(std::move(extensions)), name_(std::move(name)), capabilities_(capabilities)
    {
    }

    QString extensions() const override { return extensions_; }
    QString name() const override { return name_; }
    QString description() const override { return {}; }
    quint32 capabilities() const override { return capabilities_; }

private:
    QString extensions_;
    QString name_;
    quint32 capabilities_;
};

class SelectionStatisticsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Five formats: .thm shares the Jpeg name, BMP can only write, .raw has an empty name and
        // Video can read.
        add(".jpg;.jpeg;.jpe", "Jpeg", FormatCapability::CanRead | FormatCapability::CanWrite);
        add(".thm", "Jpeg", FormatCapability::CanRead);
        add(".bmp", "BMP", FormatCapability::CanWrite);
        add(".raw", "", FormatCapability::CanRead);
        add(".avi", "Video", FormatCapability::CanRead);
    }

    void add(const char* extensions, const char* name, quint32 capabilities)
    {
        const QString extensionList = QString::fromLatin1(extensions);
        const QString formatName = QString::fromLatin1(name);
        // The lambda copies the two strings and the capabilities, so the factory can still run
        // after add returns.
        registry.registerFormat(
            [=] { return std::make_unique<StandInFormat>(extensionList, formatName, capabilities); }, false,
            settings);
    }

    // Pictures of these names, 512 bytes each.
    QStringList pictures(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names)
            paths << folder.write(name, QByteArray(512, 'p'));
        return paths;
    }

    SettingsStore settings{ProgramFolders{}};
    FormatRegistry registry;
    TempFolder folder;
};

TEST_F(SelectionStatisticsTest, PreviewPicturesCountAsJpegAndSizesCountKilobytesBegun)
{
    const SelectionStatistics statistics = selectionStatistics(
        pictures({QStringLiteral("a.jpg"), QStringLiteral("b.JPEG"), QStringLiteral("c.jpe"), QStringLiteral("d.thm")}),
        registry);

    // Readable, named formats only, the preview format not among them.
    ASSERT_EQ(statistics.formats.size(), 2);
    EXPECT_EQ(statistics.formats[0].name, QStringLiteral("Jpeg"));
    // All four files count as Jpeg, d.thm included, and 4 × 512 = 2048 bytes.
    EXPECT_EQ(statistics.formats[0].pictures, 4);
    EXPECT_EQ(statistics.formats[0].bytes, 2048);
    EXPECT_EQ(statistics.formats[1].name, QStringLiteral("Video"));
    // Video gets a row though no picture is of it.
    EXPECT_EQ(statistics.formats[1].pictures, 0);

    EXPECT_EQ(statistics.pictures, 4);
    // The expected 3 fits 2048 / 1024 = 2 whole kilobytes plus one begun.
    EXPECT_EQ(statistics.kilobytes, 3);
    // 3 kilobytes over 4 pictures rounds down to 0.
    EXPECT_EQ(statistics.averageKilobytes(), 0);
}

TEST_F(SelectionStatisticsTest, RowTextsShowTheSizeOnlyWhenThereIsOne)
{
    const struct {
        FormatTally tally;
        const char* text;
    } cases[] = {
        {{QStringLiteral("Jpeg"), 4, 2048}, "4  (3 KB)"},
        {{QStringLiteral("Jpeg"), 2, 1023}, "2  (1 KB)"},
        {{QStringLiteral("Video"), 2, 2000 * 1024}, "2  (2.0 MB)"},
        {{QStringLiteral("Video"), 0, 0}, "0"},
    };
    // 1023 bytes expect 1 KB, 2000 × 1024 bytes expect 2.0 MB, and a tally with nothing counted
    // shows the count alone.
    for (const auto& c : cases)
        EXPECT_EQ(formatTallyText(c.tally, QLocale::c()), QString::fromLatin1(c.text)) << c.text;
}

TEST_F(SelectionStatisticsTest, NothingToAddUpIsZeroKilobytes)
{
    const SelectionStatistics statistics = selectionStatistics(
        {folder.write(QStringLiteral("empty.jpg")), folder.write(QStringLiteral("clip.avi"))}, registry);
    EXPECT_EQ(statistics.pictures, 2);
    EXPECT_EQ(statistics.kilobytes, 0);
}

} // namespace
} // namespace glimmora
