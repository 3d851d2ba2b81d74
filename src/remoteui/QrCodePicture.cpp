/*
 * Encodes the text with qrcodegen and paints it module by module into a QImage, shifted by the
 * quiet zone.
 */
#include "remoteui/QrCodePicture.h"

#include <QPainter>
#include <qrcodegen.hpp>

#include <algorithm>
#include <stdexcept>

namespace sorvan::remote {

QImage QrCodePicture(const QString& text, int side) {
    constexpr int QuietZone = 4;
    try {
        const qrcodegen::QrCode code =
            qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int modules = code.getSize() + 2 * QuietZone;
        // Whole division rounds down: 29 modules and the zone make 37, 240 / 37 gives 6, and the
        // picture is 222 pixels wide, not 240.
        const int scale = std::max(1, side / modules);
        QImage image(modules * scale, modules * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int y = 0; y < code.getSize(); ++y)
            for (int x = 0; x < code.getSize(); ++x)
                if (code.getModule(x, y))
                    painter.fillRect((x + QuietZone) * scale, (y + QuietZone) * scale, scale, scale, Qt::black);
        return image;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace sorvan::remote
