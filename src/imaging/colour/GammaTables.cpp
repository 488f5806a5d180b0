/*
 * Builds every gamma lookup table from 20 to 500 percent in one block on first use, and reads and
 * stores the per-channel gamma settings. keptGamma is the single range rule. Any value outside
 * 20..500 becomes 100, both when a table is looked up and when a value is read or written under a
 * prefix followed by R, G or B.
 */
#include "GammaTables.h"

#include "core/SettingsStore.h"

#include <array>
#include <cmath>

namespace glimmora {
namespace {

constexpr int neutralGamma = 100;
constexpr int tableLength = 256;
// 481 tables, one for each whole percent from 20 to 500.
constexpr int tableCount = highestGamma - lowestGamma + 1;

// Every table side by side, table p at (p − 20) × 256.
struct GammaTableSet {
    std::array<quint8, tableCount * tableLength> bytes;

    GammaTableSet()
    {
        for (int percent = lowestGamma; percent <= highestGamma; ++percent) {
            // The exponent is 100 / percent. At percent 200 it is 0.5, so value 64 maps to
            // lround(255 × sqrt(64/255)) = lround(127.75) = 128. At percent 100 the exponent is 1
            // and the table is the identity.
            const double exponent = double(neutralGamma) / percent;
            quint8* table = bytes.data() + (percent - lowestGamma) * tableLength;
            for (int value = 0; value < tableLength; ++value)
                table[value] = quint8(std::lround(255.0 * std::pow(value / 255.0, exponent)));
        }
    }
};

Gamma readGamma(SettingsStore& settings, const QString& keyPrefix)
{
    const auto channel = [&](QLatin1Char letter) {
        // The key is the prefix plus the channel letter, for example MonitorGammaR. A missing
        // value reads as 100.
        return keptGamma(settings.getInt(keyPrefix + letter, neutralGamma));
    };
    return {channel(QLatin1Char('R')), channel(QLatin1Char('G')), channel(QLatin1Char('B'))};
}

void storeGamma(SettingsStore& settings, const QString& keyPrefix, Gamma gamma)
{
    const auto store = [&](QLatin1Char letter, int percent) {
        settings.setInt(keyPrefix + letter, keptGamma(percent), neutralGamma);
    };
    store(QLatin1Char('R'), gamma.red);
    store(QLatin1Char('G'), gamma.green);
    store(QLatin1Char('B'), gamma.blue);
}

const QString monitorGammaPrefix = QStringLiteral("MonitorGamma");
const QString printerGammaPrefix = QStringLiteral("PrinterGamma");

} // namespace

int keptGamma(int percent)
{
    return percent >= lowestGamma && percent <= highestGamma ? percent : neutralGamma;
}

const quint8* gammaTable(int percent)
{
    // A function-local static, built once and thread-safe on first call, holding 481 × 256 =
    // 123136 bytes.
    static const GammaTableSet tables;
    return tables.bytes.data() + (keptGamma(percent) - lowestGamma) * tableLength;
}

Gamma monitorGamma(SettingsStore& settings) { return readGamma(settings, monitorGammaPrefix); }

Gamma printerGamma(SettingsStore& settings) { return readGamma(settings, printerGammaPrefix); }

void storeMonitorGamma(SettingsStore& settings, Gamma gamma) { storeGamma(settings, monitorGammaPrefix, gamma); }

void storePrinterGamma(SettingsStore& settings, Gamma gamma) { storeGamma(settings, printerGammaPrefix, gamma); }

} // namespace glimmora
