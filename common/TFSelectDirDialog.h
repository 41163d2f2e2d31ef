#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;

// Chooses a folder, and in file mode one or more files of it matching a mask: a drive box,
// the folder list and the file list beside it. Execute returns true only for OK.
class TFSelectDirDialog : public QDialog {
    Q_OBJECT

public:
    // The installer asks for the folder to install to; everything else browses.
    enum TPurpose { spBrowse, spInstall };

    explicit TFSelectDirDialog(TPurpose purpose = spBrowse, QWidget* parent = nullptr);

    bool Execute(const QString& startFolder);

    // The folder list's current folder, without trailing "/" (the root is "/").
    QString SelectedFolder() const { return FDirectory; }
    // Full path of the focused file; empty when none.
    QString FilePath() const;
    // Full paths of the selected files, in list order.
    QStringList SelectedFiles() const;

    void SetPrompt(const QString& prompt);
    QString Mask() const { return FMask; }
    void SetMask(const QString& mask);
    void SetMultiSelect(bool multiSelect);
    bool FileMode() const { return FFileMode; }
    void SetFileMode(bool fileMode);
    // Moves the folder list; a folder that does not exist is ignored.
    void SetDirectory(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cbDriveChange(int index);
    void lbFoldersDblClick(QListWidgetItem* item);
    void lbFilesClick();
    void lbFilesDblClick(QListWidgetItem* item);
    void btnOKClick();

private:
    void FillFolders();
    void FillFiles();

    QLabel* lbSelectDir;
    QComboBox* cbDrive;
    QSplitter* splFolders;
    QListWidget* lbFolders;
    QListWidget* lbFiles;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QString FDirectory;
    QString FMask = QStringLiteral("*.QXV");
    bool FFileMode = true;
    bool FResult = false;
};
