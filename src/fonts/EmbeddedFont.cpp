#include "fonts/EmbeddedFont.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>

namespace sorvan {

namespace {

Q_LOGGING_CATEGORY(lcFonts, "sorvan.fonts")

QString RegisterEmbeddedFaces() {
    QString family;
    for (const char* face : {":/fonts/SorvanSans-Regular.ttf", ":/fonts/SorvanSans-Bold.ttf"}) {
        // Registered from the program's own (uncompressed) resource pages, not from a copy read into the
        // heap as a registration by file name makes.
        const QResource resource(QString::fromLatin1(face));
        const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                           ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                 reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                           : QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        if (id < 0) {
            qCWarning(lcFonts) << "the embedded face" << face << "could not be registered";
            continue;
        }
        if (family.isEmpty() && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).constFirst();
    }
    return family;
}

} // namespace

QString EmbeddedSansFamily() {
    // Registered once; a function-local static is initialised once even when first called from two threads.
    static const QString family = RegisterEmbeddedFaces();
    return family;
}

QFont EmbeddedSansFont(int pixelSize, bool bold) {
    QFont font;
    const QString family = EmbeddedSansFamily();
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace sorvan
