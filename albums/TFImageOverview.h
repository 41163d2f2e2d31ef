#pragma once

#include "TOverviewCaller.h"
#include "TPhotoStrip.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class TCardFolderLoader;
class TCardGrid;
class TClientImageCard;
class TImageCard;
class TImageCardList;

// The photo overview: a grid of the pictures of one album folder, the buttons to work on
// them, and (for tasks that need an ordered choice) the selected-photo strip. Each caller
// configures it with OverviewSwitchesFor, runs Execute on a start folder and reads the
// result. The decisions live in TOverviewRules and TPhotoStrip; this class places widgets.
class TFImageOverview : public QDialog {
    Q_OBJECT

public:
    // Called by OK with the name value and a photo list text; answers whether the window may
    // close.
    using TConfirm = std::function<bool(QString& nameValue, const QString& photoList)>;

    // Settings (display size, file names, the current album) are those of programFolder.
    explicit TFImageOverview(QString programFolder, QWidget* parent = nullptr);
    ~TFImageOverview() override;

    void Configure(const TOverviewSwitches& switches);
    const TOverviewSwitches& Switches() const { return FSwitches; }
    void SetOnConfirm(TConfirm confirm) { FOnConfirm = std::move(confirm); }
    void SetNameValue(const QString& name) { FNameValue = name; }
    QString NameValue() const { return FNameValue; }

    // Shows the pictures of startFolder and runs modally; true when left through OK.
    bool Execute(const QString& startFolder);
    QString ResultList() const { return FResultList; }
    QString StripList() const { return FStrip.ListText(); }

    QString CurrentFolder() const { return FCurrentFolder; }
    QString AlbumName() const { return FAlbumName; }
    TImageCardList& Grid() const;
    TCardFolderLoader& Loader() const;
    TCardGrid& CardGrid() const { return *FGrid; }
    const TPhotoStrip& Strip() const { return FStrip; }
    int CellSize() const { return FCellSize; }
    TImageCard* StripCard(int k) const { return FStripCards.value(k, nullptr); }

    // Lists the current folder anew (also F5).
    void LoadGrid();
    void LayoutGrid();
    void OkClick();
    void DeleteSelected();
    // "Select photo album...": another album's photos in the grid.
    void SelectAlbum();
    // "Rotate photo" and "Change photosize...": the selected files rewritten.
    void RotateSelected();
    void ChangePhotoSize();
    // The import browser into the current folder (also Insert); the grid is reloaded after.
    void ImportPhotos();
    void SetDisplayCode(int code);
    void SetShowFileNames(bool show);

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QToolButton* btnDisplay = nullptr;
    QPushButton* btnPhotoSize = nullptr;
    QPushButton* btnRotate = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSelectAlbum = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnDeselectAll = nullptr;
    QPushButton* btnDeselect = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QToolButton* btnStripLeft = nullptr;
    QToolButton* btnStripRight = nullptr;
    QLabel* lblAlbum = nullptr;
    QWidget* pnlStrip = nullptr;
    QWidget* pnlStripBox = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ApplySwitches();
    void UpdateTexts();
    void CardSelected(TClientImageCard* card);
    void AddToStrip(const QString& photo);
    void LayoutStrip();
    void UpdateStripButtons();
    void StripCardClicked(QWidget* card);
    void DeselectGridCards(const QStringList& photos);
    void ReplaceStripCards();
    void SetEditButtons(bool enabled);
    QStringList SelectedFiles() const;

    QString FProgramFolder;
    TOverviewSwitches FSwitches;
    TConfirm FOnConfirm;
    QString FNameValue;
    QString FCurrentFolder;
    QString FAlbumName;
    QString FResultList;
    bool FChosen = false;
    int FCellSize = 100;
    bool FShowFileNames = true;

    TCardGrid* FGrid = nullptr;
    TPhotoStrip FStrip;
    QList<TImageCard*> FStripCards;
    QList<QAction*> FSizeActions;
    QAction* FShowNameAction = nullptr;
};
