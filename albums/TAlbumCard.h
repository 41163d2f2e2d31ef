#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

class QPainter;
class TBookPictures;

// One album of the album overview: a book, closed or (while selected) open with the album's
// cover picture on it, and the album's name under it.
class TAlbumCard : public QWidget {
    Q_OBJECT

public:
    // directory: the album's folder name; albumFolder: its full path.
    TAlbumCard(const QString& title, const QString& directory, const QString& albumFolder,
               QWidget* parent = nullptr);

    QString Title() const { return FTitle; }
    void SetTitle(const QString& title);
    QString Directory() const { return FDirectory; }
    // The first picture file of the album folder; empty when it holds none.
    QString CoverPicture() const { return FCoverPicture; }
    bool IsOpen() const { return FOpen; }
    void SetOpen(bool open);

    // The book pictures of the program folder; without them (or for a book whose file is
    // missing) the card draws its book itself.
    void SetBookPictures(std::shared_ptr<const TBookPictures> books);
    // The picture the card shows its book with now; null while it draws the book.
    QImage BookPicture() const;

    static QString FindCoverPicture(const QString& albumFolder);

signals:
    void Pressed(TAlbumCard* card);
    void DoubleClicked(TAlbumCard* card);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void DrawBook(QPainter& painter, QRect book);
    void DrawCover(QPainter& painter, QRect page);

    QString FTitle;
    QString FDirectory;
    QString FCoverPicture;
    QImage FCover;
    bool FCoverRead = false;
    bool FOpen = false;
    std::shared_ptr<const TBookPictures> FBooks;
};
