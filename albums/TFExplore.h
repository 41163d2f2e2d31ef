#pragma once

#include "TExploreSwitches.h"
#include "TLocationHistory.h"

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;
class TCardFolderLoader;
class TCardGrid;
class TClientImageCard;
class TImageCardList;

// The photo import browser: the user walks the disks, sees a folder's pictures as
// thumbnails, selects some and presses "Import"; the caller's hook copies them. It remembers
// the folders imported from in its location box. The decisions live in TExploreRules and
// TLocationHistory; this class places widgets.
class TFExplore : public QDialog {
    Q_OBJECT

public:
    // Called by "Import" with the name value and the selection's photo list text; answers
    // whether the window may close.
    using TImportHook = std::function<bool(QString& nameValue, const QString& photoList)>;

    // Settings (location history, last import folder) are those of programFolder.
    explicit TFExplore(QString programFolder, QWidget* parent = nullptr);
    ~TFExplore() override;

    void Configure(const TExploreSwitches& switches);
    const TExploreSwitches& Switches() const { return FSwitches; }
    void SetOnImport(TImportHook hook) { FOnImport = std::move(hook); }
    void SetNameValue(const QString& name) { FNameValue = name; }
    QString NameValue() const { return FNameValue; }

    // Loads the location history, shows startFolder (when given) and runs modally; saves the
    // history and answers whether an import closed the window.
    bool Execute(const QString& startFolder);
    QString ResultList() const { return FResultList; }

    // Shows folder, after the Abort/Retry loop while it does not exist.
    void Navigate(const QString& folder);
    // Lists the current folder anew (also F5).
    void LoadGrid();
    void LayoutGrid();
    void ImportClick();
    // Enter in the location box.
    void LocationEntered();
    void DriveChosen(int index);

    QString CurrentFolder() const { return FCurrentFolder; }
    QString DefaultFolder() const { return FDefaultFolder; }
    QString AlbumName() const { return FAlbumName; }
    const TLocationHistory& History() const { return FHistory; }
    // The folder the tree shows (without a trailing "/").
    QString TreeFolder() const;
    TImageCardList& Grid() const;
    TCardFolderLoader& Loader() const;
    TCardGrid& CardGrid() const { return *FGrid; }

    QComboBox* cbDrive = nullptr;
    QComboBox* cbLocation = nullptr;
    QTreeView* tvFolders = nullptr;
    QLabel* lblAlbum = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void LoadHistory();
    void SaveHistory();
    void FillLocationBox();
    void ShowInTree(const QString& folder);
    void TreeChanged(const QModelIndex& current);
    void CardSelected(TClientImageCard* card);
    // Abort/Retry while text's folder or drive is missing; true for Retry.
    bool AskRetry(const QString& text);

    QString FProgramFolder;
    TExploreSwitches FSwitches;
    TImportHook FOnImport;
    QString FNameValue;
    QString FCurrentFolder;
    QString FDefaultFolder;
    QString FRememberedCaption;
    QString FAlbumName;
    QString FResultList;
    TLocationHistory FHistory;
    bool FChosen = false;
    bool FNavigating = false;
    bool FImporting = false;

    QFileSystemModel* FFolderModel = nullptr;
    TCardGrid* FGrid = nullptr;
};
