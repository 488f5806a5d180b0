#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace glimmora::test {

// Our reading of a JPEG file's EXIF data (readExifData) against exiftool's. Checked:
// - every tag exiftool reads in the standard directories (IFD0, ExifIFD, GPS, InteropIFD, IFD1,
//   SubIFD) stands in the same directory of ours with the same value;
// - every tag exiftool reads by number in the maker note of Canon, Nikon (with its preview IFD),
//   Olympus, Casio and Fujifilm stands somewhere in our maker note with the same number and raw
//   value; the blocks exiftool decodes from one entry's bytes (Canon's arrays and the like) are
//   matched through the entry that holds them;
// - PrintIM blocks: the version.
// exiftool's value conversions that survive its "-n" are undone in one place, the rules in
// ExiftoolComparison.cpp, each with its reason.

// The exiftool program found on the PATH; empty when it is not installed.
QString exiftoolProgram();

// exiftool's reading of the files, one JSON object each, keyed by the paths as given; all files
// in one run of exiftool ("-j -n -D -G1:4:5 -api SavePath=1 -a -u"). Empty with the reason in
// *error when exiftool could not be run or gave no readable answer.
QMap<QString, QJsonObject> exiftoolReadings(const QStringList& paths, QString* error = nullptr);
// The same with exiftool's options given ("-j" is added).
QMap<QString, QJsonObject> exiftoolReadings(const QStringList& options, const QStringList& paths,
                                            QString* error = nullptr);

// Where our reading of the file differs from exiftool's reading of it, one line for people per
// difference, such as "Olympus 0x2010 Equipment: missing" or
// "ExifIFD 0x9201 ShutterSpeedValue: ours 0.0025, exiftool 0.00250034"; sorted by directory and
// tag. Empty when they agree.
QStringList exifDifferences(const QString& path, const QJsonObject& exiftoolReading);

// The same, running exiftool on the file first. When exiftool cannot be run, the one line says so.
QStringList exifDifferences(const QString& path);

} // namespace glimmora::test
