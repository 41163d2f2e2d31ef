#pragma once

#include <QString>

class QWidget;
class TFPhotoWindow;

// The main window's e-mail commands .
class TMailCommands {
public:
    // "Send slideshow...": the user picks a slideshow of the SlideShow folder, which goes to
    // the mail client as the attachment of a message that says how to view it.
    static void SendSlideshow(QWidget* parent);
    // "Send photos...": photos chosen in the photo overview go as attachments of a message
    // with the subject "Photos".
    static void SendPhotos(QWidget* parent);
    // The overview's "Send by mail..." with the chosen photos (photo list text).
    static bool SendPhotoList(const QString& photoListText);
    // "Send picture...": the composed photo goes as a JPEG named after the photo. The window's
    // file name and modified state stay as they are.
    static void SendPicture(TFPhotoWindow& window);
};
