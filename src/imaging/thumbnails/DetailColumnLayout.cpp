/*
 * Reads and writes the detail view's column order and widths as comma-ended number texts. read
 * starts from the defaults and lets each text override what it validly holds; store writes both
 * texts back. The order text lists every column, while the sizes text starts after the marker
 * column.
 */
#include "DetailColumnLayout.h"

#include "core/SettingsStore.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <optional>

namespace glimmora {
namespace {

const QString orderKey = QStringLiteral("ColumnOrder");
const QString sizesKey = QStringLiteral("ColumnSizes");

// The marker column is left out of the stored widths.
constexpr int firstSizedColumn = 1;

// By column: marker, folder, name, picture type, camera model, picture size, file size, exposure,
// aperture, date modified, date taken, info, comment, subsampling.
constexpr std::array<int, detailColumnCount> defaultWidths = {20, 120, 100, 50, 120, 80, 80, 80, 50, 120, 120, 120, 120, 90};

// The numbers of a "%d," text; an item that is not a number is none.
QList<std::optional<int>> numbersOf(const QString& text)
{
    // A text ending in a comma splits into a final empty item, dropped here; an empty or
    // non-numeric item in between, as in "5,,x,7,", still takes its place as none.
    QStringList items = text.split(u',');
    if (!items.isEmpty() && items.last().trimmed().isEmpty())
        items.removeLast();
    QList<std::optional<int>> numbers;
    for (const QString& item : items) {
        bool isNumber = false;
        const int number = item.trimmed().toInt(&isNumber);
        numbers.append(isNumber ? std::optional(number) : std::nullopt);
    }
    return numbers;
}

// Every number, from index first on, is followed by a comma, matching what numbersOf reads back.
template <std::size_t count>
QString numbersText(const std::array<int, count>& numbers, std::size_t first)
{
    QString text;
    for (std::size_t index = first; index < count; ++index)
        text += QString::number(numbers[index]) + u',';
    return text;
}

// Taken by value so sorting leaves the caller's array alone; the sorted copy must be exactly 0, 1,
// 2, …, which rejects duplicates and out-of-range columns alike.
bool holdsEveryColumnOnce(std::array<int, detailColumnCount> order)
{
    std::sort(order.begin(), order.end());
    for (int position = 0; position < detailColumnCount; ++position) {
        if (order[std::size_t(position)] != position)
            return false;
    }
    return true;
}

} // namespace

DetailColumnLayout DetailColumnLayout::defaults()
{
    DetailColumnLayout layout;
    std::iota(layout.order.begin(), layout.order.end(), 0);
    layout.widths = defaultWidths;
    return layout;
}

DetailColumnLayout DetailColumnLayout::read(const SettingsStore& settings)
{
    DetailColumnLayout layout = defaults();
    layout.takeOrderText(settings.getText(orderKey));
    layout.takeSizesText(settings.getText(sizesKey));
    return layout;
}

void DetailColumnLayout::store(SettingsStore& settings) const
{
    const DetailColumnLayout standard = defaults();
    settings.setText(orderKey, orderText(), standard.orderText());
    settings.setText(sizesKey, sizesText(), standard.sizesText());
}

void DetailColumnLayout::takeOrderText(const QString& text)
{
    // Starts from the current order, so positions the text leaves out or does not hold a number
    // for keep their column; on the default order "1,0," gives 1, 0, 2, 3, … and is accepted.
    std::array<int, detailColumnCount> taken = order;
    const QList<std::optional<int>> numbers = numbersOf(text);
    for (qsizetype position = 0; position < std::min<qsizetype>(numbers.size(), detailColumnCount); ++position) {
        if (numbers[position])
            taken[std::size_t(position)] = *numbers[position];
    }
    if (holdsEveryColumnOnce(taken))
        order = taken;
}

void DetailColumnLayout::takeSizesText(const QString& text)
{
    const QList<std::optional<int>> numbers = numbersOf(text);
    // The first number is column 1's width; on the defaults "150,-1,x," sets column 1 to 150 and
    // leaves columns 2 and 3 at 100 and 50. A width of 0 is taken.
    for (qsizetype index = 0; index < std::min<qsizetype>(numbers.size(), detailColumnCount - firstSizedColumn); ++index) {
        if (numbers[index] && *numbers[index] >= 0)
            widths[std::size_t(index + firstSizedColumn)] = *numbers[index];
    }
}

QString DetailColumnLayout::orderText() const { return numbersText(order, 0); }

QString DetailColumnLayout::sizesText() const { return numbersText(widths, firstSizedColumn); }

} // namespace glimmora
