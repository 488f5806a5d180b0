// Our reading of IPTC and XMP data against exiftool's (support/ExiftoolIptcXmpComparison.h), on
// pictures exiftool writes them into and on the camera samples.

#include "jpeg/ExifReader.h"
#include "support/ExiftoolComparison.h"
#include "support/ExiftoolIptcXmpComparison.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace glimmora;
using testing::IsEmpty;

namespace {

// An attribute-style packet, as most programs write XMP today; exiftool writes it as it stands.
const char* const attributePacket =
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
    "xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\" xmp:Rating=\"3\" xmp:Label=\"Red\" "
    "xmp:CreateDate=\"2024-01-02T10:20:30\" photoshop:City=\"K\xC3\xB6ln\">"
    "<dc:subject xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><rdf:Bag><rdf:li>sea</rdf:li>"
    "<rdf:li>boat</rdf:li></rdf:Bag></dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>";

// One case: the name is used for printing and for the test name. The arguments are passed to
// exiftool before the target file.
struct ExiftoolWriting {
    const char* name;
    QStringList arguments;
    // Something our reading must hold, so that an empty reading on both sides cannot pass.
    bool (*holds)(const ExifData& data);
};

// Makes gtest print a case by its name rather than by its bytes.
void PrintTo(const ExiftoolWriting& param, std::ostream* out) { *out << param.name; }

class ExiftoolIptcXmp : public testing::TestWithParam<ExiftoolWriting> {};

TEST_P(ExiftoolIptcXmp, EveryValueAsExiftoolReadsIt)
{
    if (test::exiftoolProgram().isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    // The plain picture and the packet sit in the same folder.
    test::TempFolder folder;
    const QString path = folder.write("tagged.jpg", test::plainJpeg());
    folder.write("packet.xmp", attributePacket);
    QProcess exiftool;
    // The working directory is the temporary folder, so the relative name in "-xmp<=packet.xmp"
    // finds the packet written above.
    exiftool.setWorkingDirectory(folder.path());
    exiftool.start(test::exiftoolProgram(),
                   GetParam().arguments + QStringList{QStringLiteral("-overwrite_original"), path});
    // Waits up to 60000 ms; a timeout or a non-zero exit code stops the test and shows exiftool's
    // error output.
    ASSERT_TRUE(exiftool.waitForFinished(60000));
    ASSERT_EQ(exiftool.exitCode(), 0) << exiftool.readAllStandardError().toStdString();

    // The case's own check comes first, because the comparison alone would also pass if both sides
    // read nothing.
    EXPECT_TRUE(GetParam().holds(readExifData(path)));
    EXPECT_THAT(test::iptcXmpDifferences(path), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ExiftoolIptcXmp,
    testing::Values(
        ExiftoolWriting{"KeywordsAndLatin1Caption",
                        {"-Keywords+=sea", "-Keywords+=boat", QString::fromUtf8("-Caption-Abstract=Caf\u00E9 cr\u00E8me"),
                         "-By-line=Ada Lovelace", QString::fromUtf8("-City=K\u00F6ln"), "-Country-PrimaryLocationName=Germany",
                         "-DateCreated=2024:01:02", "-Headline=Harbour", "-Urgency=5"},
                        [](const ExifData& data) {
                            // Both keywords must be read, and the caption's accented letters must
                            // decode to the same text that was passed to exiftool.
                            return data.iptcRecord.keywords.size() == 2
                                && data.iptcRecord.caption == QString::fromUtf8("Caf\u00E9 cr\u00E8me");
                        }},
        ExiftoolWriting{"DeclaredUtf8Caption",
                        {"-CodedCharacterSet=UTF8", QString::fromUtf8("-Caption-Abstract=\u00C9t\u00E9 \u00E0 K\u00F6ln \u20AC")},
                        [](const ExifData& data) { return data.iptcRecord.caption.endsWith(QChar(0x20AC)); }},
        ExiftoolWriting{"UndeclaredUtf8Caption",
                        {"-charset", "iptc=UTF8", QString::fromUtf8("-Caption-Abstract=\u00C9t\u00E9")},
                        [](const ExifData& data) { return data.iptcRecord.caption == QString::fromUtf8("\u00C9t\u00E9"); }},
        ExiftoolWriting{"ElementXmpWithABagOfKeywords",
                        {"-XMP-dc:Subject+=sea", "-XMP-dc:Subject+=boat", "-XMP-dc:Title=Harbour",
                         "-XMP-dc:Description=A boat", "-XMP-dc:Creator=Ada", "-XMP-xmp:Rating=4",
                         "-XMP-xmp:CreateDate=2024:01:02 10:20:30", QString::fromUtf8("-XMP-photoshop:City=K\u00F6ln")},
                        [](const ExifData& data) { return data.xmpItems.size() >= 8; }},
        ExiftoolWriting{"AttributeXmp", {"-xmp<=packet.xmp"},
                        [](const ExifData& data) { return data.xmpItems.size() == 7; }}),
    [](const testing::TestParamInfo<ExiftoolWriting>& info) { return info.param.name; });

TEST(ExiftoolIptcXmpSamples, EverySampleAsExiftoolReadsIt)
{
    const QDir samples(QStringLiteral(GLIMMORA_SAMPLES_DIR));
    if (!samples.exists() || test::exiftoolProgram().isEmpty())
        GTEST_SKIP() << "camera samples or exiftool missing";
    // Files are taken in name order, and each failure names its file.
    for (const QString& name : samples.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        EXPECT_THAT(test::iptcXmpDifferences(samples.filePath(name)), IsEmpty()) << name.toStdString();
}

} // namespace
