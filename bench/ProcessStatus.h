#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

// A field of /proc/self/status given in kB (such as "VmRSS:" or "VmHWM:"), or nothing.
inline std::optional<qint64> statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return std::nullopt;
}
