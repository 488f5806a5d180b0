/*
 * Checks normalizedListExtension: a leading dot is kept or added, while ".", empty text and a
 * single undotted character fall back to ".csv".
 */
#include "support/QtPrinters.h"
#include "core/ListExtension.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(NormalizedListExtension, AddsTheDotOrFallsBackToCsv)
{
    const std::pair<QString, QString> cases[] = {
        {"txt", ".txt"}, {".lst", ".lst"}, {".x", ".x"}, {"ab", ".ab"},
        {".", ".csv"},   {"x", ".csv"},    {"", ".csv"},
    };
    for (const auto& [typed, normalized] : cases)
        EXPECT_EQ(normalizedListExtension(typed), normalized) << typed.toStdString();
}

} // namespace
} // namespace glimmora
