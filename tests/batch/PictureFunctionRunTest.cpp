/*
 * Checks runPictureFunction, which makes a plugin picture function from a factory, gives it the
 * selected paths through begin, hands it pictures as its request asks, collects its results and
 * destroys it. ScriptedFunction records what it is told into the FunctionScript reached through
 * the global functionScript. The fixture sets that pointer before each test and clears it
 * afterwards. The request decides what is handed: nothing with the default request, sizes only
 * with mode 1, and with mode 2 pixels fitted into a box set by the other two request fields.
 */
#include "batch/PictureFunctionRun.h"
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimmora {
namespace {

// What the scripted function was told, and how it answers. A factory is a plain function, so
// the one function of a test is reached through this.
struct FunctionScript {
    // Copied over the runner's request in begin.
    plugin::FunctionRequest request;
    int stopAfter = 1000;  // process() answers false from this picture on
    // Path and kind pairs that results() reports.
    std::vector<std::pair<std::u16string, int>> results;

    QStringList begunWith;
    void* mainWindow = nullptr;
    // One record for each process call.
    struct Handed {
        QString path;
        int width, height, fullWidth, fullHeight;
        bool hasPixels;
        std::size_t pixelBytes;
    };
    std::vector<Handed> handed;
    bool destroyed = false;
};

// The factory takes no arguments, so the function reaches its script through this pointer, which
// must be set before a run.
FunctionScript* functionScript = nullptr;

class ScriptedFunction final : public plugin::PictureFunction {
public:
    // The destructor is private, so destroy is the only way to end the object.
    void destroy() override
    {
        functionScript->destroyed = true;
        delete this;
    }
    const char16_t* title() override { return u"Scripted"; }
    const char16_t* description() override { return u""; }
    void begin(plugin::FunctionRequest& request, void* mainWindow, const char16_t* const* paths, int count) override
    {
        for (int index = 0; index < count; ++index)
            functionScript->begunWith.append(QString::fromStdU16String(paths[index]));
        functionScript->mainWindow = mainWindow;
        request = functionScript->request;
    }
    bool process(const plugin::FunctionPicture& picture) override
    {
        functionScript->handed.push_back({QString::fromStdU16String(picture.path), picture.width, picture.height,
                                  picture.fullWidth, picture.fullHeight, picture.pixels != nullptr, picture.pixelBytes});
        // With stopAfter n, the n-th picture gets false; with 1, the very first call does.
        return int(functionScript->handed.size()) < functionScript->stopAfter;
    }
    const plugin::FunctionResult* results(int& count) override
    {
        // The array points into reported_ and into the script's strings, so it stays valid only
        // while both live.
        reported_.clear();
        for (const auto& [path, kind] : functionScript->results)
            reported_.push_back({path.c_str(), kind});
        count = int(reported_.size());
        return reported_.data();
    }

private:
    ~ScriptedFunction() = default;
    std::vector<plugin::FunctionResult> reported_;
};

plugin::PictureFunction* createScriptedFunction() { return new ScriptedFunction; }

class PictureFunctionRunTest : public ::testing::Test {
protected:
    PictureFunctionRunTest()
    {
        registerBuiltInFormats(formats, settings, false);
        // Set before any run, so the scripted function finds it.
        functionScript = &told;
        wide = folder.write(QStringLiteral("wide.jpg"), test::plainJpeg(64, 32));
        tall = folder.write(QStringLiteral("tall.jpg"), test::plainJpeg(16, 48));
        broken = folder.write(QStringLiteral("broken.jpg"), QByteArray("not a picture"));
    }
    ~PictureFunctionRunTest() override { functionScript = nullptr; }

    PictureFunctionResults run(const QStringList& pictures)
    {
        // The address of window stands in as the main window and is only compared.
        return runPictureFunction(&createScriptedFunction, pictures, &window, formats);
    }

    FunctionScript told;
    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    int window = 0;
    QString wide, tall, broken;
};

TEST_F(PictureFunctionRunTest, AFunctionThatAsksForNoPicturesIsOnlyToldThePaths)
{
    run({wide, tall});
    EXPECT_EQ(told.begunWith, QStringList({wide, tall}));
    EXPECT_EQ(told.mainWindow, &window);
    EXPECT_TRUE(told.handed.empty());
    // The runner destroys the function after the run.
    EXPECT_TRUE(told.destroyed);
}

TEST_F(PictureFunctionRunTest, SizesOnlyHandsEveryPictureWithItsSizeAndNoPixels)
{
    told.request.mode = 1;
    run({wide, broken, tall});
    ASSERT_EQ(told.handed.size(), 3u);
    EXPECT_EQ(told.handed[0].path, wide);
    EXPECT_EQ(told.handed[0].width, 64);
    EXPECT_EQ(told.handed[0].fullHeight, 32);
    // A header that cannot be read gives no size.
    EXPECT_EQ(told.handed[1].width, 0);
    EXPECT_EQ(told.handed[2].height, 48);
    for (const auto& picture : told.handed)
        EXPECT_FALSE(picture.hasPixels);
}

TEST_F(PictureFunctionRunTest, PixelsComeFittedIntoTheBoxAndUnreadablePicturesAreLeftOut)
{
    // A 64 by 32 picture fitted into 32 by 32 becomes 32 by 16, at three bytes a pixel, so 32 * 16
    // * 3 = 1536 bytes.
    told.request = {2, 32, 32};
    run({wide, broken, tall});
    ASSERT_EQ(told.handed.size(), 2u);
    EXPECT_EQ(told.handed[0].path, wide);
    EXPECT_EQ(told.handed[0].width, 32);
    EXPECT_EQ(told.handed[0].height, 16);
    EXPECT_EQ(told.handed[0].fullWidth, 64);
    EXPECT_TRUE(told.handed[0].hasPixels);
    EXPECT_EQ(told.handed[0].pixelBytes, std::size_t(32 * 16 * 3));
    EXPECT_EQ(told.handed[1].path, tall);
    EXPECT_LE(told.handed[1].height, 32);
}

TEST_F(PictureFunctionRunTest, TheFunctionStopsWhenItWantsNoMoreAndItsResultsAreSorted)
{
    told.request.mode = 1;
    told.stopAfter = 1;
    // Changed and rewritten both count as changed, deleted as deleted, and the unknown kind 7 is
    // dropped.
    told.results = {{wide.toStdU16String(), plugin::PictureChanged},
                    {tall.toStdU16String(), plugin::PictureRewritten},
                    {broken.toStdU16String(), plugin::PictureDeleted},
                    {u"/elsewhere.jpg", 7}};
    const PictureFunctionResults results = run({wide, tall});
    // Process answered false for the first picture, so the second was never handed.
    EXPECT_EQ(told.handed.size(), 1u);
    EXPECT_EQ(results.changed, QStringList({wide, tall}));
    EXPECT_EQ(results.deleted, QStringList{broken});
}

TEST(PictureFunctionRun, AFactoryThatMakesNothingRunsNothing)
{
    FormatRegistry formats;
    // A factory that returns null gives empty results.
    const PictureFunctionResults results =
        runPictureFunction([]() -> plugin::PictureFunction* { return nullptr; }, {QStringLiteral("/a.jpg")}, nullptr,
                           formats);
    EXPECT_TRUE(results.changed.isEmpty());
    EXPECT_TRUE(results.deleted.isEmpty());
}

} // namespace
} // namespace glimmora
