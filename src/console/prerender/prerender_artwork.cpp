// Renders every drawing of the console at its catalogue size for an ordinary screen into a C++ source:
//     prerender_artwork OUT.cpp
// The build runs it, so the pixels always match the SVGs; it draws with DrawPicture, the program's own
// renderer, so the console looks the same whichever way a picture was made.
#include "console/PictureDrawing.h"

#include <QFile>
#include <QString>
#include <cstdio>

using namespace sorvan;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    QByteArray out;
    out += "// Made by prerender_artwork from the SVG drawings; the build makes it again when they change.\n"
           "#include \"console/PrerenderedArtwork.h\"\n\nnamespace sorvan {\n\nnamespace {\n\n";
    QByteArray table = "const PrerenderedImage PrerenderedArtwork[PictureRoleCount] = {\n";
    for (int r = 0; r < PictureRoleCount; ++r) {
        const auto role = PictureRole(r);
        const QImage image = DrawPicture(role, PictureSize(role), 1.0);
        if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "%s: cannot draw %s\n", argv[0], qPrintable(PictureResource(role)));
            return 1;
        }
        out += "// " + PictureResource(role).toUtf8() + "\nalignas(4) const quint32 Pixels" +
               QByteArray::number(r) + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += ((x % 8) == 0 ? "\n    0x" : " 0x") + QByteArray::number(line[x], 16).rightJustified(8, '0') +
                       ',';
        }
        out += "\n};\n\n";
        table += "    {" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
                 ", Pixels" + QByteArray::number(r) + "},\n";
    }
    out += "} // namespace\n\n" + table + "};\n\n} // namespace sorvan\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size() ||
        !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
