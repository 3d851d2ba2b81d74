// Renders every drawing of the console at its catalogue size for an ordinary screen into a C++ source:
//     prerender_artwork OUT.cpp
// The build runs it, so the pixels always match the SVGs; it draws with DrawPicture, the program's own
// renderer, so the console looks the same whichever way a picture was made.
#include "console/PictureDrawing.h"
#include "prerender/PixelSource.h"

#include <cstdio>
#include <utility>
#include <vector>

using namespace sorvan;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    std::vector<SourceImage> images;
    for (int r = 0; r < PictureRoleCount; ++r) {
        const auto role = PictureRole(r);
        QImage image = DrawPicture(role, PictureSize(role), 1.0);
        if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "%s: cannot draw %s\n", argv[0], qPrintable(PictureResource(role)));
            return 1;
        }
        images.push_back({PictureResource(role).toUtf8(), std::move(image)});
    }
    const QByteArray source =
        BuiltInImageSource("prerender_artwork", "console/PrerenderedArtwork.h",
                           "const BuiltInImage PrerenderedArtwork[PictureRoleCount]", images);
    if (!WriteSourceFile(argv[1], source)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
