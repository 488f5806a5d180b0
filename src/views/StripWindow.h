#pragma once

namespace glimmora {

// Which pictures the preview strip shows: one row of tiles, a tile every tileStep pixels.
struct StripWindow {
    static constexpr int tileWidth = 100;
    static constexpr int tileHeight = 75;
    static constexpr int tileStep = 108;
    static constexpr int margin = 3;
    // Between two tiles.
    static constexpr int gap = tileStep - tileWidth;

    // How many tiles fit into the width, never more than there are pictures.
    static int visibleTiles(int pictures, int clientWidth);
    // The first picture shown so that the current one sits in the middle slot, or as near to it
    // as the ends of the list allow.
    static int firstVisible(int pictures, int visible, int current);
    // The most the first visible index can be.
    static int lastFirst(int pictures, int visible);
};

} // namespace glimmora
