#pragma once

#include <QtGlobal>

namespace glimmora {

class SettingsStore;

// Gamma per colour channel in percent; 100 leaves a channel as it is.
struct Gamma {
    int red = 100;
    int green = 100;
    int blue = 100;

    bool isIdentity() const { return red == 100 && green == 100 && blue == 100; }
};

// The gamma percentages the program has tables for; any other value means 100.
inline constexpr int lowestGamma = 20;
inline constexpr int highestGamma = 500;

int keptGamma(int percent);

// The 256 bytes mapping a channel value v to round(255 × (v / 255)^(100 / percent)). A percent
// outside 20..500 gets the table of 100, which is the identity. All tables are built together
// on first use.
const quint8* gammaTable(int percent);

// The gamma for the screen and for printing, from MonitorGammaR/G/B and PrinterGammaR/G/B.
Gamma monitorGamma(SettingsStore& settings);
Gamma printerGamma(SettingsStore& settings);
// Stores the three values; each outside 20..500 is stored as 100.
void storeMonitorGamma(SettingsStore& settings, Gamma gamma);
void storePrinterGamma(SettingsStore& settings, Gamma gamma);

} // namespace glimmora
