/*
 * Checks how the plug-in loader finds, vets and registers shared-library plug-ins into a format
 * registry that already holds the built-in formats. Test libraries are copied from a fixture
 * folder into a temporary folder, with permissions that let only the owner write, and loadAll is
 * pointed at that folder; it returns one problem for each refused file. The tests check that
 * refused plug-ins leave the registry's extension list as it was, that built-in extensions keep
 * their formats, and that unloadAll removes what loading added. Format objects made from a plug-in
 * are destroyed before unloading.
 */
#include "catalogue/PluginLoader.h"
#include "imaging/formats/BuiltInFormats.h"

#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

QStringList extensionsOf(const FormatRegistry& registry)
{
    QStringList extensions;
    for (const FormatEntry& entry : registry.entries())
        extensions.append(entry.extension + (entry.external ? QStringLiteral(" plug-in") : QString()));
    return extensions;
}

class PluginLoaderTest : public ::testing::Test {
protected:
    PluginLoaderTest() { registerBuiltInFormats(registry, settings, false); }

    // A folder holding copies of the named test plug-ins.
    QString folderWith(const QStringList& plugins)
    {
            for (const QString& plugin : plugins) {
                const QString copy = folder.file(plugin + QStringLiteral(".so"));
                EXPECT_TRUE(QFile::copy(QStringLiteral(GLIMMORA_FIXTURE_PLUGIN_DIR "/") + plugin + QStringLiteral(".so"), copy));
                // Only the owner may write: the loader refuses files that group or others can
                // change, as a later test shows.
                QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            }
            return folder.path();
    }

    TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry registry;
    PluginLoader loader;
};

TEST_F(PluginLoaderTest, TheShippedPlugInsLoadFromTheBuildFolder)
{
    // Each problem is reported as a failure without stopping, so all of them show at once.
    const QList<PluginProblem> problems = loader.loadAll(QStringLiteral(GLIMMORA_BIN_DIR), registry, settings);
    for (const PluginProblem& problem : problems)
        ADD_FAILURE() << problem.path.toStdString() << ": " << problem.message.toStdString();

    EXPECT_TRUE(registry.isReadablePicture(QStringLiteral("a.png")));
    // Extension matching ignores case, and .tiff and .tif map to the same format.
    EXPECT_TRUE(registry.isReadablePicture(QStringLiteral("a.GIF")));
    EXPECT_TRUE(registry.sameFormat(QStringLiteral("a.tiff"), QStringLiteral(".tif")));
    // Loading the plug-ins does not replace the built-in handler for .jpg.
    EXPECT_EQ(registry.createFor(QStringLiteral("a.jpg"))->name(), QStringLiteral("Jpeg"));
    ASSERT_EQ(loader.functionPlugins().size(), 1);
    EXPECT_EQ(loader.functionPlugins().first().title, QStringLiteral("Copy picture paths"));

    // A picture written by Qt reads back through the plug-in. (The format object must be gone
    // before its library is released.)
    {
        // The block scope destroys the format object from the plug-in before unloadAll releases
        // its library.
        QImage picture(40, 20, QImage::Format_RGB888);
        picture.fill(QColor(200, 100, 50));
        const QString path = folder.file(QStringLiteral("picture.png"));
        ASSERT_TRUE(picture.save(path));
        const std::unique_ptr<PictureFormat> png = registry.createFor(path);
        ASSERT_NE(png, nullptr);
        ASSERT_TRUE(png->readHeader(path));
        EXPECT_EQ(png->geometry().width, 40);
        // A 40 × 20 picture asked for within 20 × 20 keeps its proportions and comes back 20 × 10.
        const std::optional<RgbPixels> pixels = png->decodeFile(path, QSize(20, 20), {}, false);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width, 20);
        EXPECT_EQ(pixels->height, 10);
        EXPECT_EQ(pixels->bytes.left(3), QByteArray("\xc8\x64\x32"));
    }

    // Unloading removes the plug-in extensions and the function plug-ins.
    loader.unloadAll(registry, settings);
    EXPECT_FALSE(registry.isReadablePicture(QStringLiteral("a.png")));
    EXPECT_TRUE(loader.functionPlugins().isEmpty());
}

TEST_F(PluginLoaderTest, BrokenPlugInsAreRefusedAndChangeNothing)
{
    // Builds the expected text from the numbered message, with the file name as first argument and
    // any extra arguments after it.
    const auto refusal = [](int number, const QString& file, const QVariantList& more = {}) {
        return formatMessage(text(number), QVariantList{file} + more);
    };
    const struct {
        const char* plugin;
        QString message;
    } cases[] = {
        {"glm_version21", refusal(33402, QStringLiteral("glm_version21.so"), {QStringLiteral("2.2")})},
        {"glm_notemplates", refusal(33376, QStringLiteral("glm_notemplates.so"))},
        {"glm_notype", refusal(33377, QStringLiteral("glm_notype.so"), {0})},
        {"glm_lastbroken", refusal(33377, QStringLiteral("glm_lastbroken.so"), {0})},
    };
    const QStringList before = extensionsOf(registry);
    for (const auto& c : cases) {
        // Each broken plug-in sits alone in its own folder, so the single problem reported belongs
        // to it.
        TempFolder alone;
        const QString plugin = QString::fromLatin1(c.plugin);
        ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMORA_FIXTURE_PLUGIN_DIR "/") + plugin + QStringLiteral(".so"),
                                alone.file(plugin + QStringLiteral(".so"))));
        const QList<PluginProblem> problems = loader.loadAll(alone.path(), registry, settings);
        ASSERT_EQ(problems.size(), 1) << c.plugin;
        EXPECT_EQ(problems.first().message, c.message) << c.plugin;
        EXPECT_EQ(problems.first().path, alone.file(plugin + QStringLiteral(".so")));
        // A refused plug-in leaves no extension behind in the registry.
        EXPECT_EQ(extensionsOf(registry), before) << c.plugin;
    }
}

TEST_F(PluginLoaderTest, APlugInWithoutFormatsStaysAndAddsNothing)
{
    const QStringList before = extensionsOf(registry);
    // A plug-in with no formats raises no problem and changes nothing in the registry.
    EXPECT_TRUE(loader.loadAll(folderWith({QStringLiteral("glm_noformats")}), registry, settings).isEmpty());
    EXPECT_EQ(extensionsOf(registry), before);
}

TEST_F(PluginLoaderTest, APlugInCannotTakeOverAnExtension)
{
    EXPECT_TRUE(loader.loadAll(folderWith({QStringLiteral("glm_takesjpg"), QStringLiteral("glm_fake")}), registry, settings)
                    .isEmpty());
    EXPECT_EQ(registry.createFor(QStringLiteral("a.jpg"))->name(), QStringLiteral("Jpeg"));
    // Past the first four entries come .bmp and then only the two .fake plug-in extensions; no
    // further .jpg entry appears.
    EXPECT_EQ(extensionsOf(registry).mid(4),
              (QStringList{QStringLiteral(".bmp"), QStringLiteral(".fake plug-in"), QStringLiteral(".fake2 plug-in")}));
}

TEST_F(PluginLoaderTest, PlugInsOthersMayChangeAreNotLoaded)
{
    const QString path = folderWith({QStringLiteral("glm_fake")}) + QStringLiteral("glm_fake.so");
    // Group write permission alone is enough for the file to be refused with this reason and for
    // its format not to register.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteGroup);
    const QList<PluginProblem> problems = loader.loadAll(folder.path(), registry, settings);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().reason, QStringLiteral("the file may be changed by other users"));
    EXPECT_FALSE(registry.isReadablePicture(QStringLiteral("a.fake")));

    QFile::setPermissions(path, QFile::permissions(path) & ~QFile::WriteGroup);
    // Once the group write bit is cleared, the same file loads and .fake becomes readable.
    EXPECT_TRUE(loader.loadAll(folder.path(), registry, settings).isEmpty());
    EXPECT_TRUE(registry.isReadablePicture(QStringLiteral("a.fake")));
}

TEST_F(PluginLoaderTest, OnlyPlugInNamesAreTried)
{
    folder.write(QStringLiteral("glm_notes.txt"), "not a library");
    folder.write(QStringLiteral("other.so"), "not a library");
    folder.makeFolder(QStringLiteral("glm_folder.so"));
    // A .txt file with the prefix, a .so without it and a folder named like a plug-in are all
    // passed over without a problem.
    EXPECT_TRUE(loader.loadAll(folder.path(), registry, settings).isEmpty());

    folder.write(QStringLiteral("glm_garbage.so"), "not a library");
    // A file named like a plug-in that is not a library is tried and gives exactly one problem
    // with a reason.
    const QList<PluginProblem> problems = loader.loadAll(folder.path(), registry, settings);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_FALSE(problems.first().reason.isEmpty());
}

} // namespace
} // namespace glimmora
