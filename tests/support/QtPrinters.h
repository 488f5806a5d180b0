#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// Lets failing expectations show texts and bytes readably instead of as raw object bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '[' << bytes.toHex(' ').toStdString() << ']';
}
