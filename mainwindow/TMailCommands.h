#pragma once

class QWidget;

// The main window's e-mail commands that need no photo window or album overview.
class TMailCommands {
public:
    // "Send slideshow...": the user picks a slideshow of the SlideShow folder, which goes to
    // the mail client as the attachment of a message that says how to view it.
    static void SendSlideshow(QWidget* parent);
};
