#pragma once

#include "catalogue/PictureFormat.h"
#include "core/StringTable.h"

namespace glimmora {

// A built-in format as the registry sees it; what each can do with files comes with the
// decoders and writers of the format.
class BuiltInFormat : public PictureFormat {
public:
    BuiltInFormat(QString name, QString extensions, int descriptionText, quint32 capabilities)
        : name_(std::move(name)), extensions_(std::move(extensions)), descriptionText_(descriptionText),
          capabilities_(capabilities)
    {
    }

    QString extensions() const override { return extensions_; }
    QString name() const override { return name_; }
    QString description() const override { return text(descriptionText_); }
    quint32 capabilities() const override { return capabilities_; }

private:
    QString name_;
    QString extensions_;
    int descriptionText_;
    quint32 capabilities_;
};

} // namespace glimmora
