#pragma once

#include "PictureFormat.h"

#include "core/SettingsStore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace glimmora {

using FormatFactory = std::function<std::unique_ptr<PictureFormat>()>;

// One registered extension.
struct FormatEntry {
    QString extension;  // with its dot
    QString name;
    QString description;
    quint32 capabilities = 0;
    bool external = false;  // from a plug-in
    int format = 0;         // entries of one format share this number and their factory
    bool readable() const { return capabilities & FormatCapability::CanRead; }
    bool writable() const { return capabilities & FormatCapability::CanWrite; }
};

// One registered format, described by its first extension.
struct FormatDescriptor {
    QString firstExtension;
    QString name;
    bool readable = false;
    bool writable = false;
    QString saveFilter;  // "Name (patterns)|patterns|" for writable formats
};

// Which picture formats there are, which extension belongs to which, and what each can do. Filled
// once at start-up, then only read (also from worker threads).
class FormatRegistry {
public:
    // Registers the extensions of the format the factory makes that are not registered yet (the
    // first registration of an extension wins). A format that can neither read nor write is not
    // registered. The format's properties setting is handed to it. Returns whether any extension
    // was registered.
    bool registerFormat(const FormatFactory& factory, bool external, SettingsStore& settings);

    // A new format object for the path's extension, or none.
    std::unique_ptr<PictureFormat> createFor(const QString& path) const;
    // Whether the path is of the format registered for the extension (".jpg" for JPEG files).
    bool sameFormat(const QString& path, const QString& extension) const;
    bool isReadablePicture(const QString& name) const;
    // Whether the format registered for the name's extension can write.
    bool isWritablePicture(const QString& name) const;

    QStringList readableExtensions() const;
    // The names of the writable formats, joined by ", " (the last format of all joins with "or").
    QString writableFormatNames() const;
    // "Name (patterns)|patterns|" for each writable format, as save dialogs take it.
    QString saveFilter() const;

    const QList<FormatEntry>& entries() const { return entries_; }
    const QList<FormatDescriptor>& descriptors() const { return descriptors_; }

    // Stores the properties of every format in its setting; called when the program ends.
    void storeProperties(SettingsStore& settings) const;
    // Forgets every format from a plug-in, before its library is released. Plug-ins register
    // after the built-in formats, so theirs are the last formats.
    void removeExternal();

private:
    const FormatEntry* entryFor(const QString& path) const;

    QList<FormatEntry> entries_;
    // By format number.
    QList<FormatFactory> factories_;
    QList<FormatDescriptor> descriptors_;
};

// The setting that keeps a format's properties: "<name>_property".
QString formatPropertyKey(const QString& formatName);

// Turns a filter of the form "Description|patterns|Description|patterns||" into the form of Qt's
// file dialogs: "Description (patterns);;Description (patterns)".
QString fileDialogFilter(const QString& barSeparatedFilter);

} // namespace glimmora
