/*
 * Keeps registered extensions in entries_ and, by format number, one factory and one descriptor
 * per format in factories_ and descriptors_. registerFormat gives a format the next free number
 * and appends to factories_ and descriptors_ only when at least one of its extensions was added,
 * so a number always indexes both lists. Lookups by path take the first entry, in registration
 * order, whose extension ends the path, ignoring case. A format object is made from its factory
 * each time one is asked for, both in createFor and in storeProperties.
 */
#include "FormatRegistry.h"

#include "core/StringTable.h"

namespace glimmora {
namespace {

bool endsWithExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace

QString formatPropertyKey(const QString& formatName) { return formatName + QStringLiteral("_property"); }

bool FormatRegistry::registerFormat(const FormatFactory& factory, bool external, SettingsStore& settings)
{
    const std::unique_ptr<PictureFormat> format = factory();
    if (!format)
        return false;

    // The number the entries get if this format is kept; it equals the index its factory and
    // descriptor will take.
    const int number = int(factories_.size());
    const QString extensionList = format->extensions();
    bool registered = false;
    // An extension already registered, in any letter case, is skipped, so with ".jpg;.jpeg" where
    // ".jpg" is taken only ".jpeg" is added. If every extension is taken, nothing is registered
    // and false is returned.
    for (const QString& extension : extensionList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const bool taken = std::any_of(entries_.cbegin(), entries_.cend(), [&extension](const FormatEntry& entry) {
            return entry.extension.compare(extension, Qt::CaseInsensitive) == 0;
        });
        if (taken)
            continue;
        const quint32 capabilities = format->capabilities();
        // Capabilities do not depend on the extension, so a format that can neither read nor write
        // stops at its first free extension without adding any.
        if (!(capabilities & (FormatCapability::CanRead | FormatCapability::CanWrite)))
            break;
        const QString name = format->name();
        if (!name.isEmpty())
            format->setProperties(settings.getText(formatPropertyKey(name), {}, SettingsStore::Validate::Yes));
        entries_.append({extension, name, format->description(), capabilities, external, number});
        // Only the first added extension describes the format. With ".jpg;.jpeg" the dots become
        // "*." and give "*.jpg;*.jpeg", and a writable format named JPEG gets the filter "JPEG
        // (*.jpg;*.jpeg)|*.jpg;*.jpeg|".
        if (!registered) {
            const FormatEntry& first = entries_.constLast();
            const QString patterns = QString(extensionList).replace(QLatin1Char('.'), QStringLiteral("*."));
            const QString filter = first.writable()
                ? name + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns + QLatin1Char('|')
                : QString();
            descriptors_.append({extension, name, first.readable(), first.writable(), filter});
            registered = true;
        }
    }
    if (registered)
        factories_.append(factory);
    return registered;
}

const FormatEntry* FormatRegistry::entryFor(const QString& path) const
{
    // Matching is a case-insensitive suffix test, so "photo.JPG" finds ".jpg"; when two extensions
    // both end the path, the earlier registered one wins.
    const auto found = std::find_if(entries_.cbegin(), entries_.cend(),
                                    [&path](const FormatEntry& entry) { return endsWithExtension(path, entry.extension); });
    return found == entries_.cend() ? nullptr : &*found;
}

std::unique_ptr<PictureFormat> FormatRegistry::createFor(const QString& path) const
{
    const FormatEntry* entry = entryFor(path);
    return entry ? factories_.at(entry->format)() : nullptr;
}

bool FormatRegistry::sameFormat(const QString& path, const QString& extension) const
{
    // Equal texts count as the same format even when no entry matches, for example ".jpg" against
    // ".JPG".
    if (path.compare(extension, Qt::CaseInsensitive) == 0)
        return true;
    const FormatEntry* pathEntry = entryFor(path);
    const FormatEntry* extensionEntry = entryFor(extension);
    return pathEntry && extensionEntry && pathEntry->format == extensionEntry->format;
}

bool FormatRegistry::isReadablePicture(const QString& name) const
{
    // Unlike entryFor, this checks every matching entry, not only the first, for one that can
    // read.
    return std::any_of(entries_.cbegin(), entries_.cend(), [&name](const FormatEntry& entry) {
        return entry.readable() && endsWithExtension(name, entry.extension);
    });
}

bool FormatRegistry::isWritablePicture(const QString& name) const
{
    const FormatEntry* entry = entryFor(name);
    return entry && entry->writable();
}

QStringList FormatRegistry::readableExtensions() const
{
    QStringList extensions;
    for (const FormatEntry& entry : entries_) {
        if (entry.readable())
            extensions.append(entry.extension);
    }
    return extensions;
}

QString FormatRegistry::saveFilter() const
{
    QString filter;
    for (const FormatDescriptor& descriptor : descriptors_)
        filter += descriptor.saveFilter;
    return filter;
}

QString FormatRegistry::writableFormatNames() const
{
    QString names;
    for (qsizetype index = 0; index < descriptors_.size(); ++index) {
        const FormatDescriptor& descriptor = descriptors_[index];
        // The camera preview variant of JPEG is never offered for writing.
        if (!descriptor.writable || descriptor.name.isEmpty() || descriptor.firstExtension == QLatin1String(".thm"))
            continue;
        if (!names.isEmpty()) {
            const bool lastOfAll = index == descriptors_.size() - 1;
            names += lastOfAll ? QLatin1Char(' ') + text(33338) + QLatin1Char(' ') : QStringLiteral(", ");
        }
        names += descriptor.name;
    }
    return names;
}

void FormatRegistry::storeProperties(SettingsStore& settings) const
{
    for (const FormatEntry& entry : entries_) {
        // A new object is made for each entry, so a format with several extensions is asked once
        // per extension; an empty answer leaves its setting as it was.
        const std::unique_ptr<PictureFormat> format = factories_.at(entry.format)();
        if (!format)
            continue;
        const QString properties = format->properties();
        if (!properties.isEmpty())
            settings.setText(formatPropertyKey(format->name()), properties, {}, SettingsStore::Validate::Yes);
    }
}

void FormatRegistry::removeExternal()
{
    const auto isExternal = [](const FormatEntry& entry) { return entry.external; };
    const auto firstExternal = std::find_if(entries_.cbegin(), entries_.cend(), isExternal);
    if (firstExternal == entries_.cend())
        return;
    // Built-in formats have the lower numbers, so cutting factories_ and descriptors_ back to the
    // first external number drops exactly the external formats.
    const int firstExternalFormat = firstExternal->format;
    entries_.removeIf(isExternal);
    factories_.resize(firstExternalFormat);
    descriptors_.resize(firstExternalFormat);
}

QString fileDialogFilter(const QString& barSeparatedFilter)
{
    const QStringList parts = barSeparatedFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs; a trailing lone part, or the empty parts that "||" leaves, never
    // forms a filter.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        QString description = parts[index].trimmed();
        const QString patterns = parts[index + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty() || patterns.isEmpty())
            continue;
        // Qt reads the patterns from the last brackets of the description.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // Input "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg||" gives the description "JPEG" and the patterns
        // "*.jpg *.jpeg", so the result is "JPEG (*.jpg *.jpeg)".
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace glimmora
