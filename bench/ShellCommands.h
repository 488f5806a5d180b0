#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdlib>

// Running the command-line tools the benchmarks compare with, through the shell.

inline QByteArray quoted(const QString& path)
{
    return "'" + QFile::encodeName(path) + "'";
}

inline bool succeeds(const QByteArray& command)
{
    return std::system(command.constData()) == 0;
}

inline bool toolIsThere(const char* tool)
{
    return succeeds(QByteArray("command -v ") + tool + " > /dev/null 2>&1");
}

inline QByteArray silenced(const QByteArray& command)
{
    return command + " > /dev/null 2>&1 < /dev/null";
}
