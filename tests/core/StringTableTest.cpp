#include "support/QtPrinters.h"
#include "core/StringTable.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(StringTable, KnownNumbersGiveTheirTexts)
{
    EXPECT_EQ(text(33420), QStringLiteral("Press any key to close this window."));
    EXPECT_EQ(text(32996), QStringLiteral("%1!d! picture(s) in \"%2\""));
    EXPECT_TRUE(text(33421).startsWith(QStringLiteral("Glimmora (%s)\n\n-p PATH")));
    // The ends of the table, where a lookup is easiest to get wrong.
    EXPECT_EQ(text(401), QStringLiteral("&Select all"));
    EXPECT_EQ(text(57665), QStringLiteral("Exit (Alt+F4)"));
}

TEST(StringTable, UnknownNumbersGiveEmptyText)
{
    for (const int number : {0, -1, 32793, 99999})
        EXPECT_TRUE(text(number).isEmpty()) << number;
}

} // namespace
} // namespace glimmora
