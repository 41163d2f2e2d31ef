// Lays out the installation medium: the installer at the top, "Install.ini" naming the
// product, its logo and seven source and destination pairs, and the folders they name.
//
//   make-medium OUT PROGRAMS EXAMPLE PACKAGING
//
// PROGRAMS is the folder of the built programs, EXAMPLE the example program folder and
// PACKAGING this folder (icons). OUT is made anew; an existing OUT that is not a medium is
// refused.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>
#include <stdexcept>

namespace {

// QFile::copy refuses to overwrite, so an existing target is removed first. The target folder is
// made when needed, and a failed copy throws, which ends the run in main with exit code 1.
void Copy(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}

// Replaces the file's whole content. A failed open or a byte count short of the text throws, as in
// Copy.
void Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Takes only the files directly in the folder: subfolders and symbolic links are left out, and so
// is example.stamp. A folder that is missing or empty yields an empty list, so nothing is copied
// and no error is raised.
void CopyFiles(const QString& from, const QString& to) {
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::NoSymLinks))
        if (entry.fileName() != QLatin1String("example.stamp"))
            Copy(entry.filePath(), to + u'/' + entry.fileName());
}

// Draws the picture in code at a fixed 300 by 90 pixels. The gradient goes first because it covers
// the whole image; the text boxes start at x = 90, right of the balloon, and end at 295, inside
// the edge.
QImage Logo() {
    QImage image(300, 90, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 90);
    face.setColorAt(0, QColor(255, 250, 235));
    face.setColorAt(1, QColor(240, 210, 150));
    p.fillRect(image.rect(), face);
    p.setPen(QPen(QColor(28, 42, 107), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10, 10, 70, 50));
    p.drawLine(32, 58, 22, 78);
    p.setFont(QFont(QStringLiteral("Comic Sans MS"), 20, QFont::Bold));
    p.drawText(QRectF(10, 10, 70, 50), Qt::AlignCenter, QStringLiteral("Z!"));
    p.setPen(QColor(28, 42, 107));
    p.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    p.drawText(QRectF(90, 12, 205, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zeduda Kwinto"));
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    p.drawText(QRectF(90, 48, 205, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tolvar software - freeware"));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Needed although no window opens: Qt's fonts, which Logo draws with, require a
    // QGuiApplication.
    QGuiApplication app(argc, argv);
    // Four arguments plus the program's own name. Wrong usage exits with 2, a failure during the
    // work with 1.
    if (argc != 5) {
        std::fprintf(stderr, "usage: make-medium OUT PROGRAMS EXAMPLE PACKAGING\n");
        return 2;
    }
    try {
        const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
        const QString programs = QString::fromLocal8Bit(argv[2]);
        const QString example = QString::fromLocal8Bit(argv[3]);
        const QString packaging = QString::fromLocal8Bit(argv[4]);
        QDir medium(out);
        if (medium.exists()) {
            // Install.ini marks a folder as a medium, which protects other folders from the
            // removal below; an empty folder is accepted as well. The file is written last, so a
            // run that broke off midway leaves a folder that the next run refuses until it is
            // cleared by hand.
            if (!medium.isEmpty() && !QFileInfo(out + QStringLiteral("/Install.ini")).isFile())
                throw std::runtime_error(out.toStdString() + " exists and is not a medium");
            // Everything goes, so files that no longer belong to the medium don't linger from an
            // earlier run.
            if (!medium.removeRecursively())
                throw std::runtime_error("cannot empty " + out.toStdString());
        }
        // The folder names below DATA are repeated in the source list of Install.ini; change them
        // in both places.
        const QString data = out + QStringLiteral("/DATA");
        // 0: the main program (installed without "_setup"), the screensaver beside it.
        Copy(programs + QStringLiteral("/kwinto"),
             data + QStringLiteral("/BIN/PROGRAM/kwinto_setup"));
        Copy(programs + QStringLiteral("/velmorax"),
             data + QStringLiteral("/BIN/PROGRAM/velmorax"));
        Copy(programs + QStringLiteral("/mobilephone.txt"),
             data + QStringLiteral("/BIN/PROGRAM/mobilephone.txt"));
        Copy(packaging + QStringLiteral("/icons/tolvar-kwinto.svg"),
             data + QStringLiteral("/BIN/PROGRAM/kwinto.svg"));
        // 1: the program folder's files; 2, 3: the example albums.
        CopyFiles(example, data + QStringLiteral("/BIN/DATA"));
        // CopyFiles has just brought the help along with the other example files, but it travels
        // in its own HELP folder as pair 6.
        QFile::remove(data + QStringLiteral("/BIN/DATA/Zeduda Help.html"));
        // The albums need their own calls because CopyFiles does not descend into subfolders.
        CopyFiles(example + QStringLiteral("/Albums/Album1"),
                  data + QStringLiteral("/ALBUMS/ALBUM1"));
        CopyFiles(example + QStringLiteral("/Albums/Album2"),
                  data + QStringLiteral("/ALBUMS/ALBUM2"));
        // 4: the player with its own uninstaller.
        Copy(programs + QStringLiteral("/slydra"), data + QStringLiteral("/SLYDRA/slydra"));
        Copy(programs + QStringLiteral("/Uninstall"), data + QStringLiteral("/SLYDRA/Uninstall"));
        Copy(packaging + QStringLiteral("/icons/tolvar-slydra.svg"),
             data + QStringLiteral("/SLYDRA/slydra.svg"));
        // The same Uninstall program is placed twice on the medium; the ini file beside each copy
        // names the program it belongs to.
        Write(data + QStringLiteral("/SLYDRA/Uninstall.ini"), "[Uninstall]\nProgram=slydra\n");
        // 5: the product's uninstaller; 6: the help.
        Copy(programs + QStringLiteral("/Uninstall"),
             data + QStringLiteral("/UNINSTALL/Uninstall"));
        Write(data + QStringLiteral("/UNINSTALL/Uninstall.ini"), "[Uninstall]\nProgram=kwinto\n");
        Copy(example + QStringLiteral("/Zeduda Help.html"),
             data + QStringLiteral("/HELP/Zeduda Help.html"));

        Copy(programs + QStringLiteral("/install"), out + QStringLiteral("/install"));
        if (!Logo().save(out + QStringLiteral("/logo.bmp"), "BMP"))
            throw std::runtime_error("cannot write the logo");
        // Sources and destinations are matched by position, counted from 0: entry 4 pairs
        // DATA/SLYDRA with INSTALLDIR../Slydra, entry 5 DATA/UNINSTALL with INSTALLDIR. Both lists
        // must keep seven entries in the same order; adding or moving one in a single list would
        // shift the files after it to wrong folders.
        Write(out + QStringLiteral("/Install.ini"),
              "[logo]\n"
              "filename=logo.bmp\n"
              "company=Tolvar software\n"
              "[program]\n"
              "name=Kwinto\n"
              "[install]\n"
              "source=DATA/BIN/PROGRAM;DATA/BIN/DATA;DATA/ALBUMS/ALBUM1;DATA/ALBUMS/ALBUM2;"
              "DATA/SLYDRA;DATA/UNINSTALL;DATA/HELP\n"
              "destination=INSTALLDIR;INSTALLDIR;Albums/Album1;Albums/Album2;INSTALLDIR../Slydra;"
              "INSTALLDIR;INSTALLDIR\n");
    } catch (const std::exception& error) {
        // Files copied before the failure stay in OUT.
        std::fprintf(stderr, "make-medium: %s\n", error.what());
        return 1;
    }
    return 0;
}
