#pragma once

namespace glimmora {

class SettingsStore;

// The settings of the full-screen transitions, the panorama scrolling and the automatic show,
// read where a show or a new picture begins.
struct ShowSettings {
    bool transitions = true;
    int transitionsMask = 0xFFFF;
    int transitionsDelay = 1;          // 1..10
    bool panoramaAutoScroll = true;
    int panoramaAutoScrollSpeed = 2;   // 1..10
    int autoShowDelaySeconds = 10;     // not negative
    bool autoShowButtons = true;

    static ShowSettings read(SettingsStore& settings);
};

} // namespace glimmora
