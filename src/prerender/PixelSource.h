// For the build's tools that render pictures into the program: a C++ source that defines one table of
// BuiltInImage (BuiltInImage.h), the pixels of each image in an array of their own.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <vector>

namespace sorvan {

struct SourceImage {
    QByteArray note; // a comment above its pixels (where it came from), or empty
    QImage image;    // premultiplied ARGB
};

// maker: the tool's name, for the file's first line; header: what the table's type and declaration come
// from; tableHead: the table's definition up to "=" ("const BuiltInImage Icons[]"); after: definitions
// that follow the table.
inline QByteArray BuiltInImageSource(const char* maker, const char* header, const QByteArray& tableHead,
                                     const std::vector<SourceImage>& images, const QByteArray& after = {}) {
    QByteArray out = QByteArray("// Made by ") + maker +
                     " when the build's drawings change; not to be edited.\n#include \"" + header +
                     "\"\n\nnamespace sorvan {\n\nnamespace {\n\n";
    QByteArray table = tableHead + " = {\n";
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& image = images[i].image;
        const QByteArray name = "Pixels" + QByteArray::number(qulonglong(i));
        if (!images[i].note.isEmpty())
            out += "// " + images[i].note + '\n';
        out += "alignas(4) const quint32 " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += ((x % 8) == 0 ? "\n    0x" : " 0x") +
                       QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
        }
        out += "\n};\n\n";
        table += "    {" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
                 ", " + name + "},\n";
    }
    return out + "} // namespace\n\n" + table + "};\n" + after + "\n} // namespace sorvan\n";
}

// Writes text to path whole; false when it could not be written.
inline bool WriteSourceFile(const char* path, const QByteArray& text) {
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() &&
           file.flush();
}

} // namespace sorvan
