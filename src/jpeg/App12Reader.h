#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace glimmora {

// The lines of an APP12 payload:
// - an editor's "Ducky" record: the line "Adobe (Ducky)=", then one line a field, "Quality=80",
//   "Comment=..." and "Copyright=..." for the fields it defines and "=" with the printable bytes
//   for others;
// - camera text otherwise: lines ended by a carriage return, without control characters and
//   without empty lines; when a line starts with "[", the lines after the first such section line
//   that are not section lines themselves get two blanks in front.
QStringList readApp12(QByteArrayView payload);

// The row of an APP12 line: the name before its first "=" and the value after it, both trimmed.
// A "timedate" value of seconds since 1970 becomes that time (UTC) in the form
// "Thu Jan  1 00:00:00 1970".
struct App12Row {
    QString name;
    QString value;

    bool operator==(const App12Row&) const = default;
};
App12Row app12Row(const QString& line);

} // namespace glimmora
