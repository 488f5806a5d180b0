#pragma once

#include <QList>
#include <QString>

namespace glimmora {

// The text of a picture list file: one picture name a line, optionally followed by a separator
// ("," ";" or "=") and a comment, as in
//     "/photos/sample1.jpg" , "This is a sample comment 1"
//     /photos/sample2.jpg,This is a sample comment 2
// A name or comment in double quotes may hold separators, and two double quotes stand for one;
// quoted names may even hold line ends, quoted comments may not. Unquoted names end at the first
// separator or line end; unquoted comments run to the line end. Blanks are kept.

struct PictureListLine {
    QString name;
    QString comment;
};

// The names in the order they appear, each with its comment (empty when it has none).
QList<PictureListLine> parsePictureListText(const QString& text);

// One line for a picture and its comment (none when empty), ending with "\r\n", quoted where
// needed so that parsePictureListText gives back exactly this path and comment. Line ends in the
// comment become blanks, since a comment is one line.
QString pictureListLine(const QString& path, const QString& comment);

} // namespace glimmora
