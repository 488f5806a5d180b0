/*
 * Checks the gamma tables. A stored percentage from 20 to 500 is kept and any other becomes 100.
 * gammaTable maps values 0–255 through the inverse power of percent / 100, and the table for 100
 * is the identity. Monitor and printer gamma each read three channel settings of their own, and
 * storing writes only the channels that are not 100 after that check.
 */
#include "imaging/colour/GammaTables.h"

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(GammaTablesTest, KeepsOnlyPercentagesItHasTablesFor)
{
    const struct {
        int stored;
        int kept;
    } cases[] = {{20, 20}, {500, 500}, {150, 150}, {19, 100}, {501, 100}, {600, 100}, {0, 100}, {-150, 100}};
    for (const auto& example : cases)
        EXPECT_EQ(keptGamma(example.stored), example.kept) << example.stored;
}

TEST(GammaTablesTest, TablesRaiseValuesToTheInversePower)
{
    const struct {
        int percent;
        int value;
        int mapped;
    } cases[] = {
        {20, 127, 8},   {20, 1, 0},     {20, 200, 76},  {100, 127, 127}, {150, 127, 160},
        {150, 1, 6},    {500, 127, 222}, {500, 1, 84},  {500, 64, 193},  {20, 255, 255},
        {500, 0, 0},    {600, 127, 127},
    };
    // Each entry is 255 × (value / 255)^(100 / percent), rounded: for 150 and 127, 0.498^0.667 ×
    // 255 ≈ 160; for 500 and 1, (1/255)^0.2 × 255 ≈ 84. A percent outside the tables, such as 600,
    // maps through the identity.
    for (const auto& example : cases)
        EXPECT_EQ(gammaTable(example.percent)[example.value], example.mapped) << example.percent << " " << example.value;
}

TEST(GammaTablesTest, TableOfOneHundredIsTheIdentity)
{
    const quint8* table = gammaTable(100);
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(table[value], value);
}

TEST(GammaTablesTest, MonitorAndPrinterGammaComeFromTheirOwnSettings)
{
    SettingsStore settings{ProgramFolders{}};
    settings.setInt(QStringLiteral("MonitorGammaR"), 20, 100);
    settings.setInt(QStringLiteral("MonitorGammaG"), 600, 100);
    settings.setInt(QStringLiteral("MonitorGammaB"), 500, 100);
    settings.setInt(QStringLiteral("PrinterGammaG"), 180, 100);

    // Green was written as 600, outside the tables, so it reads back as 100; printer red and blue
    // were never set and default to 100.
    const Gamma monitor = monitorGamma(settings);
    EXPECT_EQ(monitor.red, 20);
    EXPECT_EQ(monitor.green, 100);
    EXPECT_EQ(monitor.blue, 500);
    EXPECT_FALSE(monitor.isIdentity());

    const Gamma printer = printerGamma(settings);
    EXPECT_EQ(printer.red, 100);
    EXPECT_EQ(printer.green, 180);
    EXPECT_EQ(printer.blue, 100);
    EXPECT_TRUE(Gamma{}.isIdentity());
}

TEST(GammaTablesTest, StoredGammaIsReadBackAndOneHundredIsNotKept)
{
    SettingsStore settings{ProgramFolders{}};
    storeMonitorGamma(settings, {150, 100, 20});
    storePrinterGamma(settings, {100, 501, 500});

    EXPECT_EQ(settings.getInt(QStringLiteral("MonitorGammaR"), -1), 150);
    EXPECT_EQ(settings.getInt(QStringLiteral("MonitorGammaB"), -1), 20);
    // A value of 100 equals the default, and one outside the tables counts as 100.
    EXPECT_EQ(settings.getInt(QStringLiteral("MonitorGammaG"), -1), -1);
    // Printer red was 100 and green 501, which counts as 100, so neither key is written.
    EXPECT_EQ(settings.getInt(QStringLiteral("PrinterGammaR"), -1), -1);
    EXPECT_EQ(settings.getInt(QStringLiteral("PrinterGammaG"), -1), -1);
    EXPECT_EQ(settings.getInt(QStringLiteral("PrinterGammaB"), -1), 500);

    storeMonitorGamma(settings, {150, 100, 20});
    // Storing the same values again reads them back, and the unstored green returns as the default
    // 100.
    const Gamma monitor = monitorGamma(settings);
    EXPECT_EQ(monitor.red, 150);
    EXPECT_EQ(monitor.green, 100);
    EXPECT_EQ(monitor.blue, 20);
}

} // namespace
} // namespace glimmora
