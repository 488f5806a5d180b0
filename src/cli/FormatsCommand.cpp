/*
 * Lists the registered picture formats. runFormats accepts either no arguments or exactly --json.
 * It then builds a ProgramSession from the executable's path, so plug-ins load as they do at
 * startup. Each FormatEntry is printed either into an indented JSON array or as an aligned table
 * row, with capabilityText and origin supplying wording shared by both forms.
 */
#include "FormatsCommand.h"

#include "app/startup/ProgramSession.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace glimmora::cli {
namespace {

const char* const usage =
    "Usage: glimmora-cli formats [--json]\n\n"
    "Lists every picture file extension Glimmora knows, in the order the formats were registered:\n"
    "the format's name, its capability word in hexadecimal (0x1 read, 0x2 write, ...), whether it\n"
    "is built in or comes from a plug-in, and its description. Plug-ins are loaded from the\n"
    "program's folder, as when Glimmora starts.\n\n"
    "Options:\n"
    "  --json   print a JSON array of objects instead of a table\n";

QString capabilityText(quint32 capabilities)
{
    // The prefix is added after upper-casing, so it stays "0x". The digits are padded to at least
    // four: 3 gives "0x0003".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(capabilities, 4, 16, QLatin1Char('0')).toUpper();
}

QString origin(const FormatEntry& entry) { return entry.external ? QStringLiteral("plug-in") : QStringLiteral("built-in"); }

int runFormats(const QStringList& arguments, CliStreams& streams)
{
    // Only the exact list ["--json"] counts as JSON mode. --json combined with anything else is
    // rejected below, naming the first argument.
    const bool json = arguments == QStringList{QStringLiteral("--json")};
    if (!json && !arguments.isEmpty()) {
        streams.err << QStringLiteral("glimmora-cli formats: unexpected \"%1\"\n").arg(arguments.first()) << usage;
        return 2;
    }

    // The session, and with it the plug-in loading, is created only after the arguments are
    // accepted.
    ProgramSession session(QCoreApplication::applicationFilePath(), {});
    const QList<FormatEntry>& entries = session.formats.entries();
    if (json) {
        QJsonArray rows;
        for (const FormatEntry& entry : entries) {
            // JSON gives the capabilities as hex text and also as readable and writable booleans.
            rows.append(QJsonObject{{QStringLiteral("extension"), entry.extension},
                                    {QStringLiteral("name"), entry.name},
                                    {QStringLiteral("description"), entry.description},
                                    {QStringLiteral("capabilities"), capabilityText(entry.capabilities)},
                                    {QStringLiteral("readable"), entry.readable()},
                                    {QStringLiteral("writable"), entry.writable()},
                                    {QStringLiteral("plugin"), entry.external}});
        }
        streams.out << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
        return 0;
    }
    for (const FormatEntry& entry : entries) {
        // Extension and name are left-aligned in 7 characters, capabilities in 6 and origin in 8.
        // Longer values push the later columns right.
        streams.out << QStringLiteral("%1 %2 %3 %4 %5\n")
                           .arg(entry.extension, -7)
                           .arg(entry.name, -7)
                           .arg(capabilityText(entry.capabilities), -6)
                           .arg(origin(entry), -8)
                           .arg(entry.description);
    }
    return 0;
}

} // namespace

CliCommand formatsCommand()
{
    return {QStringLiteral("formats"), QStringLiteral("list the picture formats and what each can do"),
            QString::fromLatin1(usage), runFormats};
}

} // namespace glimmora::cli
