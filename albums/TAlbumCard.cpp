/*
 * Draws one album as a clickable book with a caption. Opening the card loads its small cover
 * picture the first time; painting then uses a supplied book picture, or draws a book by hand when
 * that picture is null. Every setter that changes the look calls update(), so the drawing itself
 * happens later in paintEvent. Left clicks leave the card as signals carrying its pointer, and the
 * card does not open itself.
 */
#include "TAlbumCard.h"

#include "TAlbumGrid.h"
#include "TBookPictures.h"

#include <QDir>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

// The cover's path is looked up once here; pictures added to the folder later do not change it.
TAlbumCard::TAlbumCard(const QString& title, const QString& directory, const QString& albumFolder,
                       QWidget* parent)
    : QWidget(parent)
    , FTitle(title)
    , FDirectory(directory)
    , FCoverPicture(FindCoverPicture(albumFolder)) {
    setFixedSize(TAlbumGrid::CardSize, TAlbumGrid::CardSize);
    setToolTip(title + QStringLiteral(" (") + directory + QStringLiteral(")"));
    setCursor(Qt::PointingHandCursor);
}

QString TAlbumCard::FindCoverPicture(const QString& albumFolder) {
    // The first directory entry that looks like a picture, in the folder's own order.
    const QDir folder(albumFolder);
    // Goes by the name alone, in either letter case; no file is opened.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Unsorted)) {
        const QString upper = name.toUpper();
        if (upper.contains(QLatin1String(".BMP")) || upper.contains(QLatin1String(".JPG")) ||
            upper.contains(QLatin1String(".JPEG")))
            return folder.filePath(name);
    }
    return QString();
}

void TAlbumCard::SetTitle(const QString& title) {
    FTitle = title;
    setToolTip(title + QStringLiteral(" (") + FDirectory + QStringLiteral(")"));
    update();
}

void TAlbumCard::SetOpen(bool open) {
    if (FOpen == open)
        return;
    FOpen = open;
    // The flag is set before reading, so a cover that cannot be read is not tried again at every
    // opening.
    if (open && !FCoverRead && !FCoverPicture.isEmpty()) {
        // Read once, small: the cover only decorates the open book.
        FCoverRead = true;
        QImageReader reader(FCoverPicture);
        reader.setAutoTransform(true);
        // Asking for the size first lets the reader scale while loading: 400 by 300 is read as 40
        // by 30.
        const QSize full = reader.size();
        if (full.isValid())
            reader.setScaledSize(full.scaled(40, 40, Qt::KeepAspectRatio));
        FCover = reader.read();
    }
    update();
}

void TAlbumCard::SetBookPictures(std::shared_ptr<const TBookPictures> books) {
    FBooks = std::move(books);
    update();
}

QImage TAlbumCard::BookPicture() const {
    return FBooks ? FBooks->Book(FOpen) : QImage();
}

void TAlbumCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The book above the caption.
    const QRect area(0, 0, width(), 80);
    const QImage picture = BookPicture();
    if (picture.isNull()) {
        DrawBook(painter, QRect(15, 8, 80, 66));
    } else {
        // Fitted into the area keeping its shape, its background left transparent.
        QRect book(QPoint(), picture.size().scaled(area.size() - QSize(4, 4), Qt::KeepAspectRatio));
        // The area is 110 by 80, less 4 each way: a 200 by 100 picture becomes 106 by 53 and is
        // centred.
        book.moveCenter(area.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(book, picture);
        if (FOpen)
            DrawCover(painter,
                      QRect(book.center().x(), book.top(), book.width() / 2, book.height()));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect caption(0, 80, width(), height() - 80);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     fontMetrics().elidedText(FTitle, Qt::ElideRight, width()));
}

void TAlbumCard::DrawBook(QPainter& painter, QRect book) {
    const QColor cover(150, 40, 40);
    painter.setPen(QPen(Qt::black, 1));
    if (FOpen) {
        // Two pages side by side, the cover picture on the right-hand page.
        const QRect left(book.left() - 5, book.top(), book.width() / 2 + 5, book.height());
        const QRect right(book.center().x(), book.top(), book.width() / 2 + 5, book.height());
        painter.setBrush(cover);
        // The cover goes down first, 2 pixels larger than both pages together, so that it shows as
        // a rim around them.
        painter.drawRect(left.adjusted(-2, -2, 2, 2).united(right.adjusted(-2, -2, 2, 2)));
        painter.setBrush(Qt::white);
        painter.drawRect(left);
        painter.drawRect(right);
        DrawCover(painter, right);
    } else {
        painter.setBrush(cover);
        painter.drawRoundedRect(book, 4, 4);
        painter.setBrush(QColor(230, 200, 120));
        painter.drawRect(book.left() + 8, book.top() + 20, book.width() - 16, 18);
    }
}

void TAlbumCard::DrawCover(QPainter& painter, QRect page) {
    if (FCover.isNull())
        return;
    // Drawn at its own size, without scaling; the 40-pixel limit set in SetOpen is what keeps it
    // within the page.
    QRect place(QPoint(), FCover.size());
    place.moveCenter(page.center());
    painter.drawImage(place, FCover);
}

void TAlbumCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit Pressed(this);
    QWidget::mousePressEvent(event);
}

// The base handler is not called: it would pass the event to mousePressEvent and emit Pressed for
// the second click too.
void TAlbumCard::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(this);
}
