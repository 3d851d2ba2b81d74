// The drawings: one per role, at the catalogue's size, on a transparent ground; idle forms in grey only,
// active forms in colour, so a lit lamp never reads as an idle one.
#include "console/PictureCatalogue.h"
#include "console/PictureDrawing.h"
#include "console/PrerenderedArtwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

using namespace sorvan;

namespace {

struct Ink {
    int drawn = 0;    // pixels with any paint
    int coloured = 0; // pixels whose red, green and blue differ
};

Ink InkOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128)
                continue;
            ++ink.drawn;
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 24)
                ++ink.coloured;
        }
    return ink;
}

// Each lit role and its idle twin.
const std::pair<PictureRole, PictureRole> Lamps[] = {
    {PictureRole::StudentActive, PictureRole::StudentIdle},
    {PictureRole::PartnerActive, PictureRole::PartnerIdle},
    {PictureRole::GroupOn, PictureRole::GroupOff},
    {PictureRole::GroupAllOn, PictureRole::GroupAllOff},
    {PictureRole::TapeActive, PictureRole::TapeIdle},
    {PictureRole::PcActive, PictureRole::PcIdle},
    {PictureRole::CdActive, PictureRole::CdIdle},
    {PictureRole::TvActive, PictureRole::TvIdle},
    {PictureRole::RecLampOn, PictureRole::RecLampOff},
    {PictureRole::PlayLampOn, PictureRole::PlayLampOff},
    {PictureRole::PairOn, PictureRole::PairOff},
    {PictureRole::MicOn, PictureRole::MicOff},
    {PictureRole::BeepOn, PictureRole::BeepOff},
    {PictureRole::ListenOn, PictureRole::ListenOff},
};

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void everyRoleIsDrawnAtItsSize();
    void idleIsGreyAndActiveIsColoured();
    void sharpOnScaledScreens();
    void prerenderedAsDrawn();
};

void TestArtwork::everyRoleIsDrawnAtItsSize() {
    PictureCatalogue catalogue;
    for (int r = 0; r < PictureRoleCount; ++r) {
        const auto role = PictureRole(r);
        QVERIFY2(QFile::exists(PictureResource(role)), qPrintable(PictureResource(role)));
        const QImage& image = catalogue.Image(role, 1.0);
        QCOMPARE(image.size(), PictureSize(role));
        const Ink ink = InkOf(image);
        // Something is drawn, and the ground around it stays transparent.
        QVERIFY2(ink.drawn > 20, qPrintable(PictureResource(role)));
        QVERIFY2(ink.drawn < image.width() * image.height(), qPrintable(PictureResource(role)));
    }
    QCOMPARE(PictureSize(PictureRole::GroupOn), QSize(32, 105));
    QCOMPARE(PictureSize(PictureRole::GroupAllOff), QSize(50, 145));
    QCOMPARE(PictureSize(PictureRole::Separator), QSize(10, 100));
}

void TestArtwork::idleIsGreyAndActiveIsColoured() {
    PictureCatalogue catalogue;
    for (const auto& [active, idle] : Lamps) {
        const Ink lit = InkOf(catalogue.Image(active, 1.0));
        const Ink grey = InkOf(catalogue.Image(idle, 1.0));
        const QByteArray name = PictureResource(active).toLatin1();
        QVERIFY2(grey.coloured == 0, name.constData());
        QVERIFY2(lit.coloured * 5 >= lit.drawn, name.constData()); // at least a fifth of it in colour
    }
}

void TestArtwork::sharpOnScaledScreens() {
    PictureCatalogue catalogue;
    const QImage& doubled = catalogue.Image(PictureRole::StudentActive, 2.0);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QCOMPARE(doubled.size(), QSize(64, 64)); // drawn from the vector at the screen's own pixels
    // Cached: the same image comes back.
    QCOMPARE(&catalogue.Image(PictureRole::StudentActive, 2.0), &doubled);
}

// What the build rendered ahead is what the renderer draws now, pixel for pixel, and the catalogue hands
// it out at the designed size.
void TestArtwork::prerenderedAsDrawn() {
    PictureCatalogue catalogue;
    for (int r = 0; r < PictureRoleCount; ++r) {
        const auto role = PictureRole(r);
        const QImage prerendered = PrerenderedPicture(role);
        QCOMPARE(prerendered.size(), PictureSize(role));
        QVERIFY2(prerendered == DrawPicture(role, PictureSize(role), 1.0), qPrintable(PictureResource(role)));
        // In place: the built-in pixels themselves, not a copy.
        QVERIFY2(catalogue.Image(role, 1.0).constBits() == prerendered.constBits(),
                 qPrintable(PictureResource(role)));
    }
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
