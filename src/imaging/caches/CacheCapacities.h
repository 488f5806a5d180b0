#pragma once

namespace glimmora {

class SettingsStore;

// How many decoded pictures each kind of picture keeps.
namespace CacheCapacity {
// A ViewPicture nobody sets otherwise.
inline constexpr int plainPicture = 4;
// The picture the thumbnail worker loads the 80 × 80 tiles with.
inline constexpr int thumbnailWorker = 100;
// The large preview that grows out of a tile.
inline constexpr int largePreview = 1;
// Pictures shown once, in dialogs: keeping them would only cost memory.
inline constexpr int shownOnce = 0;
} // namespace CacheCapacity

// The capacity of the picture view's picture (PictureCacheSize, 1..1000, otherwise 4).
int pictureCacheSize(SettingsStore& settings);
// The capacity of the preview strip's picture (PreviewCacheSize, 1..10000, otherwise 25).
int previewCacheSize(SettingsStore& settings);

} // namespace glimmora
