/*
 * Runs a plug-in picture function made by a factory and released through its own destroy(). begin
 * receives the paths of all pictures and writes a mode into the request. That mode decides whether
 * each picture is then handed over with header sizes or decoded pixels, until the function
 * declines more. Finally the function's reported results are sorted into changed and deleted
 * paths.
 */
#include "PictureFunctionRun.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureFormat.h"
#include "imaging/output/OutputPicture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace glimmora {
namespace {

// Modes the function sets during begin. Mode 1 hands header sizes only, while modes 2 and 3 are
// handled alike: pixels are decoded into the requested box.
constexpr int handsSizesOnly = 1;
constexpr int handsPixels = 2;
constexpr int handsPixelsToo = 3;

struct FunctionRelease {
    void operator()(plugin::PictureFunction* function) const { function->destroy(); }
};
using FunctionObject = std::unique_ptr<plugin::PictureFunction, FunctionRelease>;

// The picture's size from its file header; zero when the header cannot be read.
plugin::FunctionPicture sizesOf(const QString& path, const FormatRegistry& formats)
{
    plugin::FunctionPicture picture{};
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    if (format && format->readHeader(path)) {
        const PictureGeometry& geometry = format->geometry();
        picture.width = picture.fullWidth = geometry.width;
        picture.height = picture.fullHeight = geometry.height;
    }
    return picture;
}

// Hands every picture to the function until it wants no more. The texts and pixels handed over
// live until process() returns.
void handPictures(plugin::PictureFunction& function, const plugin::FunctionRequest& request,
                  const QStringList& pictures, const FormatRegistry& formats)
{
    for (const QString& path : pictures) {
        // pathText and decoded live for the whole iteration, so the pointers in picture stay valid
        // while process runs.
        const std::u16string pathText = path.toStdU16String();
        plugin::FunctionPicture picture{};
        OutputPicture decoded(InterpolatorKind::Bicubic);
        if (request.mode == handsSizesOnly) {
            picture = sizesOf(path, formats);
        } else {
            // Negative requested sizes are clamped to zero.
            decoded.setBox(QSize(std::max(request.width, 0), std::max(request.height, 0)));
            // A picture that fails to decode, or decodes to no bytes, is skipped without the
            // function being told.
            if (!decoded.load(path, formats) || decoded.pixels().bytes.isEmpty())
                continue;
            const PixelImage& pixels = decoded.pixels();
            picture.width = pixels.width;
            picture.height = pixels.height;
            picture.fullWidth = decoded.fullSize().width();
            picture.fullHeight = decoded.fullSize().height();
            picture.pixels = reinterpret_cast<const std::uint8_t*>(pixels.bytes.constData());
            picture.pixelBytes = std::size_t(pixels.bytes.size());
        }
        picture.path = pathText.c_str();
        // A false return ends the run, and the remaining pictures are not handed over.
        if (!function.process(picture))
            return;
    }
}

PictureFunctionResults resultsOf(plugin::PictureFunction& function)
{
    PictureFunctionResults results;
    int count = 0;
    const plugin::FunctionResult* reported = function.results(count);
    // A null results array gives no entries. Entries without a path are ignored, and Changed and
    // Rewritten both count as changed.
    for (int index = 0; reported && index < count; ++index) {
        if (!reported[index].path)
            continue;
        const QString path = QString::fromStdU16String(reported[index].path);
        switch (reported[index].kind) {
        case plugin::PictureChanged:
        case plugin::PictureRewritten:
            results.changed.append(path);
            break;
        case plugin::PictureDeleted:
            results.deleted.append(path);
            break;
        default:
            break;
        }
    }
    return results;
}

} // namespace

PictureFunctionResults runPictureFunction(plugin::FunctionFactory factory, const QStringList& pictures,
                                          void* mainWindow, const FormatRegistry& formats)
{
    // A null factory, or a factory that returns null, gives empty results.
    const FunctionObject function(factory ? factory() : nullptr);
    if (!function)
        return {};
    std::vector<std::u16string> pathTexts;
    std::vector<const char16_t*> paths;
    // Reserving stops emplace_back from reallocating. Reallocation could move short strings and
    // leave the c_str pointers already stored in paths dangling.
    pathTexts.reserve(size_t(pictures.size()));
    for (const QString& path : pictures)
        paths.push_back(pathTexts.emplace_back(path.toStdU16String()).c_str());
    // The path array ends with a null entry in addition to the count passed to begin.
    paths.push_back(nullptr);

    plugin::FunctionRequest request;
    function->begin(request, mainWindow, paths.data(), int(pictures.size()));
    // Any other mode asks for no pictures.
    if (request.mode == handsSizesOnly || request.mode == handsPixels || request.mode == handsPixelsToo)
        handPictures(*function, request, pictures, formats);
    return resultsOf(*function);
}

} // namespace glimmora
