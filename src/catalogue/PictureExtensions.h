#pragma once

#include <QString>
#include <QStringList>

namespace glimmora {

// Which file names are pictures (by the extensions of the readable formats) and which are
// picture list files (by the picture-list extension). Both tests ignore letter case.
class PictureExtensions {
public:
    // The readable extensions, each with its dot: ".jpg".
    void setReadable(const QStringList& extensions);
    const QStringList& readable() const { return readable_; }
    bool hasPictureExtension(QStringView name) const;

    // Normalised as the settings normalise it ("txt" becomes ".txt").
    void setPictureListExtension(const QString& extension);
    const QString& pictureListExtension() const { return listExtension_; }
    bool isPictureListFile(QStringView name) const;

private:
    QStringList readable_;
    QString listExtension_ = QStringLiteral(".csv");
};

} // namespace glimmora
