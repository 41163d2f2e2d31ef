#pragma once

#include <QObject>
#include <QString>

class QWidget;

class TFMain;

// The main window's slideshow and screensaver actions: "View slideshow" and the photo
// screensaver's activation.
class TMediaActions : public QObject {
    Q_OBJECT

public:
    explicit TMediaActions(TFMain& main);

    // "Slideshow..." and "Screensaver..." of the Create menu: photos are chosen in the photo
    // overview's selected-photo strip, whose order is the slideshow's (a photo may repeat).
    void CreateSlideshow();
    void CreateScreensaver();

    // "Slideshow..." of the View menu: a slideshow of the SlideShow folder plays in slydra.
    void ViewSlideshow();
    // The player started by ViewSlideshow (default: slydra beside the running program).
    void SetPlayer(const QString& program) { FPlayer = program; }

    // Asks the slide size and the name, then writes the photos (photo list text) as a
    // slideshow container in the SlideShow folder. name: proposed, and on success the full
    // path chosen. False when cancelled or when writing failed (the error shown). The
    // dialogs belong to parent (default: the main window).
    bool SaveSlideshow(QString& name, const QString& photoListText, QWidget* parent = nullptr);
    static constexpr const char* SavedText = "Slideshow saved as %1";

    // The photos (photo list text) become the screensaver's, the system screensaver becomes
    // velmorax, and "Screensaver activated" is shown. False, with the error shown, when the
    // configuration could not be written.
    static bool ActivatePhotoScreensaver(const QString& photoListText);

    static constexpr const char* ActivatedText = "Screensaver activated";
    static constexpr const char* PlayerFailedText = "The slideshow player %1 could not be started.";

private:
    // The overview's start folder: the current album, its default written back.
    static bool StartAlbum(QString& album);

    TFMain& FMain;
    QString FPlayer;
};
