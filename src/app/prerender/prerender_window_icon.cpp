// Renders the program's icon at the sizes a window's icon is handed to the desktop into a C++ source:
//     prerender_window_icon ICON.svg OUT.cpp SIZE [SIZE ...]
// The build runs it, so the built-in icon always matches the SVG.
#include "app/prerender/IconImage.h"
#include "prerender/PixelSource.h"

#include <QString>
#include <cstdio>
#include <vector>

using namespace sorvan;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT.cpp SIZE [SIZE ...]\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s as SVG\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<SourceImage> images;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not a size in pixels: %s\n", argv[0], argv[i]);
            return 2;
        }
        images.push_back({{}, RenderIconImage(renderer, size)});
    }
    const QByteArray source = BuiltInImageSource(
        "prerender_window_icon", "app/WindowIcon.h", "const BuiltInImage WindowIconImages[]", images,
        "const int WindowIconImageCount = " + QByteArray::number(argc - 3) + ";\n");
    if (!WriteSourceFile(argv[2], source)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
