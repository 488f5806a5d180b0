/*
 * Tests AddressHistory, the list of typed addresses. It checks that an entry is added once
 * regardless of letter case and that an empty entry is refused. It checks that only the exact text
 * ":r" counts as the clear command. Finally it runs a load and store round trip through
 * SettingsStore under the "AdressList" key, with entries that contain the '|' separator.
 */
#include "support/QtPrinters.h"
#include "catalogue/AddressHistory.h"
#include "core/SettingsStore.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

TEST(AddressHistory, AddsEachTextOnceIgnoringLetterCase)
{
    AddressHistory history;
    EXPECT_TRUE(history.add(QStringLiteral("/Photos")));
    // Differs from an existing entry only in case, so add returns false and the list is unchanged.
    EXPECT_FALSE(history.add(QStringLiteral("/photos")));
    EXPECT_FALSE(history.add(QString()));
    EXPECT_TRUE(history.add(QStringLiteral("https://example.org")));

    EXPECT_EQ(history.entries(), (QStringList{QStringLiteral("/Photos"), QStringLiteral("https://example.org")}));
}

TEST(AddressHistory, OnlyColonRClears)
{
    EXPECT_TRUE(AddressHistory::isClearCommand(u":r"));
    EXPECT_FALSE(AddressHistory::isClearCommand(u":R"));
    EXPECT_FALSE(AddressHistory::isClearCommand(u"/a/:r"));
}

TEST(AddressHistory, StoredInAdressListWithSeparatorsInsideEntries)
{
    SettingsStore settings{ProgramFolders{}};
    // Plain entries stored with '|' between them and a trailing '|'; the read list has no empty
    // entry from the trailing separator.
    settings.setText(QStringLiteral("AdressList"), QStringLiteral("/a|/b|"));
    AddressHistory history;
    history.load(settings);
    // An entry containing '|' must come back whole after store and load, as the expected list
    // shows.
    history.add(QStringLiteral("/c|d"));
    history.store(settings);

    AddressHistory read;
    read.load(settings);
    EXPECT_EQ(read.entries(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c|d")}));

    read.clear();
    read.store(settings);
    // After clear, store writes empty text rather than leaving the old list in the settings.
    EXPECT_EQ(settings.getText(QStringLiteral("AdressList")), QString());
}

} // namespace
} // namespace glimmora
