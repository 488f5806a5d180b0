#pragma once

#include "TagDictionary.h"

#include "core/MessageFormat.h"

#include <QString>
#include <QVariantList>

namespace glimmora {

// The English names, value texts and formats of the EXIF display, or their translations when
// the reader asked for them.
struct ExifWording {
    bool translate = false;

    QString text(const QString& english) const { return translate ? translated(english) : english; }
    QString text(const char* english) const { return text(QString::fromUtf8(english)); }

    // The format is translated, never the arguments: they come from the file.
    QString format(const char* englishFormat, const QVariantList& arguments) const
    {
        return formatMessage(text(englishFormat), arguments);
    }
};

} // namespace glimmora
