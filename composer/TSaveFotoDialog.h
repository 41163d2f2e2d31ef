#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Saving a photo into an album: a name typed into the current album's folder, with the
// photo's extension forced on, a check that the file can be written and a question before
// another existing photo is replaced (which can show that photo first).
class TSaveFotoDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* DefaultPrompt =
        "Please enter the filename you wish to use for saving this photo";

    explicit TSaveFotoDialog(QWidget* parent = nullptr);

    QString AlbumFolder() const { return FAlbumFolder; }
    // Kept with a trailing "/"; the caption names the album.
    void SetAlbumFolder(const QString& folder);
    QString ForcedExtension() const { return FExtension; }
    void SetForcedExtension(const QString& extension) { FExtension = extension; }
    void SetPrompt(const QString& prompt) { FPrompt = prompt; }
    QString InitialName() const { return FInitialName; }
    void SetInitialName(const QString& name) { FInitialName = name; }
    void SetMayContainPath(bool allowed) { FMayContainPath = allowed; }
    void SetAskOverwrite(bool ask) { FAskOverwrite = ask; }
    // Chooses another album ("Select an album"): answers its folder, or nothing. The album
    // overview's chooser until another is set; without one the button is disabled.
    using TAlbumChooser = std::function<QString(const QString& currentFolder)>;
    void SetAlbumChooser(TAlbumChooser chooser);
    // Shows a photo (the overwrite question's "Show photo").
    using TPhotoViewer = std::function<void(const QString& path)>;
    void SetPhotoViewer(TPhotoViewer viewer) { FPhotoViewer = std::move(viewer); }

    // True for OK; then FileName() is the full path to write.
    bool Execute();
    QString FileName() const { return FFileName; }

    QLabel* lblPrompt;
    QLineEdit* edtFileName;
    QPushButton* btnSelectAlbum;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void btnOKClick();
    void btnSelectAlbumClick();
    // "Photo %S already exists. Overwrite?" with "Show photo"; true for Yes.
    bool AskOverwrite(const QString& path);

    QString FAlbumFolder;
    QString FExtension;
    QString FPrompt = QLatin1String(DefaultPrompt);
    QString FInitialName;
    bool FMayContainPath = false;
    bool FAskOverwrite = true;
    QString FFileName;
    TAlbumChooser FAlbumChooser;
    TPhotoViewer FPhotoViewer;
};
