/*
 * Loads the copypaths plug-in and makes its function object through the exported factory. It
 * checks the plug-in type, the version and the texts. It checks that begin() writes the given
 * paths to the clipboard, each ending in a newline, and sets the request mode to 0. It checks that
 * later calls ask for no pictures, and that an empty call leaves the clipboard alone. SetUp puts
 * known text on the clipboard, so a change, or the lack of one, shows.
 */
#include "LoadedPlugin.h"
#include "support/QtPrinters.h"

#include "glimmora/PluginInterface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using plugin::PictureFunction;
using test::PluginObject;
using test::textOf;

class CopyPathsLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library_.isLoaded()) << library_.error().toStdString();
        const auto factoryOf = library_.entry<plugin::GetFunctionFactoryFunction>("GetPluginProc");
        ASSERT_NE(factoryOf, nullptr);
        ASSERT_NE(factoryOf(), nullptr);
        // factoryOf() gives a factory, and calling that gives the object; PluginObject then
        // releases it through destroy().
        function_.reset(factoryOf()());
        ASSERT_NE(function_, nullptr);
        // Known text, so the empty-call test can show it survived.
        QGuiApplication::clipboard()->setText(QStringLiteral("what the user copied"));
    }

    test::LoadedPlugin library_{QStringLiteral("copypaths")};
    PluginObject<PictureFunction> function_;
};

TEST_F(CopyPathsLibrary, IsAFunctionPluginOfTheCurrentVersion)
{
    const auto type = library_.entry<plugin::GetPluginTypeFunction>("GetPluginType");
    const auto version = library_.entry<plugin::GetPluginVersionFunction>("GetPluginVersion");
    ASSERT_TRUE(type && version);
    EXPECT_EQ(type(), plugin::FunctionPluginType);
    EXPECT_EQ(textOf(version()), QStringLiteral("1.1"));
    EXPECT_EQ(textOf(function_->title()), QStringLiteral("Copy picture paths"));
    EXPECT_EQ(textOf(function_->description()),
              QStringLiteral("Copies the paths of the pictures to the clipboard, one a line."));
}

TEST_F(CopyPathsLibrary, PutsThePathsOnTheClipboardOneALineAndAsksForNoPictures)
{
    const char16_t* const paths[] = {u"/home/anna/Pictures/IMG_0001.JPG", u"/home/anna/Bilder/Grüße aus Köln.png",
                                     u"/media/card/DCIM/100CANON/IMG_0002.JPG"};
    plugin::FunctionRequest request;
    // Mode starts at 2 so that reading 0 afterwards proves begin() wrote it.
    request.mode = 2;
    function_->begin(request, nullptr, paths, 3);
    EXPECT_EQ(request.mode, 0);
    // The last path ends in a newline too, and the non-ASCII characters must survive the UTF-16
    // hand-over.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("/home/anna/Pictures/IMG_0001.JPG\n/home/anna/Bilder/Grüße aus Köln.png\n"
                             "/media/card/DCIM/100CANON/IMG_0002.JPG\n"));

    const plugin::FunctionPicture picture{paths[0], 10, 10, 10, 10, nullptr, 0};
    // process() returns false and results() gives null and 0, so no picture is asked for; count
    // starts at -1 to show results() wrote it.
    EXPECT_FALSE(function_->process(picture));
    int count = -1;
    EXPECT_EQ(function_->results(count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(CopyPathsLibrary, WithoutPicturesTheClipboardKeepsItsText)
{
    plugin::FunctionRequest request;
    // Null paths with a count of 0 must not touch the clipboard.
    function_->begin(request, nullptr, nullptr, 0);
    EXPECT_EQ(request.mode, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("what the user copied"));
}

} // namespace
} // namespace glimmora
