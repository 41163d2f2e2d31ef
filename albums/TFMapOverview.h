#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;
class TAlbumCard;
class TBookPictures;

// The album overview: every album as a book in a scrolling grid. As a tab of the main window
// it manages albums (its buttons hidden, the album tool strip beside it); as a modal chooser
// it returns the chosen album. The flows live in TAlbumFlows, the geometry in TAlbumGrid.
class TFMapOverview : public QDialog {
    Q_OBJECT

public:
    using TOpenPhotos = std::function<void(const QString& photoList)>;

    explicit TFMapOverview(QString programFolder, QWidget* parent = nullptr);

    // Borderless, without the button panel, living in a tab: Execute returns at once.
    void SetManagementTab(bool tab);
    bool IsManagementTab() const { return FManagementTab; }
    void ShowManagementButtons(bool show);
    void SetOnOpenAlbumPhotos(TOpenPhotos open) { FOnOpenAlbumPhotos = std::move(open); }

    // Lists the albums with the card of preselectedFolder selected; in the chooser runs it
    // modally and answers whether an album was chosen.
    bool Execute(const QString& preselectedFolder);
    void Refresh();

    bool AlbumSelected() const { return FSelected != nullptr; }
    TAlbumCard* SelectedCard() const { return FSelected; }
    // The selected album's folder, with a trailing "/"; empty when none is selected.
    QString SelectedAlbumFolderPath() const;
    QString ChosenAlbumName() const { return FChosenName; }
    const QList<TAlbumCard*>& Cards() const { return FCards; }
    void SelectCard(TAlbumCard* card);

    void NewAlbum();
    void RenameAlbum();
    void DeleteAlbum();
    void OpenAlbum();
    // The import browser for the selected album; the grid is listed again after each import.
    void ImportIntoAlbum();

    QPushButton* btnHelp = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;

signals:
    // The selection or the album list changed: the main window's actions follow.
    void AlbumsChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ListAlbums();
    void Rebuild();
    void LayoutGrid();
    void UpdateButtons();
    void CardDoubleClicked();
    void OpenClick();
    void SelectIndex(int index);

    QString FProgramFolder;
    QString FPreselected;
    QString FChosenName;
    bool FChosen = false;
    bool FManagementTab = false;
    TOpenPhotos FOnOpenAlbumPhotos;
    QList<TAlbumCard*> FCards;
    TAlbumCard* FSelected = nullptr;
    std::shared_ptr<const TBookPictures> FBooks;
    QScrollArea* FScroll = nullptr;
    QWidget* FGridPanel = nullptr;
    QWidget* FButtonPanel = nullptr;
};
