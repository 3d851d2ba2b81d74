// Renders the program's icon at the sizes a window's icon is handed to the desktop into a C++ source:
//     prerender_window_icon ICON.svg OUT.cpp SIZE [SIZE ...]
// The build runs it, so the built-in icon always matches the SVG.
#include "app/prerender/IconImage.h"

#include <QFile>
#include <QString>
#include <cstdio>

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
    QByteArray out =
        "// Made by prerender_window_icon from the program's SVG icon; the build makes it again\n"
        "// when the icon changes.\n#include \"app/WindowIcon.h\"\n\nnamespace sorvan {\n\nnamespace {\n\n";
    QByteArray table = "const WindowIconImage WindowIconImages[] = {\n";
    const int count = argc - 3;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not a size in pixels: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QImage image = sorvan::RenderIconImage(renderer, size);
        const QByteArray name = "Pixels" + QByteArray::number(size);
        out += "alignas(4) const quint32 " + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out += ((x % 8) == 0 ? "\n    0x" : " 0x") +
                       QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
        }
        out += "\n};\n\n";
        table += "    {" + QByteArray::number(size) + ", " + name + "},\n";
    }
    out += "} // namespace\n\n" + table +
           "};\nconst int WindowIconImageCount = " + QByteArray::number(count) +
           ";\n\n} // namespace sorvan\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size() ||
        !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
