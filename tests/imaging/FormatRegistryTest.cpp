/*
 * Checks the picture format registry that registerBuiltInFormats fills. The tests cover which
 * format createFor picks for a path, matched by extension regardless of case, and what
 * isReadablePicture and sameFormat answer for the same path. They also cover the multimedia
 * switch, the bar-separated save filter and its conversion into a file-dialog filter, and JPEG
 * quality properties and their round trip through the SettingsStore. Last, they cover made-up
 * formats added through registerFormat and dropped again by removeExternal. Each test builds fresh
 * registries with registryWith, and the fixture's settings are the only state they share.
 */
#include "imaging/formats/BuiltInFormats.h"
#include "imaging/formats/JpegFormat.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

class FormatRegistryTest : public ::testing::Test {
protected:
    // Builds a new registry on every call from the fixture's settings, so a test can compare two
    // registries or write settings before building one; passing true adds the Video and MP3
    // formats, which are absent with false.
    FormatRegistry registryWith(bool multimedia)
    {
        FormatRegistry registry;
        registerBuiltInFormats(registry, settings, multimedia);
        return registry;
    }

    SettingsStore settings{ProgramFolders{}};
};

TEST_F(FormatRegistryTest, ExtensionsLeadToTheirFormats)
{
    const FormatRegistry registry = registryWith(true);
    // Each row names the format and capabilities createFor should give for the path, plus one
    // argument sameFormat must accept and one it must reject; x.JPE and x.Jpeg show that extension
    // case is ignored, and xjpg shows a path with no dot before the extension finds no format.
    const struct {
        const char* path;
        const char* name;         // "" when no format is registered for it
        quint32 capabilities;
        bool readable;
        const char* sameAs;       // an extension (or path) sameFormat holds for
        const char* notSameAs;    // one it does not
    } cases[] = {
        {"/p/x.jpg", "Jpeg", 0xFFFF, true, ".jpg", ".thm"},
        {"/p/x.JPE", "Jpeg", 0xFFFF, true, ".jpeg", ".bmp"},
        {"/p/x.Jpeg", "Jpeg", 0xFFFF, true, ".jpg", ".mp3"},
        {"/p/x.thm", "Jpeg", 0xFFFD, true, ".THM", ".jpg"},
        {"/p/x.bmp", "BMP", 0x0002, false, ".bmp", ".jpg"},
        {"/p/x.MPEG", "Video", 0x0001, true, ".avi", ".mp3"},
        {"/p/x.wmv", "Video", 0x0001, true, ".avi", ".jpg"},
        {"/p/x.mp3", "MP3", 0x0001, true, ".mp3", ".avi"},
        {"/p/x.png", "", 0, false, "/P/X.PNG", ".png"},
        {"/p/xjpg", "", 0, false, "/p/XJPG", ".jpg"},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromLatin1(c.path);
        const std::unique_ptr<PictureFormat> format = registry.createFor(path);
        // A missing format compares as an empty name and capabilities 0, which is what the rows
        // with an empty name expect.
        EXPECT_EQ(format ? format->name() : QString(), QString::fromLatin1(c.name)) << c.path;
        EXPECT_EQ(format ? format->capabilities() : 0u, c.capabilities) << c.path;
        EXPECT_EQ(registry.isReadablePicture(path), c.readable) << c.path;
        EXPECT_TRUE(registry.sameFormat(path, QString::fromLatin1(c.sameAs))) << c.path;
        // For a path no format owns, sameFormat still holds for the same path in another case but
        // not for a bare extension, so unregistered paths are compared whole.
        EXPECT_FALSE(registry.sameFormat(path, QString::fromLatin1(c.notSameAs))) << c.path;
    }
}

TEST_F(FormatRegistryTest, MultimediaOnlyWhenShown)
{
    const FormatRegistry registry = registryWith(false);
    EXPECT_FALSE(registry.isReadablePicture(QStringLiteral("clip.avi")));
    EXPECT_EQ(registry.createFor(QStringLiteral("song.mp3")), nullptr);
    // Without multimedia only the JPEG extensions are readable, in this order; .bmp is absent
    // although BMP is registered, which matches the first test, where a .bmp path is not readable.
    EXPECT_EQ(registry.readableExtensions(),
              (QStringList{QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"), QStringLiteral(".thm")}));
}

TEST_F(FormatRegistryTest, TextsForSaving)
{
    // Both registries give the same filter: only Jpeg and BMP appear, while the .thm variant,
    // Video and MP3 are left out.
    const QString builtInFilter = QStringLiteral("Jpeg (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|BMP (*.bmp)|*.bmp|");
    EXPECT_EQ(registryWith(true).saveFilter(), builtInFilter);
    EXPECT_EQ(registryWith(false).saveFilter(), builtInFilter);
    // The last format of all joins with "or": with multimedia that is MP3, which is not writable.
    EXPECT_EQ(registryWith(true).writableFormatNames(), QStringLiteral("Jpeg, BMP"));
    EXPECT_EQ(registryWith(false).writableFormatNames(), QStringLiteral("Jpeg or BMP"));

    // fileDialogFilter turns bar-separated description and pattern pairs into Qt's ';;' form.
    // Semicolons inside a description's brackets become spaces, a trailing space before a bar is
    // dropped, and a description without brackets gets its pattern appended. An empty entry or
    // double bar ends the list, and an empty input stays empty.
    const struct {
        QString barFilter;
        QString dialogFilter;
    } filters[] = {
        {builtInFilter + QLatin1Char('|'), QStringLiteral("Jpeg (*.jpg *.jpeg *.jpe);;BMP (*.bmp)")},
        {formatMessage(text(32973), {QStringLiteral(".csv"), QStringLiteral(".csv")}),
         QStringLiteral("Picture lists (*.csv);;All Files (*.*)")},
        {QStringLiteral("Image editor (*.exe) |*.exe|All Files (*.*)|*.*||"),
         QStringLiteral("Image editor (*.exe);;All Files (*.*)")},
        {QStringLiteral("Plain|*.txt|"), QStringLiteral("Plain (*.txt)")},
        {QString(), QString()},
    };
    for (const auto& filter : filters)
        EXPECT_EQ(fileDialogFilter(filter.barFilter), filter.dialogFilter) << filter.barFilter.toStdString();
}

TEST_F(FormatRegistryTest, JpegQualitiesComeFromTheProperties)
{
    const struct {
        const char* properties;
        int luminance;
        int chrominance;
    } cases[] = {{"", 90, 90}, {"75,60", 75, 60}, {"120,-5", 100, 0}, {"80", 80, 0}};
    for (const auto& c : cases) {
        const JpegQualities qualities = JpegQualities::fromProperties(QString::fromLatin1(c.properties));
        EXPECT_EQ(qualities.luminance, c.luminance) << c.properties;
        EXPECT_EQ(qualities.chrominance, c.chrominance) << c.properties;
    }
    // toProperties writes the two values in the same comma form that fromProperties reads.
    EXPECT_EQ((JpegQualities{75, 60}.toProperties()), QStringLiteral("75,60"));
}

TEST_F(FormatRegistryTest, PropertiesTravelThroughTheSettings)
{
    // Written before registryWith so that the registered JPEG format picks the value up; once the
    // registry exists it is too late.
    settings.setText(QStringLiteral("Jpeg_property"), QStringLiteral("80,70"));
    const FormatRegistry registry = registryWith(false);
    EXPECT_EQ(registry.createFor(QStringLiteral("a.jpg"))->properties(), QStringLiteral("80,70"));
    // The preview variant has no properties of its own.
    EXPECT_EQ(registry.createFor(QStringLiteral("a.thm"))->properties(), QString());

    // The format is a temporary, yet its new value reaches storeProperties, so the value set
    // through one created format is the one the registry stores.
    registry.createFor(QStringLiteral("b.jpeg"))->setProperties(QStringLiteral("50,40"));
    registry.storeProperties(settings);
    EXPECT_EQ(settings.getText(QStringLiteral("Jpeg_property")), QStringLiteral("50,40"));
}

// A format made up by the test.
class MadeUpFormat final : public PictureFormat {
public:
    // The extensions string is kept as passed, semicolon-separated, and the capabilities are
    // returned unchanged, so each registration case controls exactly what the registry sees.
    MadeUpFormat(QString extensions, quint32 capabilities) : extensions_(std::move(extensions)), capabilities_(capabilities) {}
    QString extensions() const override { return extensions_; }
    QString name() const override { return QStringLiteral("MadeUp"); }
    QString description() const override { return QStringLiteral("Made-up format"); }
    quint32 capabilities() const override { return capabilities_; }

private:
    QString extensions_;
    quint32 capabilities_;
};

TEST_F(FormatRegistryTest, FirstRegistrationOfAnExtensionWins)
{
    FormatRegistry registry = registryWith(false);
    // Returns a factory that makes a new MadeUpFormat on every call, capturing the C string and
    // the capabilities by value.
    const auto madeUp = [](const char* extensions, quint32 capabilities) -> FormatFactory {
        return [=] { return std::make_unique<MadeUpFormat>(QString::fromLatin1(extensions), capabilities); };
    };
    EXPECT_FALSE(registry.registerFormat(madeUp(".mu1", 0x4000), true, settings)); // neither reads nor writes
    // Registration fails for capabilities 0x4000 and for a format whose extensions are all taken
    // (case ignored). It succeeds once at least one extension, here .mu2 or .mu3, is still free,
    // and .jpg then stays with Jpeg.
    EXPECT_FALSE(registry.registerFormat(madeUp(".JPG;.jpeg", 0x3), true, settings));
    EXPECT_TRUE(registry.registerFormat(madeUp(".jpg;.mu2;.mu3", 0x3), true, settings));

    EXPECT_EQ(registry.createFor(QStringLiteral("a.jpg"))->name(), QStringLiteral("Jpeg"));
    EXPECT_EQ(registry.createFor(QStringLiteral("a.mu3"))->name(), QStringLiteral("MadeUp"));
    EXPECT_EQ(registry.createFor(QStringLiteral("a.mu1")), nullptr);
    // The descriptor's first extension skips .jpg, which Jpeg already owns, so it is .mu2; the
    // save filter still lists all three patterns.
    EXPECT_EQ(registry.descriptors().constLast().firstExtension, QStringLiteral(".mu2"));
    EXPECT_TRUE(registry.saveFilter().endsWith(QStringLiteral("MadeUp (*.jpg;*.mu2;*.mu3)|*.jpg;*.mu2;*.mu3|")));

    // After removeExternal the registry behaves like a fresh one without multimedia, for lookups
    // and for the save filter alike.
    registry.removeExternal();
    EXPECT_EQ(registry.createFor(QStringLiteral("a.mu2")), nullptr);
    EXPECT_EQ(registry.saveFilter(), registryWith(false).saveFilter());
}

} // namespace
} // namespace glimmora
