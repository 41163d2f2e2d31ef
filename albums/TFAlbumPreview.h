#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TCardFolderLoader;
class TClientImageCard;
class TImageCardList;
class TPreviewArea;

// Pages through the JPEG photos of one album: thumbnails in a column at the left, the current
// photo large at the right, first/previous/next/last, a drop-down of the file names and the
// fit switch. Thumbnails come through the shared thumbnail queue as a client of their own;
// the large photo is decoded beside the GUI thread (TPreviewArea).
class TFAlbumPreview : public QDialog {
    Q_OBJECT

public:
    // Album names are looked up in programFolder's album index.
    explicit TFAlbumPreview(QString programFolder, QWidget* parent = nullptr);
    ~TFAlbumPreview() override;

    // Lists the album's photos, starts their thumbnails and shows photo 0, without running
    // modally.
    void Open(const QString& albumFolder);
    // Opens the album maximized and runs modally.
    void Execute(const QString& albumFolder);

    // Shows photo n (0-based); nothing happens outside the list or for the photo shown.
    void ShowPhoto(int n);
    int CurrentIndex() const { return FCurrent; }
    int Count() const { return static_cast<int>(FFiles.size()); }
    const QStringList& Files() const { return FFiles; }
    bool Fit() const;
    void SetFit(bool fit);

    TPreviewArea& Area() const { return *FArea; }
    TImageCardList& Thumbnails() const { return *FGrid; }
    TCardFolderLoader& ThumbnailLoader() const { return *FLoader; }
    // The thumbnail of photo n, nullptr while it is not made yet.
    TClientImageCard* Thumbnail(int n) const;

    QPushButton* btnBack = nullptr;
    QPushButton* btnFirst = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnLast = nullptr;
    QLabel* lblPhoto = nullptr;
    QComboBox* cbPhotos = nullptr;
    QPushButton* btnFit = nullptr;
    QPushButton* btnHelp = nullptr;

    // Thumbnail column geometry.
    static constexpr int ColumnWidth = 129;
    static constexpr int ThumbnailSize = ColumnWidth - 30;
    static constexpr int ThumbnailGap = 5;

private:
    void BuildForm();
    void ListPhotos();
    void PlaceThumbnail(TClientImageCard* card);
    void AddErrorThumbnail(const QString& file, const QString& reason);
    void SelectThumbnail();
    void UpdateButtons();

    QString FProgramFolder;
    QString FFolder;
    QStringList FFiles;
    QHash<QString, int> FIndexOfFile;
    int FCurrent = -1;

    QScrollArea* FColumn = nullptr;
    QWidget* FColumnPanel = nullptr;
    TPreviewArea* FArea = nullptr;
    std::unique_ptr<TImageCardList> FGrid;
    TCardFolderLoader* FLoader = nullptr;
};
