/*
 * Gives each optional operation of a picture format the answer of a format that cannot do it, so a
 * real format overrides only what it supports. Reads, decodes and thumbnails give an empty
 * optional; writes and transforms give false; orientation calls give -1; text queries give empty
 * text. Only isPanorama does real work, from the geometry the last header read or decode left
 * together with the decode options. Callers must take an empty result, false or -1 as nothing
 * done.
 */
#include "PictureFormat.h"

namespace glimmora {

// The properties are dropped, and properties() below gives empty text, so such a format has
// nothing to keep in its setting.
void PictureFormat::setProperties(const QString&) {}

QString PictureFormat::properties() const { return {}; }

bool PictureFormat::propertyDialog(QWidget*) { return false; }

// Relies on geometry_ as readHeader or a decode last set it; before either it judges the default
// geometry.
bool PictureFormat::isPanorama() const { return plugin::isPanoramaShape(geometry_, options_); }

QString PictureFormat::informationText(const QString&, qint64, const QString&) { return {}; }

QString PictureFormat::readInformation(const QString&) { return {}; }

QString PictureFormat::textQuery(const QString&, const QString&) { return {}; }

std::optional<PictureSummary> PictureFormat::readSummary(const QString&) { return std::nullopt; }

bool PictureFormat::readHeader(const QString&) { return false; }

std::optional<QByteArray> PictureFormat::embeddedAudio(const QString&) { return std::nullopt; }

std::optional<QByteArray> PictureFormat::colourProfile(const QString&) { return std::nullopt; }

bool PictureFormat::writeComment(const QString&, const QString&) { return false; }

// No pixels are delivered and geometry_ is left as it was.
std::optional<RgbPixels> PictureFormat::decodeFile(const QString&, QSize, DecodeScale, bool) { return std::nullopt; }

std::optional<EmbeddedThumbnail> PictureFormat::embeddedThumbnail(const QString&, bool)
{
    return std::nullopt;
}

std::optional<RgbPixels> PictureFormat::decodeMemory(const QByteArray&, QSize, DecodeScale, bool)
{
    return std::nullopt;
}

bool PictureFormat::writeFile(const QString&, const RgbPixels&, int, int, bool) { return false; }

bool PictureFormat::rotateRight(const QString&, int) { return false; }

bool PictureFormat::rotateLeft(const QString&, int) { return false; }

bool PictureFormat::mirrorLeftRight(const QString&, int) { return false; }

bool PictureFormat::mirrorTopBottom(const QString&, int) { return false; }

bool PictureFormat::mirrorMainDiagonal(const QString&, int) { return false; }

bool PictureFormat::mirrorSubDiagonal(const QString&, int) { return false; }

bool PictureFormat::makeGreyscale(const QString&, int) { return false; }

bool PictureFormat::removePictureData(const QString&, int) { return false; }

// -1 is the same answer as a value out of range or already stored, so callers need no separate
// case.
int PictureFormat::writeOrientation(const QString&, int) { return -1; }

int PictureFormat::readOrientation(const QString&) { return -1; }

bool PictureFormat::losslessCopy(const QString&, const QString&, QRect, int) { return false; }

bool PictureFormat::losslessTransform(const QString&, int, int) { return false; }

} // namespace glimmora
