#pragma once

#include <QString>
#include <QWidget>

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

    static QString FindCoverPicture(const QString& albumFolder);

signals:
    void Pressed(TAlbumCard* card);
    void DoubleClicked(TAlbumCard* card);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString FTitle;
    QString FDirectory;
    QString FCoverPicture;
    QImage FCover;
    bool FCoverRead = false;
    bool FOpen = false;
};
