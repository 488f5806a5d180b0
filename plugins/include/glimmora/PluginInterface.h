// The Glimmora plug-in interface.
//
// A plug-in is a shared library named "glm_<name>.so" in the folder of the glimmora program. It
// is compiled against this header alone and exports these functions with C linkage:
//
//   int GetPluginType();                       1: picture formats, 2: a function on pictures
//   const char16_t* GetPluginVersion();        formatInterfaceVersion or functionInterfaceVersion
//   int GetPluginCnt();                        format plug-ins: how many formats the library has
//   glimmora::plugin::FormatFactory GetPluginProc(int index);    format plug-ins
//   glimmora::plugin::FunctionFactory GetPluginProc();           function plug-ins
//   void PluginSetInfoTemplates(const char16_t* const* texts, int count);   format plug-ins
//
// Glimmora loads only plug-ins owned by root or by the user running it that no group or other
// user may write. A plug-in cannot take over an extension Glimmora or an earlier plug-in has.
//
// Texts are zero-terminated UTF-16. A text a plug-in returns stays valid until the next call on
// the same object, or until the object is destroyed. Objects are created by their factory, used
// on one thread, and released with destroy(). Pixels cross the boundary in one layout: 24 bits
// per pixel, the bytes R, G, B, the top row first, rows of width × 3 bytes without padding.

#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
#define GLIMMORA_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define GLIMMORA_PLUGIN_EXPORT extern "C"
#endif

namespace glimmora::plugin {

inline constexpr const char16_t* formatInterfaceVersion = u"2.2";
inline constexpr const char16_t* functionInterfaceVersion = u"1.1";

enum PluginType : int { FormatPluginType = 1, FunctionPluginType = 2 };

// What a format can do: the bits of capabilities().
enum Capability : std::uint32_t {
    CanRead = 0x0001,
    CanWrite = 0x0002,
    CanMeetFileSize = 0x0004,        // the writer can search a quality that meets a file size
    CanAutoRotate = 0x0008,          // lossless rotation by the orientation flag
    CanRotateRight = 0x0010,
    CanRotateLeft = 0x0020,
    CanMirrorLeftRight = 0x0040,
    CanMirrorTopBottom = 0x0080,
    CanMirrorMainDiagonal = 0x0100,
    CanMirrorSubDiagonal = 0x0200,
    CanMakeGreyscale = 0x0400,
    OffersLargerZoom = 0x1000,       // the picture view offers zoom steps above 100 %
    HasPictureData = 0x2000,
    StoresComment = 0x4000,
    HasOrientationFlag = 0x8000,
};

// Receives decoded pixels: the plug-in asks for room for a picture of this size and fills it.
// Returns nothing when the picture is too large to hold.
class PixelTarget {
public:
    virtual std::uint8_t* allocate(int width, int height) = 0;

protected:
    ~PixelTarget() = default;
};

// Receives a block of bytes (embedded audio, a colour profile).
class ByteTarget {
public:
    virtual void assign(const std::uint8_t* bytes, std::size_t length) = 0;

protected:
    ~ByteTarget() = default;
};

// Pixels handed to a plug-in, in the layout above.
struct PixelSource {
    const std::uint8_t* pixels;
    int width;
    int height;
};

// What a decode or a header read learnt about the picture. The plug-in fills it; Glimmora reads it.
struct PictureGeometry {
    int width = 0;        // of the pixels decoded (or of the picture, after a header read)
    int height = 0;
    int fullWidth = 0;    // of the picture in the file
    int fullHeight = 0;
    int blockWidth = 1;   // the size of the blocks the format codes in
    int blockHeight = 1;
    int orientation = 1;  // the orientation flag, 1 to 8
};

// The options Glimmora sets before a decode.
struct DecodeOptions {
    bool fastDecode = false;
    bool panoramaMode = false;   // fill the box with a panorama instead of fitting it in
    bool colourManaged = false;  // apply an embedded colour profile
    int orientation = 1;         // the EXIF flag (1 to 8) the picture is turned by after the decode;
                                 // 5 to 8 swap its sides, so it must fit the box turned
};

// In panorama mode, a picture more than twice as wide as high (or high as wide) is a panorama.
inline bool isPanoramaShape(const PictureGeometry& geometry, const DecodeOptions& options)
{
    if (!options.panoramaMode || geometry.width <= 0 || geometry.height <= 0)
        return false;
    const int wide = geometry.width / geometry.height;
    const int tall = geometry.height / geometry.width;
    return (wide > tall ? wide : tall) > 1;
}

inline constexpr int summaryTextLength = 1024;

// The quick summary of a picture's camera data.
struct PictureSummary {
    int width = 0;
    int height = 0;
    int blockWidth = 0;
    int blockHeight = 0;
    float exposure = 0;        // seconds; 0 when unknown
    int shutterCode = 0;
    float aperture = 0;        // APEX aperture as an f-number; 0 when unknown
    float fNumber = 0;
    int orientation = 1;
    std::int64_t dateTaken = 0;  // seconds since 1970-01-01 UTC; 0 when unknown
    char16_t model[summaryTextLength] = {};
    char16_t userComment[summaryTextLength] = {};
    char16_t comment[summaryTextLength] = {};
    bool hasAudio = false;
    bool hasIptc = false;
    bool hasXmp = false;
    bool hasColourProfile = false;
    bool valid = false;
};

struct Area {
    int x;
    int y;
    int width;
    int height;
};

// A lossless transformation of a file in place.
struct TransformRequest {
    int kind;     // 1 rotate right ... 9 auto rotate
    int options;
};

// One picture format. The operations stand in this order for good: new ones are only appended.
class PictureFormat {
public:
    virtual void destroy() = 0;                                                                  // 0
    virtual const char16_t* extensions() = 0;   // with dots, separated by ";": u".tif;.tiff"      1
    virtual const char16_t* name() = 0;         // also names the setting of the properties         2
    virtual const char16_t* description() = 0;                                                   // 3
    virtual std::uint32_t capabilities() = 0;                                                    // 4
    virtual void setProperties(const char16_t* /*properties*/) {}                                // 5
    virtual const char16_t* properties() { return u""; }                                         // 6
    // parentWindow is the QWidget* of the window to open a dialog over.
    virtual bool propertyDialog(void* /*parentWindow*/) { return false; }                        // 7
    virtual bool isPanorama(const PictureGeometry& geometry, const DecodeOptions& options)       // 8
    {
        return isPanoramaShape(geometry, options);
    }
    virtual const char16_t* informationText(const char16_t* /*path*/, std::int64_t /*fileSize*/, // 9
                                            const char16_t* /*modified*/)
    {
        return u"";
    }
    // Returns the comment stored in the file.
    virtual const char16_t* readInformation(const char16_t* /*path*/) { return u""; }           // 10
    virtual const char16_t* textQuery(const char16_t* /*first*/, const char16_t* /*second*/)    // 11
    {
        return u"";
    }
    virtual bool readSummary(const char16_t* /*path*/, PictureSummary& /*summary*/) { return false; } // 12
    virtual bool readHeader(const char16_t* /*path*/, PictureGeometry& /*geometry*/) { return false; } // 13
    virtual bool embeddedAudio(const char16_t* /*path*/, ByteTarget& /*audio*/) { return false; }   // 14
    virtual bool colourProfile(const char16_t* /*path*/, ByteTarget& /*profile*/) { return false; } // 15
    virtual bool writeComment(const char16_t* /*path*/, const char16_t* /*comment*/) { return false; } // 16
    // Decodes into a box (0 × 0: no box) or at a scale; enlarge lets a small picture grow up to 2×.
    virtual bool decodeFile(const char16_t* /*path*/, int /*boxWidth*/, int /*boxHeight*/,      // 17
                            int /*scaleNumerator*/, int /*scaleDenominator*/, bool /*enlarge*/,
                            const DecodeOptions& /*options*/, PixelTarget& /*pixels*/,
                            PictureGeometry& /*geometry*/)
    {
        return false;
    }
    virtual bool embeddedThumbnail(const char16_t* /*path*/, bool /*checkAudio*/,               // 18
                                   PixelTarget& /*pixels*/, PictureGeometry& /*geometry*/)
    {
        return false;
    }
    virtual bool decodeMemory(const std::uint8_t* /*bytes*/, std::size_t /*length*/,            // 19
                              int /*boxWidth*/, int /*boxHeight*/, int /*scaleNumerator*/,
                              int /*scaleDenominator*/, bool /*enlarge*/, const DecodeOptions& /*options*/,
                              PixelTarget& /*pixels*/, PictureGeometry& /*geometry*/)
    {
        return false;
    }
    // Qualities 0 to 100, or -1 for the format's own default.
    virtual bool writeFile(const char16_t* /*path*/, const PixelSource& /*pixels*/,             // 20
                           int /*luminanceQuality*/, int /*chrominanceQuality*/, bool /*flag*/)
    {
        return false;
    }
    virtual bool rotateRight(const char16_t* /*path*/, int /*options*/) { return false; }          // 21
    virtual bool rotateLeft(const char16_t* /*path*/, int /*options*/) { return false; }           // 22
    virtual bool mirrorLeftRight(const char16_t* /*path*/, int /*options*/) { return false; }      // 23
    virtual bool mirrorTopBottom(const char16_t* /*path*/, int /*options*/) { return false; }      // 24
    virtual bool mirrorMainDiagonal(const char16_t* /*path*/, int /*options*/) { return false; }   // 25
    virtual bool mirrorSubDiagonal(const char16_t* /*path*/, int /*options*/) { return false; }    // 26
    virtual bool makeGreyscale(const char16_t* /*path*/, int /*options*/) { return false; }        // 27
    virtual bool removePictureData(const char16_t* /*path*/, int /*options*/) { return false; }    // 28
    // Returns the value stored, or -1 when it is out of range or already stored.
    virtual int writeOrientation(const char16_t* /*path*/, int /*value*/) { return -1; }          // 29
    virtual int readOrientation(const char16_t* /*path*/) { return -1; }                           // 30
    virtual bool losslessCopy(const char16_t* /*source*/, const char16_t* /*target*/,             // 31
                              const Area& /*area*/, int /*options*/)
    {
        return false;
    }
    virtual bool losslessTransform(const char16_t* /*path*/, const TransformRequest& /*request*/) // 32
    {
        return false;
    }

protected:
    ~PictureFormat() = default;
};

using FormatFactory = PictureFormat* (*)();

// What a function plug-in asks for before it sees the pictures.
struct FunctionRequest {
    int mode = 0;    // 0: no pictures are handed over; 1: sizes only; 2, 3: with pixels
    int width = 0;   // the box the pixels are fitted into, in modes 2 and 3
    int height = 0;
};

// One picture handed to process().
struct FunctionPicture {
    const char16_t* path;
    int width;
    int height;
    int fullWidth;
    int fullHeight;
    const std::uint8_t* pixels;  // modes 2 and 3 only, else null
    std::size_t pixelBytes;
};

enum ResultKind : int { PictureChanged = 1, PictureRewritten = 2, PictureDeleted = 3 };

struct FunctionResult {
    const char16_t* path;
    int kind;
};

// A function that works on a list of pictures.
class PictureFunction {
public:
    virtual void destroy() = 0;                                                                  // 0
    virtual const char16_t* title() = 0;                                                         // 1
    virtual const char16_t* description() = 0;                                                   // 2
    // mainWindow is the QWidget* of Glimmora's main window.
    virtual void begin(FunctionRequest& request, void* mainWindow, const char16_t* const* paths,  // 3
                       int count) = 0;
    // Returns whether to go on with the next picture.
    virtual bool process(const FunctionPicture& /*picture*/) { return false; }                   // 4
    // What became of the pictures; count receives the number of results.
    virtual const FunctionResult* results(int& count)                                            // 5
    {
        count = 0;
        return nullptr;
    }

protected:
    ~PictureFunction() = default;
};

using FunctionFactory = PictureFunction* (*)();

// The exported functions, as Glimmora looks them up.
using GetPluginTypeFunction = int (*)();
using GetPluginVersionFunction = const char16_t* (*)();
using GetPluginCountFunction = int (*)();
using GetFormatFactoryFunction = FormatFactory (*)(int index);
using GetFunctionFactoryFunction = FunctionFactory (*)();
using SetInfoTemplatesFunction = void (*)(const char16_t* const* texts, int count);

} // namespace glimmora::plugin
