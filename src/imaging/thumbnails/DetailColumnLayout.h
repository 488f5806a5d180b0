#pragma once

#include "DetailColumns.h"

#include <QString>

#include <array>

namespace glimmora {

class SettingsStore;

// Where the detail view's columns stand and how wide they are, as the settings ColumnOrder and
// ColumnSizes keep them: texts of numbers, each followed by a comma.
struct DetailColumnLayout {
    // The column shown at each position from the left.
    std::array<int, detailColumnCount> order{};
    // The width of each column. The marker column's width follows the markers setting and is
    // never stored.
    std::array<int, detailColumnCount> widths{};

    static DetailColumnLayout defaults();
    // The stored layout; missing or unusable values keep the defaults.
    static DetailColumnLayout read(const SettingsStore& settings);
    void store(SettingsStore& settings) const;

    // An order that is not every column once is ignored as a whole.
    void takeOrderText(const QString& text);
    // The widths of columns 1 to 13; values that are missing or negative keep their width.
    void takeSizesText(const QString& text);
    QString orderText() const;
    QString sizesText() const;

    bool operator==(const DetailColumnLayout&) const = default;
};

} // namespace glimmora
