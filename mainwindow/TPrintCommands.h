#pragma once

#include <QString>

class QWidget;
class TFPhotoWindow;

// The main window's print commands: a contact sheet of album photos and the composed photo
// of a photo window, each through the report options and the print preview.
class TPrintCommands {
public:
    // "Contactsheet...": photos are chosen in the photo overview, whose "Preview" shows them
    // in the print preview; the overview stays open.
    static void ContactSheet(QWidget* parent);
    // The overview's "Preview": the no-printer check, the options, then the preview of the
    // photos (photo list text). True: the overview may stay as it is.
    static bool PreviewPhotos(QWidget* parent, const QString& photoListText);
    // "Print...": the composed photo (objects drawn in) in the print preview. The window's
    // file name and modified state stay as they are.
    static void PrintPhoto(TFPhotoWindow& window);

    static const QString NoPrinterText;
};
