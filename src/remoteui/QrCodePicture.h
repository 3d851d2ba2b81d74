// A QR code drawn with QPainter, black modules on white with the four-module quiet zone, each module
// a whole number of pixels so that a phone's camera reads it from the projector too.
#pragma once

#include <QImage>
#include <QString>

namespace sorvan::remote {

// The code of text at about side pixels (never smaller than one pixel a module); a null image when the
// text does not fit a QR code.
QImage QrCodePicture(const QString& text, int side);

} // namespace sorvan::remote
