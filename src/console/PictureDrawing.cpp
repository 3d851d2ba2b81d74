/*
 * Maps each picture role to an SVG resource and a designed size, and renders that SVG into an
 * image. One table, indexed by the role's enum value, feeds both lookups, so roles and table rows
 * must be added or moved together. DrawPicture takes the file from the table but the size from its
 * caller.
 */
#include "console/PictureDrawing.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace sorvan {

namespace {

struct RoleArt {
    const char* file;
    int width;
    int height;
};

// In the order of PictureRole.
constexpr std::array<RoleArt, PictureRoleCount> Art{{
    {"student-active", 32, 32}, {"student-idle", 32, 32},   {"partner-active", 32, 32},
    {"partner-idle", 32, 32},   {"group-on", 32, 105},      {"group-off", 32, 105},
    {"group-all-on", 50, 145},  {"group-all-off", 50, 145}, {"tape-active", 32, 32},
    {"tape-idle", 32, 32},      {"pc-active", 32, 32},      {"pc-idle", 32, 32},
    {"cd-active", 32, 32},      {"cd-idle", 32, 32},        {"tv-active", 32, 32},
    {"tv-idle", 32, 32},        {"rec-lamp-on", 32, 32},    {"rec-lamp-off", 32, 32},
    {"play-lamp-on", 32, 32},   {"play-lamp-off", 32, 32},  {"pair-on", 32, 32},
    {"pair-off", 32, 32},       {"mic-on", 32, 32},         {"mic-off", 32, 32},
    {"beep-on", 32, 32},        {"beep-off", 32, 32},       {"listen-on", 32, 32},
    {"listen-off", 32, 32},     {"group", 32, 32},          {"teacher", 32, 32},
    {"headphones", 32, 32},     {"arrow-left", 32, 32},     {"arrow-right", 32, 32},
    {"speak-listen", 32, 32},   {"pair-link", 32, 32},      {"separator", 10, 100},
}};

} // namespace

QSize PictureSize(PictureRole role) {
    const RoleArt& art = Art[std::size_t(role)];
    return {art.width, art.height};
}

QString PictureResource(PictureRole role) {
    return QStringLiteral(":/console/artwork/%1.svg").arg(QLatin1String(Art[std::size_t(role)].file));
}

QImage DrawPicture(PictureRole role, QSize size, qreal devicePixelRatio) {
    // The buffer is in device pixels, rounded to whole ones: 32 by 32 at ratio 1.5 gives 48 by 48.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage starts with uninitialised pixels, and a drawing need not cover them all.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(PictureResource(role));
    QPainter painter(&image);
    // The ratio set on the image lets the painter work in logical pixels, so the target is the
    // unscaled size.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

} // namespace sorvan
