// Writes the example program folder: book icons, the splash picture, an example album with
// photos drawn here (so their licence is the project's own) and the album index.
#include "albums/TAlbumStore.h"
#include "codecs/TJpegEncoder.h"
#include "common/PhotoInfo.h"
#include "platform/TFileLock.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>

namespace {

// QImage's save reports failure only by its result; the exception carries it to main, which ends
// with code 1.
void SaveBmp(const QImage& image, const QString& path) {
    // 24-bit Windows bitmap, as the programs expect their glyphs.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QImage Book(bool open) {
    // Sized for the album overview's 110-pixel cards; the bottom-left colour is the
    // background the overview makes transparent.
    QImage image(96, 72, QImage::Format_RGB888);
    // Nothing drawn below may reach the bottom-left corner, or the transparent colour would
    // change. Antialiasing stays off for a like reason: blended edge pixels would no longer equal
    // the background and would show as a coloured fringe.
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 96), 2));
    if (open) {
        // Two pages on a blue cover, ruled, bending towards the spine.
        p.setBrush(QColor(40, 80, 180));
        p.drawRoundedRect(QRectF(4, 10, 88, 56), 4, 4);
        p.setBrush(QColor(250, 250, 235));
        // The two pages mirror each other about x = 48, the middle of the picture: 8 pairs with 88
        // and 47 with 49.
        p.drawPolygon(QPolygonF({{8, 8}, {47, 13}, {47, 62}, {8, 58}}));
        p.drawPolygon(QPolygonF({{88, 8}, {49, 13}, {49, 62}, {88, 58}}));
        p.setPen(QPen(QColor(170, 170, 170), 1));
        // Five lines on each page, at y = 22, 29, 36, 43 and 50, each 3 pixels lower at the spine
        // to follow the bend.
        for (int y = 22; y <= 50; y += 7) {
            p.drawLine(QPointF(13, y), QPointF(43, y + 3));
            p.drawLine(QPointF(53, y + 3), QPointF(83, y));
        }
    } else {
        // A closed blue book seen from the front, pages showing at the bottom.
        p.setBrush(QColor(250, 250, 235));
        // Drawn before the cover, which reaches down to y = 62 and hides the top of the pages;
        // only the strip below stays visible.
        p.drawRect(QRectF(26, 60, 46, 6));
        p.setBrush(QColor(40, 80, 180));
        p.drawRoundedRect(QRectF(22, 4, 52, 58), 4, 4);
        p.setPen(QPen(QColor(20, 50, 130), 3));
        p.drawLine(QPointF(29, 6), QPointF(29, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 0));
        p.drawRect(QRectF(36, 20, 30, 10));
    }
    p.end();
    return image;
}

QImage Splash() {
    QImage image(420, 260, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs straight down over the full height, as both x values are 0.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(20, 40, 120));
    sky.setColorAt(1, QColor(240, 140, 60));
    p.fillRect(image.rect(), sky);
    // A talk balloon, what the program is about.
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 3));
    QPainterPath balloon;
    balloon.addEllipse(QRectF(150, 30, 240, 120));
    QPainterPath tail;
    // Both ends of the tail's base lie inside the ellipse, so the two shapes overlap and unite
    // without a gap; the tip hangs 45 pixels below the balloon.
    tail.moveTo(220, 140);
    tail.lineTo(190, 195);
    tail.lineTo(255, 146);
    // The united path gets one outline; drawn separately, the black line of the balloon would cut
    // across the root of the tail.
    p.drawPath(balloon.united(tail));
    p.setPen(Qt::black);
    // Qt takes a substitute when the font is not installed, so the lettering may differ between
    // machines.
    p.setFont(QFont(QStringLiteral("Comic Sans MS"), 20, QFont::Bold));
    p.drawText(QRectF(150, 30, 240, 120), Qt::AlignCenter, QStringLiteral("Zeduda\nKwinto"));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 11));
    p.drawText(QRectF(20, 220, 380, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version 1.7 - freeware"));
    return image;
}

// A landscape: sky, sun, hills and some texture so it compresses like a photo.
QImage Landscape(QColor skyTop, QColor skyBottom, QColor land, QColor sun, unsigned seed) {
    QImage image(640, 480, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at y = 300; below that the bottom colour simply continues.
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    p.fillRect(image.rect(), sky);
    // A fixed seed gives the same picture on each run. The draws form one sequence, so adding or
    // reordering one changes everything drawn after it.
    QRandomGenerator random(seed);
    // The sun's centre falls between x = 140 and 499, so its radius of 70 stays inside the
    // picture.
    QRadialGradient glow(QPointF(140 + random.bounded(360), 110), 70);
    glow.setColorAt(0, sun);
    // The outer colour is the sun's own with alpha 0, so the glow fades out without a dark or
    // tinted rim.
    glow.setColorAt(1, QColor(sun.red(), sun.green(), sun.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(glow.center()), 70, 70);
    // Drawn from back to front, with bases at y = 250, 310 and 370, so each nearer hill covers the
    // foot of the one behind.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        const int base = 250 + layer * 60;
        // The path starts and ends at the bottom corners, so the fill reaches from the ridge to
        // the lower edge.
        hill.moveTo(0, 480);
        hill.lineTo(0, base);
        for (int x = 0; x <= 640; x += 40)
            hill.lineTo(x, base - random.bounded(30 + layer * 10));
        hill.lineTo(640, 480);
        // A factor of 100 leaves the colour as it is; the nearer layers use 135 and 170 and come
        // out darker.
        p.setBrush(land.darker(100 + layer * 35));
        p.drawPath(hill);
    }
    // The speckles fall between y = 300 and 479, on the land.
    for (int i = 0; i < 4000; ++i) {
        const int x = random.bounded(640);
        const int y = 300 + random.bounded(180);
        // Factors run from 90 to 119: below 100 the point gets darker, above it lighter. Each
        // point starts from the colour already there, so the shading of the hills is kept.
        p.setPen(QColor(image.pixelColor(x, y).lighter(90 + random.bounded(30))));
        p.drawPoint(x, y);
    }
    return image;
}

// The folder must end with a slash, as the name is appended directly.
void Photo(const QString& folder, const QString& name, const QImage& image, const QString& device) {
    const QString path = folder + name;
    TJpegEncoder::EncodeToFile(image, path, 90);
    WritePhotoInfo(path, device);
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the fonts that a QGuiApplication sets up, so it exists before any picture
    // is made.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-example-folder FOLDER\n");
        // Code 2 means wrong usage, 1 a failure during the work and 0 success.
        return 2;
    }
    try {
        const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
        // Comes before the first SaveBmp, which cannot write into a folder that does not exist.
        QDir().mkpath(out);
        SaveBmp(Book(true), out + QStringLiteral("/Bookopen.bmp"));
        SaveBmp(Book(false), out + QStringLiteral("/Bookclose.bmp"));
        SaveBmp(Splash(), out + QStringLiteral("/splash.bmp"));

        // A fresh index with the default album "Example" in Album1, and one more album.
        QFile::remove(out + QStringLiteral("/") + QLatin1String(TAlbumStore::IndexFileName));
        const TAlbumStore store(out);
        // The answer is dropped: the call is made for what it does to the new index, ahead of the
        // second album.
        store.ListAlbums();
        // The store picks the folder name, so it is taken from the answer and not assumed.
        const QString holiday = store.CreateAlbum(QStringLiteral("Holiday")).Folder;
        const QString album1 = store.AlbumFolder(QLatin1String(TAlbumStore::DefaultFolder));
        const QString album2 = store.AlbumFolder(holiday);
        // Both album folders have to exist before the photos are encoded into them.
        QDir().mkpath(album1);
        QDir().mkpath(album2);
        const QString nokia = QStringLiteral("Nokia 6230");
        // The photos use the seeds 1 to 5, so the sun, ridges and speckles differ from one to the
        // next, not just the colours.
        Photo(album1, QStringLiteral("Sunset.jpg"),
              Landscape(QColor(60, 30, 110), QColor(250, 150, 70), QColor(70, 60, 40),
                        QColor(255, 220, 120), 1),
              nokia);
        Photo(album1, QStringLiteral("Meadow.jpg"),
              Landscape(QColor(70, 140, 230), QColor(190, 220, 250), QColor(60, 150, 50),
                        QColor(255, 255, 210), 2),
              nokia);
        Photo(album1, QStringLiteral("Desert.jpg"),
              Landscape(QColor(90, 160, 230), QColor(230, 220, 190), QColor(210, 160, 90),
                        QColor(255, 250, 220), 3),
              nokia);
        Photo(album2, QStringLiteral("Mountains.jpg"),
              Landscape(QColor(30, 60, 140), QColor(160, 190, 230), QColor(110, 110, 120),
                        QColor(255, 255, 255), 4),
              QStringLiteral("Sony Ericsson T610"));
        Photo(album2, QStringLiteral("Night.jpg"),
              Landscape(QColor(5, 5, 30), QColor(30, 30, 80), QColor(20, 30, 30),
                        QColor(230, 230, 200), 5),
              QStringLiteral("Sony Ericsson T610"));
        // The shipped folder holds no lock files; programs make them when they first write.
        for (const QString& file : {store.IndexFile(), album1 + QStringLiteral("Photoinfo.ini"),
                                    album2 + QStringLiteral("Photoinfo.ini")})
            QFile::remove(TFileLock::LockFileOf(file));
    } catch (const std::exception& error) {
        // Files written before the failure stay in the folder; another run writes the same names
        // again.
        std::fprintf(stderr, "make-example-folder: %s\n", error.what());
        return 1;
    }
    return 0;
}
