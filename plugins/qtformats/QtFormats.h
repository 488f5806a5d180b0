#pragma once

namespace glimmora::qtformats {

// A picture format as this library presents it to Glimmora, with the name Qt's image readers
// and writers know it by.
struct QtFormat {
    const char16_t* name;
    const char16_t* extensions;
    const char16_t* description;
    const char* qtName;
};

// In the order of the library's format indices.
inline constexpr QtFormat qtFormats[] = {
    {u"PNG", u".png", u"PNG picture format", "png"},
    {u"TIFF", u".tif;.tiff", u"TIFF picture format", "tiff"},
    {u"GIF", u".gif", u"GIF picture format", "gif"},
};

} // namespace glimmora::qtformats
