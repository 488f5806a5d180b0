/*
 * Keeps the program's settings in four hash maps keyed by name and moves them to and from a small
 * XML-like text file. Reading goes through readFile(), which mutes the change listener, scans the
 * text with parse() and, on 31 October, swaps in seasonal colours while keeping backups. Writing
 * goes through serialize(), which emits sorted elements and uses numbersForFile() to put the
 * backed-up colours back in the output only. Setters share one rule: a value equal to its default
 * is removed, not stored, and each real change calls the listener. Per-key limits live in constant
 * tables searched by validateInt().
 */
#include "SettingsStore.h"

#include "ListExtension.h"
#include "NumberText.h"
#include "ProgramInfo.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <bit>
#include <utility>

namespace glimmora {
namespace {

// settingsFilePath() appends this to the personal folder, which keeps its trailing slash, so plain
// concatenation gives the path.
const QString settingsFileName = QStringLiteral("glimmora.xml");

// Adds a slash only when one is missing: "/home/u" becomes "/home/u/" and "/home/u/" stays as it
// is, so callers can append file names directly.
QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A folder is writable when a file can be created in it. A unique name never touches a file of
// the user's.
bool canCreateFilesIn(const QString& folder)
{
    // QTemporaryFile replaces the XXXXXX with a unique suffix, and with autoRemove on by default
    // the probe file is deleted again when probe goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("glimmora_probe_XXXXXX"));
    return probe.open();
}

// Texts are stored with "<" and ">" replaced, so that they cannot end an element early.
const QString lessThanForm = QStringLiteral("__&lt;__");
const QString greaterThanForm = QStringLiteral("__&gt;__");

// serialize() applies this to each text, and fromStoredForm() undoes it in parse(). The parser's
// value scan stops at the next "<", so a raw "<" inside a value would cut it short.
QString toStoredForm(QString text)
{
    return text.replace(QLatin1Char('<'), lessThanForm).replace(QLatin1Char('>'), greaterThanForm);
}

QString fromStoredForm(QString text)
{
    return text.replace(lessThanForm, QStringLiteral("<")).replace(greaterThanForm, QStringLiteral(">"));
}

// A value from low to high, inclusive, is kept; anything else becomes otherwise. For example, a
// TransitionsDelay of 15 or 0 becomes 1.
struct IntRange {
    const char* key;
    int low;
    int high;
    int otherwise;
};

// Keys whose values must lie in a range; outside it they take a fixed value.
constexpr IntRange intRanges[] = {
    {"PictureCacheSize", 1, 1000, 4},
    {"PreviewCacheSize", 1, 10000, 25},
    {"SelectionViewHeight", 0, 10000, 5000},
    {"SelectionViewHeightFullScreen", 0, 10000, 5000},
    {"TransitionsDelay", 1, 10, 1},
    {"PanoramaAutoScrollSpeed", 1, 10, 2},
    {"MonitorGammaR", 20, 500, 100},
    {"MonitorGammaG", 20, 500, 100},
    {"MonitorGammaB", 20, 500, 100},
    {"PrinterGammaR", 20, 500, 100},
    {"PrinterGammaG", 20, 500, 100},
    {"PrinterGammaB", 20, 500, 100},
    {"IndexPicturesRow", 1, 10000, 4},
    {"HTMLPicturesPerRow", 1, 10000, 4},
    {"HTMLRowsPerPage", 0, 10000, 4},
    {"Interpolator", 0, 6, 0},
    {"IndexPicturesColumn", 1, 10000, 7},
    {"SearchMode", 1, 3, 1},
    {"SearchSimilarity", 0, 100, 90},
};

struct IntFloor {
    const char* key;
    int lowest;     // values below this ...
    int otherwise;  // ... become this
};

// Checked only when intRanges has no row for the key; an IndexPictureSizeX of 0 becomes 120, and
// an AutoShowDelay of -3 becomes 10.
constexpr IntFloor intFloors[] = {
    {"AutoShowDelay", 0, 10},
    {"LastPictureIndex", 0, 0},
    {"PrinterX", 0, 0},
    {"PrinterY", 0, 0},
    {"PanoramaOverlap", 0, 0},
    {"IndexPictureSizeX", 1, 120},
    {"IndexPictureSizeY", 1, 80},
    {"IndexBorderX", 0, 5},
    {"IndexBorderY", 0, 5},
    {"HTMLPicturesSizeX", 1, 120},
    {"HTMLPicturesSizeY", 1, 120},
    {"CropAspectRatioZ", 1, 1},
    {"CropAspectRatioN", 1, 1},
};

struct UnsetColour {
    const char* key;
    int colour;
};

constexpr int white = 0xFFFFFF;
constexpr int black = 0;
// parse() passes this as the default for every int, so an int of -1 in the file counts as absent
// and its key is removed.
constexpr int notSet = -1;

// validateInt() maps notSet to these colours, so an absent BackgroundColor read with getInt(key,
// notSet, Validate::Yes) comes back as white.
constexpr UnsetColour unsetColours[] = {
    {"BackgroundColor", white},
    {"IndexBackgroundColor", white},
    {"BackgroundColorFullScreen", black},
    {"TextColor", black},
};

// On 31 October the program dresses up; the user's own colours are kept under the backup keys.
struct SeasonalColour {
    const char* key;
    const char* backupKey;
    int colour;
};

constexpr SeasonalColour seasonalColours[] = {
    {"TextColor", "TextColorBackUp", 33023},
    {"BackgroundColor", "BackgroundColorBackUp", 0},
    {"BackgroundColorFullScreen", "BackgroundColorFullScreenBackUp", 0},
};

bool isOctober31(const QDate& date) { return date.month() == 10 && date.day() == 31; }

// Searches a rule table linearly by key and returns a pointer into the constant table, or nullptr
// when the key has no row.
template <typename Rule, std::size_t count>
const Rule* findRule(const Rule (&rules)[count], const QString& key)
{
    const auto found = std::find_if(std::begin(rules), std::end(rules),
                                     [&key](const Rule& rule) { return key == QLatin1String(rule.key); });
    return found == std::end(rules) ? nullptr : found;
}

// Only lower-case digits count, which matches the lower-case output of QByteArray::toHex() in
// serialize(); any other character gives -1 and ends its pair early.
int hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

// Pairs of lower-case hexadecimal digits; a pair reads up to its first character that is not
// one, so "0A1B" gives the bytes 0 and 1.
QByteArray bytesFromHex(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    // Stops once fewer than two characters remain, so an odd last character is dropped: "abc"
    // gives the single byte 0xab.
    for (qsizetype position = 0; position + 1 < text.size(); position += 2) {
        int value = 0;
        for (qsizetype digit = position; digit < position + 2; ++digit) {
            const int d = hexDigit(text[digit]);
            // A bad first digit leaves value at 0, and a bad second digit keeps the first alone,
            // so "1z" gives the byte 1.
            if (d < 0)
                break;
            value = value * 16 + d;
        }
        bytes.append(char(value));
    }
    return bytes;
}

// Index of the highest set bit, where 0 and 1 both give 0: 512 gives 9, and 6, with two bits set,
// gives 2, the higher one.
int bitIndex(quint64 mask)
{
    return mask <= 1 ? 0 : 63 - std::countl_zero(mask);
}

// Stores the value unless it is there already; returns whether the map changed.
template <typename Value>
bool storeValue(QHash<QString, Value>& map, const QString& key, const Value& value)
{
    // Skipping an equal value lets callers notify only on real changes; QHash::insert replaces any
    // existing entry.
    const auto stored = map.constFind(key);
    if (stored != map.cend() && *stored == value)
        return false;
    map.insert(key, value);
    return true;
}

// QHash iteration order is unspecified, so sorting the keys makes serialize() write the same text
// for the same settings.
template <typename Value>
QStringList sortedKeys(const QHash<QString, Value>& map)
{
    QStringList keys = map.keys();
    keys.sort();
    return keys;
}

} // namespace

ProgramFolders ProgramFolders::detect(const QString& programFile)
{
    ProgramFolders folders;
    folders.programFile = programFile;
    // An empty program path gives the current folder "./"; otherwise the program file's absolute
    // folder is used, with a trailing slash.
    folders.programFolder = programFile.isEmpty()
        ? QStringLiteral("./")
        : withTrailingSlash(QFileInfo(programFile).absolutePath());
    folders.programFolderReadOnly = QStorageInfo(folders.programFolder).isReadOnly();

    // A read-only program folder becomes the personal folder without the config location being
    // looked at.
    if (folders.programFolderReadOnly) {
        folders.personalFolder = folders.programFolder;
        return folders;
    }
    const QString personal = withTrailingSlash(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/glimmora"));
    // Creating the folder and creating a probe file in it must both succeed; QDir::mkpath also
    // succeeds when the folder already exists.
    const bool usable = QDir().mkpath(personal) && canCreateFilesIn(personal);
    folders.personalFolder = usable ? personal : folders.programFolder;
    return folders;
}

SettingsStore::SettingsStore(ProgramFolders folders) : folders_(std::move(folders)) {}

// The inserted default becomes part of what write() writes, so the listener hears of it. Later
// reads find the stored value, whatever default they pass.
bool SettingsStore::getBool(const QString& key, bool defaultValue)
{
    const auto stored = booleans_.constFind(key);
    if (stored != booleans_.cend())
        return *stored;
    booleans_.insert(key, defaultValue);
    tellChanged();
    return defaultValue;
}

void SettingsStore::setBool(const QString& key, bool value, bool defaultValue)
{
    // QHash::remove returns how many entries went, so changed is true only when the key was
    // present; otherwise storeValue() reports whether anything differed.
    const bool changed = value == defaultValue ? booleans_.remove(key) : storeValue(booleans_, key, value);
    if (changed)
        tellChanged();
}

int SettingsStore::getInt(const QString& key, int defaultValue, Validate validate)
{
    const auto stored = numbers_.constFind(key);
    const int value = stored != numbers_.cend() ? *stored : defaultValue;
    if (stored == numbers_.cend()) {
        numbers_.insert(key, defaultValue);
        tellChanged();
    }
    // Validation touches only the returned value; the default stored for an absent key stays raw.
    return validate == Validate::Yes ? validateInt(key, value) : value;
}

void SettingsStore::setInt(const QString& key, int value, int defaultValue, Validate validate)
{
    // The comparison with the default uses the raw value, before validation, so a value that
    // validates to the default is still stored.
    const bool changed = value == defaultValue
        ? numbers_.remove(key)
        : storeValue(numbers_, key, validate == Validate::Yes ? validateInt(key, value) : value);
    if (changed)
        tellChanged();
}

// Reads without storing. With Validate::Yes the default of an absent key is validated too, so an
// empty IndexFileName comes back as "index%d.jpg".
QString SettingsStore::getText(const QString& key, const QString& defaultValue, Validate validate) const
{
    const auto stored = texts_.constFind(key);
    const QString value = stored != texts_.cend() ? *stored : defaultValue;
    return validate == Validate::Yes ? validateText(key, value) : value;
}

void SettingsStore::setText(const QString& key, const QString& value, const QString& defaultValue,
                            Validate validate)
{
    // An empty result means removal. This happens when value equals the default, when validation
    // empties it (a folder that does not exist) or when value is empty, so no empty text is ever
    // kept.
    const QString stored = value == defaultValue ? QString()
        : validate == Validate::Yes              ? validateText(key, value)
                                                 : value;
    const bool changed = stored.isEmpty() ? texts_.remove(key) : storeValue(texts_, key, stored);
    if (changed)
        tellChanged();
}

quint64 SettingsStore::getBits(const QString& key, quint64 defaultBit)
{
    // The default bit is turned into its index first, so an absent key stores the index: a default
    // bit of 4 stores 2.
    const int index = getInt(key, bitIndex(defaultBit));
    // An index outside 0..63 cannot be shifted into a 64-bit mask, so the default bit is used
    // instead.
    quint64 mask = index >= 0 && index < 64 ? quint64(1) << index : defaultBit;
    // For this key only, a mask with no bit of 0xFE00 set becomes 512: a stored index of 3 gives
    // mask 8, and 8 & 0xFE00 is 0.
    if (key == QLatin1String("OptionsSelection") && (mask & 0xFE00) == 0)
        mask = 512;
    return mask;
}

void SettingsStore::setBits(const QString& key, quint64 mask, quint64 defaultBit)
{
    // bitIndex() keeps only the highest set bit of mask, and a mask with the same index as the
    // default removes the key.
    setInt(key, bitIndex(mask), bitIndex(defaultBit));
}

QByteArray SettingsStore::getBinary(const QString& key) const { return binaries_.value(key); }

void SettingsStore::setBinary(const QString& key, const QByteArray& bytes)
{
    // An empty block removes the key, which matches getBinary() returning an empty block for
    // absent keys.
    const bool changed = bytes.isEmpty() ? binaries_.remove(key) : storeValue(binaries_, key, bytes);
    if (changed)
        tellChanged();
}

QStringList SettingsStore::getList(const QString& key, QChar separator, bool keepEmpty) const
{
    QStringList items = getText(key).split(separator);
    // Every item is written with a separator after it: what follows the last one is an item
    // only when someone wrote one there.
    if (!items.isEmpty() && items.constLast().trimmed().isEmpty())
        items.removeLast();
    // Items are trimmed, and empty ones are dropped unless keepEmpty is set. For example, "a; b;
    // ;" split on ';' gives "a", " b", " " and ""; the last is removed, " " is dropped, and "a"
    // and "b" remain.
    QStringList result;
    for (const QString& item : std::as_const(items)) {
        const QString trimmed = item.trimmed();
        if (keepEmpty || !trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

void SettingsStore::setList(const QString& key, const QStringList& items, QChar separator, bool keepEmpty)
{
    // Each kept item is followed by the separator, so "a" and "b" with ';' give "a;b;". A list
    // with nothing kept gives an empty text, and setText() removes the key.
    QString text;
    for (const QString& item : items) {
        const QString trimmed = item.trimmed();
        if (keepEmpty || !trimmed.isEmpty())
            text += trimmed + separator;
    }
    setText(key, text);
}

int SettingsStore::validateInt(const QString& key, int value) const
{
    // Rules are tried in order: ranges, floors, unset colours, then the named keys below. A key
    // found in an earlier table never reaches a later rule.
    if (key.isEmpty())
        return 0;
    if (const IntRange* range = findRule(intRanges, key))
        return value >= range->low && value <= range->high ? value : range->otherwise;
    if (const IntFloor* floor = findRule(intFloors, key))
        return value >= floor->lowest ? value : floor->otherwise;
    if (const UnsetColour* colour = findRule(unsetColours, key))
        return value == notSet ? colour->colour : value;
    if (key == QLatin1String("SelectionViewWidth") || key == QLatin1String("SelectionViewWidthFullScreen")) {
        // While screenWidth_ is still INT_MAX the upper bound stays open. With a width of 1024 the
        // widest accepted value is 875, so 900 falls back to 200.
        const int widest = screenWidth_ == INT_MAX ? INT_MAX : screenWidth_ - 149;
        return value >= 100 && value <= widest ? value : 200;
    }
    if (key == QLatin1String("HexViewDigits"))
        return value == 2 || value == 3 || value == 8 ? value : 2;
    return value;
}

QString SettingsStore::validateText(const QString& key, const QString& value) const
{
    static const QStringList targetFolders = {QStringLiteral("PanoramaSplitTargetFolder"),
                                              QStringLiteral("IndexTargetFolder"),
                                              QStringLiteral("HTMLTargetFolder")};
    static const QStringList existingFolders = {QStringLiteral("ExternalMediaTargetDir"),
                                                QStringLiteral("TransferSourceDir"),
                                                QStringLiteral("TransferTargetDir")};
    if (key.isEmpty())
        return {};
    if (key == QLatin1String("PictureListExtension"))
        return normalizedListExtension(value);
    // An empty target folder stays empty, so setText() removes its key; any other value gains a
    // trailing slash.
    if (targetFolders.contains(key))
        return value.isEmpty() ? value : withTrailingSlash(value);
    if (key == QLatin1String("IndexFileName"))
        return value.isEmpty() ? QStringLiteral("index%d.jpg") : value;
    // A path that is not an existing directory gives an empty text, which setText() treats as
    // removal.
    if (existingFolders.contains(key))
        return QFileInfo(value).isDir() ? value : QString();
    return value;
}

void SettingsStore::setPersonalFolder(const QString& folder)
{
    // A relative path is made absolute against the current folder before the slash is added.
    // Nothing is reread here, so read() must come after this call to use the new folder.
    folders_.personalFolder = withTrailingSlash(QFileInfo(folder).absoluteFilePath());
    personalFolderGiven_ = true;
}

QString SettingsStore::settingsFilePath() const { return folders_.personalFolder + settingsFileName; }

void SettingsStore::read(const QDate& today) { readFile(settingsFilePath(), today); }

void SettingsStore::readFrom(const QString& file, const QDate& today)
{
    // Set before reading, so write() returns success without writing for the rest of the run.
    settingsFileGiven_ = true;
    readFile(file, today);
}

void SettingsStore::readFile(const QString& file, const QDate& today)
{
    // What the file holds is no change to be written back.
    const std::function<void()> listener = std::exchange(changeListener_, {});
    parse(readText(file));
    if (isOctober31(today))
        applySeasonalColours();
    // The listener is restored only after applySeasonalColours(), so the seasonal swap is not
    // reported either.
    changeListener_ = listener;
}

void SettingsStore::parse(const QString& fileText)
{
    // Text before "<Settings>" is skipped, and a text without it leaves the store untouched.
    const qsizetype settingsStart = fileText.indexOf(QLatin1String("<Settings>"));
    if (settingsStart < 0)
        return;

    const QStringView text(fileText);
    // Returns the text between the next pair of double quotes at or after position, and moves
    // position past the closing quote. With no opening quote, position goes to the end and the
    // scan stops; a missing closing quote takes the rest of the text.
    const auto quotedAfter = [&text](qsizetype& position) {
        const qsizetype open = text.indexOf(QLatin1Char('"'), position);
        if (open < 0) {
            position = text.size();
            return QString();
        }
        qsizetype close = text.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            close = text.size();
        position = close + 1;
        return text.mid(open + 1, close - open - 1).toString();
    };

    QString key, type, value;
    qsizetype position = settingsStart + qsizetype(qstrlen("<Settings>"));
    // Moves one character at a time and reacts only to the markers below; key, type and value
    // gather over one element and are used at its "</c>". Each value is taken whole at its ">", so
    // marker words inside a value are never seen.
    while (position < text.size()) {
        const QStringView rest = text.mid(position);
        // A new element clears what the previous one left, so a missing Type or value is never
        // taken from it.
        if (rest.startsWith(QLatin1String("<c "))) {
            key.clear();
            type.clear();
            value.clear();
            position += 3;
        } else if (rest.startsWith(QLatin1String("Attr"))) {
            key = quotedAfter(position);
        } else if (rest.startsWith(QLatin1String("Type"))) {
            type = quotedAfter(position);
        } else if (rest.startsWith(QLatin1String("</c>"))) {
            position += 4;
            // Empty keys and values are skipped, which matches serialize(), as it writes neither
            // empty texts nor empty binary blocks.
            if (key.isEmpty() || value.isEmpty())
                continue;
            // Texts go through setText() with an empty default. Ints use notSet as the default, so
            // -1 removes the key, and leadingDecimal() reads "12abc" as 12. Bools are inserted
            // directly, so false is kept too; unknown types are ignored.
            if (type == QLatin1String("string"))
                setText(key, fromStoredForm(value));
            else if (type == QLatin1String("bool"))
                booleans_.insert(key, value == QLatin1String("true"));
            else if (type == QLatin1String("int"))
                setInt(key, leadingDecimal(value), notSet);
            else if (type == QLatin1String("bin"))
                setBinary(key, bytesFromHex(value));
        } else if (rest.front() == QLatin1Char('>')) {
            // The value runs to the next "<". The ">" closing "</Settings>" also starts one, but
            // it is used only if a "</c>" follows.
            qsizetype end = text.indexOf(QLatin1Char('<'), position + 1);
            if (end < 0)
                end = text.size();
            value = text.mid(position + 1, end - position - 1).toString();
            position = end;
        } else {
            ++position;
        }
    }
}

void SettingsStore::applySeasonalColours()
{
    // For each seasonal key, the current colour is validated, so an unset one becomes its fixed
    // colour (black for TextColor). It is copied to the backup key once, and then the seasonal
    // colour replaces it.
    for (const SeasonalColour& seasonal : seasonalColours) {
        const QString key = QLatin1String(seasonal.key);
        const QString backupKey = QLatin1String(seasonal.backupKey);
        // A backup left by a run that never ended still holds the user's colour.
        if (!numbers_.contains(backupKey))
            setInt(backupKey, getInt(key, notSet, Validate::Yes), notSet, Validate::Yes);
        setInt(key, seasonal.colour, notSet, Validate::Yes);
    }
}

QHash<QString, int> SettingsStore::numbersForFile() const
{
    // Works on a copy, so the running program keeps the seasonal colours while the file gets the
    // user's own.
    QHash<QString, int> numbers = numbers_;
    for (const SeasonalColour& seasonal : seasonalColours) {
        const QString key = QLatin1String(seasonal.key);
        const auto backup = numbers.constFind(QLatin1String(seasonal.backupKey));
        if (backup == numbers.cend())
            continue;
        // A colour the user chose during the run stays; only the seasonal one is taken back.
        if (numbers.value(key, notSet) == seasonal.colour) {
            const int own = *backup;
            // A backup of notSet removes the key from the output, as if the user had never set
            // that colour.
            if (own == notSet)
                numbers.remove(key);
            else
                numbers.insert(key, validateInt(key, own));
        }
        // Backups are left out of the output in every case, so a file written by serialize() holds
        // none.
        numbers.remove(QLatin1String(seasonal.backupKey));
    }
    return numbers;
}

Outcome SettingsStore::write() const
{
    if (settingsFileGiven_)
        return Outcome::success();
    return writeText(settingsFilePath(), serialize());
}

void SettingsStore::setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }

void SettingsStore::tellChanged() const
{
    // An empty listener is skipped, which readFile() relies on while it mutes notifications.
    if (changeListener_)
        changeListener_();
}

QString SettingsStore::serialize() const
{
    // Lines end in CR LF; parse() scans by markers and does not depend on line ends.
    const QString lineEnd = QStringLiteral("\r\n");
    const auto element = [&lineEnd](const QString& key, const char* type, const QString& value) {
        return QStringLiteral("  <c Attr=\"") + key + QStringLiteral("\" Type=\"") + QLatin1String(type)
            + QStringLiteral("\">") + value + QStringLiteral("</c>") + lineEnd;
    };

    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + lineEnd
        + QStringLiteral("<Document>") + lineEnd + QStringLiteral(" <Author>Glimmora</Author>") + lineEnd
        + QStringLiteral(" <Version>") + versionText() + QStringLiteral("</Version>") + lineEnd
        + QStringLiteral(" <Settings>") + lineEnd;
    // Elements come in the order texts, booleans, numbers, binaries, each group sorted by key;
    // empty keys and empty texts or blocks are left out.
    for (const QString& key : sortedKeys(texts_)) {
        if (!key.isEmpty() && !texts_.value(key).isEmpty())
            text += element(key, "string", toStoredForm(texts_.value(key)));
    }
    for (const QString& key : sortedKeys(booleans_)) {
        if (!key.isEmpty())
            text += element(key, "bool", booleans_.value(key) ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Numbers come from numbersForFile() rather than numbers_, so the file holds the user's
    // colours and no backup keys.
    const QHash<QString, int> numbers = numbersForFile();
    for (const QString& key : sortedKeys(numbers)) {
        if (!key.isEmpty())
            text += element(key, "int", QString::number(numbers.value(key)));
    }
    for (const QString& key : sortedKeys(binaries_)) {
        if (!key.isEmpty() && !binaries_.value(key).isEmpty())
            text += element(key, "bin", QString::fromLatin1(binaries_.value(key).toHex()));
    }
    text += QStringLiteral(" </Settings>") + lineEnd + QStringLiteral("</Document>") + lineEnd;
    return text;
}

} // namespace glimmora
