#pragma once

namespace glimmora {

// Video pictures are decoded with FFmpeg; a build that links it defines GLIMMORA_VIDEO. Without
// it the video functions are off.
constexpr bool videoSupportPresent()
{
#ifdef GLIMMORA_VIDEO
    return true;
#else
    return false;
#endif
}

} // namespace glimmora
