#include "JpegDecoder.h"

#include "imaging/colour/ColourTransform.h"
#include "imaging/pixels/PixelRows.h"
#include "jpeg/IccProfile.h"
#include "jpeg/JpegHeader.h"
#include "jpeg/LibjpegDecompressor.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace glimmora {

namespace {

constexpr qint64 eighths = 8;
constexpr qint64 largestEnlargedEighths = 16;

struct ScaleFraction {
    unsigned numerator = 1;
    unsigned denominator = 1;
};

// Eighths of the picture side that make it as large as the box side, one more when the box
// side is not a whole multiple of the picture side.
qint64 eighthsToFit(int boxSide, int pictureSide)
{
    return eighths * boxSide / pictureSide + (boxSide % pictureSide != 0 ? 1 : 0);
}

ScaleFraction boxScale(QSize picture, const JpegDecodeRequest& request, bool panorama)
{
    // A picture the pipeline turns upright afterwards must fit the box turned.
    const QSize fitted = request.options.orientation >= 5 ? picture.transposed() : picture;
    const QSize box = request.box;
    if (!request.enlarge && fitted.width() <= box.width() && fitted.height() <= box.height())
        return {};
    const qint64 across = eighthsToFit(box.width(), fitted.width());
    const qint64 down = eighthsToFit(box.height(), fitted.height());
    // A panorama fills the box with its short side instead of fitting into it.
    const qint64 wanted = panorama ? std::max(across, down) : std::min(across, down);
    const qint64 largest = request.enlarge ? largestEnlargedEighths : eighths;
    return {unsigned(std::clamp(wanted, qint64(1), largest)), unsigned(eighths)};
}

ScaleFraction chooseScale(QSize picture, const JpegDecodeRequest& request, bool panorama)
{
    if (request.box.width() >= 1 && request.box.height() >= 1)
        return boxScale(picture, request, panorama);
    const DecodeScale& scale = request.scale;
    if (scale.numerator >= 1 && scale.denominator >= 1 && scale.numerator != scale.denominator)
        return {unsigned(scale.numerator), unsigned(scale.denominator)};
    return {};
}

PictureGeometry headerGeometry(const jpeg_decompress_struct& decoder)
{
    PictureGeometry geometry;
    geometry.width = geometry.fullWidth = int(decoder.image_width);
    geometry.height = geometry.fullHeight = int(decoder.image_height);
    geometry.blockWidth = decoder.max_h_samp_factor * DCTSIZE;
    geometry.blockHeight = decoder.max_v_samp_factor * DCTSIZE;
    return geometry;
}

void setUpOutput(jpeg_decompress_struct& decoder, ScaleFraction scale, bool fast)
{
    decoder.scale_num = scale.numerator;
    decoder.scale_denom = scale.denominator;
    if (fast) {
        decoder.dct_method = JDCT_IFAST;
        decoder.do_fancy_upsampling = FALSE;
        decoder.do_block_smoothing = FALSE;
    }
}

enum class OutputKind { Rgb, Cmyk, Grey };

std::optional<OutputKind> outputKind(const jpeg_decompress_struct& decoder)
{
    switch (decoder.out_color_space) {
    case JCS_RGB:
        return OutputKind::Rgb;
    case JCS_CMYK:
        return OutputKind::Cmyk;
    case JCS_GRAYSCALE:
        return OutputKind::Grey;
    default:
        return std::nullopt;
    }
}

// The profile in the picture's APP2 segments, as a transform into sRGB. CMYK pictures need one
// to look right, RGB pictures only when colours are managed.
std::unique_ptr<ColourTransform> embeddedProfileTransform(const jpeg_decompress_struct& decoder, OutputKind kind,
                                                          bool colourManaged)
{
    if (kind == OutputKind::Grey || (kind == OutputKind::Rgb && !colourManaged))
        return nullptr;
    const std::optional<QByteArray> profile = readIccProfile(savedMarkers(decoder));
    if (!profile)
        return nullptr;
    return ColourTransform::toSrgb(*profile, kind == OutputKind::Rgb ? ColourTransform::Channels::Rgb
                                                                     : ColourTransform::Channels::Cmyk);
}

// How the rows libjpeg delivers become R, G, B rows. Only plain values and pointers: it is used
// inside the step libjpeg may leave by a long jump.
struct RowConversion {
    OutputKind kind;
    // Adobe's programs store CMYK inverted, 0 meaning full ink.
    bool invertedInk;
    const ColourTransform* transform;
    int width;
};

void invertInk(uchar* cmyk, int width)
{
    for (uchar* end = cmyk + qsizetype(width) * 4; cmyk != end; ++cmyk)
        *cmyk = uchar(255 - *cmyk);
}

void cmykToRgb(const uchar* cmyk, uchar* rgb, int width)
{
    for (int pixel = 0; pixel < width; ++pixel, cmyk += 4, rgb += 3) {
        const int black = cmyk[3];
        for (int channel = 0; channel < 3; ++channel)
            rgb[channel] = uchar(255 - std::min(255, black + (255 - black) * cmyk[channel] / 255));
    }
}

void greyToRgb(const uchar* grey, uchar* rgb, int width)
{
    for (int pixel = 0; pixel < width; ++pixel, ++grey, rgb += 3)
        rgb[0] = rgb[1] = rgb[2] = *grey;
}

// RGB rows are decoded straight into their target; the others into a row buffer of their own.
void convertRow(const RowConversion& conversion, uchar* decoded, uchar* target)
{
    switch (conversion.kind) {
    case OutputKind::Rgb:
        if (conversion.transform != nullptr)
            conversion.transform->convert(decoded, target, conversion.width);
        return;
    case OutputKind::Cmyk:
        if (conversion.invertedInk)
            invertInk(decoded, conversion.width);
        if (conversion.transform != nullptr)
            conversion.transform->convert(decoded, target, conversion.width);
        else
            cmykToRgb(decoded, target, conversion.width);
        return;
    case OutputKind::Grey:
        greyToRgb(decoded, target, conversion.width);
        return;
    }
}

// Decodes every row into the pixels, top row first; false when libjpeg gave up.
bool readRows(LibjpegDecompressor& decompressor, const RowConversion& conversion, uchar* pixels, uchar* rowBuffer)
{
    const qint64 stride = rowLength(conversion.width, RowLayout::Packed);
    return decompressor.run([&conversion, pixels, rowBuffer, stride](jpeg_decompress_struct& decoder) {
        jpeg_start_decompress(&decoder);
        while (decoder.output_scanline < decoder.output_height) {
            uchar* target = pixels + stride * decoder.output_scanline;
            JSAMPROW decoded = conversion.kind == OutputKind::Rgb ? target : rowBuffer;
            if (jpeg_read_scanlines(&decoder, &decoded, 1) != 1)
                break;
            convertRow(conversion, decoded, target);
        }
        jpeg_finish_decompress(&decoder);
    });
}

// One attempt at the stream that starts at data; nothing when libjpeg gives up on it or the
// picture is not one the program can hold.
std::optional<DecodedJpeg> decodeStream(const uchar* data, qsizetype length, const JpegDecodeRequest& request)
{
    LibjpegDecompressor decompressor(request.abort);
    if (!decompressor.isReady())
        return std::nullopt;
    const bool headerRead = decompressor.run([data, length](jpeg_decompress_struct& decoder) {
        jpeg_mem_src(&decoder, data, static_cast<unsigned long>(length));
        jpeg_save_markers(&decoder, JPEG_APP0 + 2, 0xFFFF);
        jpeg_read_header(&decoder, TRUE);
    });
    if (!headerRead)
        return std::nullopt;
    jpeg_decompress_struct& decoder = decompressor.decoder();
    PictureGeometry geometry = headerGeometry(decoder);
    const bool panorama = isPanoramaShape(geometry, request.options);
    setUpOutput(decoder, chooseScale(QSize(geometry.width, geometry.height), request, panorama),
                request.options.fastDecode);
    if (!decompressor.run([](jpeg_decompress_struct& decoder) { jpeg_calc_output_dimensions(&decoder); }))
        return std::nullopt;

    const std::optional<OutputKind> kind = outputKind(decoder);
    geometry.width = int(decoder.output_width);
    geometry.height = int(decoder.output_height);
    const std::optional<qint64> size = pixelBytes(geometry.width, geometry.height, RowLayout::Packed);
    if (!kind || !size)
        return std::nullopt;
    const std::unique_ptr<ColourTransform> transform =
        embeddedProfileTransform(decoder, *kind, request.options.colourManaged);
    RgbPixels pixels{geometry.width, geometry.height, QByteArray(*size, Qt::Uninitialized)};
    QByteArray rowBuffer(qsizetype(geometry.width) * decoder.output_components, Qt::Uninitialized);
    const RowConversion conversion{*kind, *kind == OutputKind::Cmyk && decoder.saw_Adobe_marker, transform.get(),
                                   geometry.width};
    if (!readRows(decompressor, conversion, reinterpret_cast<uchar*>(pixels.bytes.data()),
                  reinterpret_cast<uchar*>(rowBuffer.data())))
        return std::nullopt;
    return DecodedJpeg{std::move(pixels), geometry};
}

bool isAborted(const JpegDecodeRequest& request)
{
    return request.abort != nullptr && request.abort->load(std::memory_order_relaxed);
}

} // namespace

std::optional<DecodedJpeg> decodeJpegMemory(const QByteArray& bytes, const JpegDecodeRequest& request)
{
    const QByteArrayView startOfPicture("\xFF\xD8\xFF", 3);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype start = bytes.indexOf(startOfPicture); start >= 0 && !isAborted(request);
         start = bytes.indexOf(startOfPicture, start + 1)) {
        std::optional<DecodedJpeg> decoded = decodeStream(data + start, bytes.size() - start, request);
        if (decoded)
            return decoded;
    }
    return std::nullopt;
}

std::optional<DecodedJpeg> decodeJpegFile(const QString& path, const JpegDecodeRequest& request)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    bytes.append("\xFF\xD9", 2);
    return decodeJpegMemory(bytes, request);
}

} // namespace glimmora
