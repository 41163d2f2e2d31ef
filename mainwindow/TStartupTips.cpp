/*
 * Supplies the fixed texts of the tip dialog and picks one of the tips at random. Both lists are
 * built inside their functions on the first call and stay in memory until the program ends.
 * RandomTip() draws an index below Count and reads that entry of Tips(), so the constant in the
 * header and the list here have to change together. The only state that moves is that of the
 * generator passed in by the caller.
 */
#include "TStartupTips.h"

#include <QRandomGenerator>

// Returns the one shared list, not a copy. The reference stays valid while the program runs, and
// being const it keeps callers from changing the texts for one another.
const QStringList& TStartupTips::Tips() {
    // A static local is initialised once, on the first call, even if several threads arrive
    // together. Code that runs during the start of the program can therefore call this without
    // depending on the order in which files set up their globals. Within one entry the compiler
    // joins neighbouring literals without adding anything, so the space before a closing quote is
    // what separates the words: "certain parts " and "of your photo." would otherwise run
    // together. The entry with QChar(0x2019) is still a single tip, joined with plus signs around
    // a typographic apostrophe.
    static const QStringList tips = {
        QStringLiteral("You can use colored textfields without text to block out certain parts "
                       "of your photo."),
        QStringLiteral("You can use colored textfields to create frames on top of which you can "
                       "place another photo."),
        QStringLiteral("A vertical textfield makes a great creditline."),
        QStringLiteral("Try rotating colored textfields and place them overlapping at the sides "
                       "of your photo."),
        QStringLiteral("When making a desktopbackground, make it the size of your "
                       "displaysetting."),
        QStringLiteral("You can change order of inserted photos with the 'Send to back' and "
                       "'Bring to front' options."),
        QStringLiteral("The option Send photo is accessible to select and email any photo, even "
                       "if you are working on another photo."),
        QStringLiteral("A stressballoon is a great tool to express anger, fear or frustration in "
                       "a funny way."),
        QStringLiteral("If you place stressballoons with different colors in different sizes on "
                       "top of eachother, you get great effects."),
        QStringLiteral("Use the Import from file option to make photo insets. For instance: try "
                       "placing 4 small photos in a line at the bottom of your photo. With ease "
                       "you can achieve arty results."),
        QStringLiteral("When sending a slideshow by email, make sure you have all recipients "
                       "listed. It will save you internetconnection time if you don't have to "
                       "send it again."),
        QStringLiteral("Sending photos and slideshows with Kwinto means placing them in the "
                       "outgoing mailbox of your email software. Please don't forget to activate "
                       "a send command in your email software."),
        QStringLiteral("Do you have an idea for a new function or feature? Please mail it to "
                       "support@tolvar.example, we would love to hear from you."),
        QStringLiteral("Think twice when selecting the pixelsize of your New photo. If you don't "
                       "have to resize at a later time, your photo will retain maximum "
                       "quality."),
        QStringLiteral("It is best to be modest in resizing already edited photos, especially "
                       "when they contain textballoons and other objects. Major resizing will "
                       "decrease total quality."),
        QStringLiteral("If you are about to add photos to your album, remember you can import "
                       "multiple photos at once by holding the [Ctrl] or [Shift] key."),
        QStringLiteral("You don't have to open and work on one photo at a time. You can open "
                       "multiple photos and switch between them using the Window menu."),
        QStringLiteral("Did you create a slideshow that you would like to use as your "
                       "screensaver? Go to View slideshow, select the slideshow, click on OK "
                       "and click on the Screensaver button in Slydra. That") +
            QChar(0x2019) + QStringLiteral("s all there is to it!"),
        QStringLiteral("The Contactsheet option in menu Create gives you the opportunity to "
                       "print up to 24 different photos with filename on 1 single paper."),
        QStringLiteral("Always check your edited photo with the Preview option in the menu View "
                       "before sending it out if you need to be certain about its quality."),
        QStringLiteral("With the Shape slider in Object properties you can alter shape of your "
                       "balloons."),
        QStringLiteral("The center button of Direction in Object properties makes the direction "
                       "disappear, so you can create circles and ellipses."),
        QStringLiteral("The Manage option in menu Album is a fast and easy way to view and edit "
                       "your photo albums."),
        QStringLiteral("When sending photos and slideshows by email, it is a good thing to keep "
                       "in mind the connection speed of the receivers and adjust photosize "
                       "accordingly."),
        QStringLiteral("Using a standard directory for storage of your photos and images makes "
                       "Insert from file fast and easy."),
        QStringLiteral("While holding down [Alt] and typing a letterkey you can quickly access "
                       "menus."),
        QStringLiteral("For changing your photo filename, you can use the Save as option in the "
                       "File menu."),
        QStringLiteral("You can drag the squares around an object to resize."),
        QStringLiteral("Dragging object corners leads to proportional resizing, dragging object "
                       "sides leads to resizing width or height only."),
        QStringLiteral("You can use spaces and line-breaks for positioning your text in an "
                       "object."),
        QStringLiteral("You can change object size after you have entered text. The text will "
                       "adjust in size accordingly."),
        QStringLiteral("If you want to be sure all text can be read, be sure to use contrasting "
                       "font and background color."),
        QStringLiteral("E.g. Yellow background and white font are hard to read. Yellow "
                       "background and darkblue font are easy to read."),
        QStringLiteral("Best overall photo quality is achieved by editing in a photosize that "
                       "matches the original photosize."),
        QStringLiteral("The order of selecting photos for a screensaver or slideshow determines "
                       "order of display. You can alter the display order by using the Back and "
                       "Forward buttons in the New screensaver and New slideshow menus."),
        QStringLiteral("Use Full screen preview to see how your photo will look according to "
                       "your screen settings."),
        QStringLiteral("Creative ideas; use a textfield for horizontal and vertical notes."),
        QStringLiteral("Creative idea; use a transparent or colored textfield for titles."),
        QStringLiteral("Practical idea; use colored textfields to block certain areas of the "
                       "photo."),
        QStringLiteral("Creative idea; use a colored textfield for creating a frame for another "
                       "photo placed on top of this 'frame'"),
        QStringLiteral("Funny idea; use transparent textfields for inserting labels on persons "
                       "or objects in your photo."),
    };
    // The list holds 41 entries, equal to Count. When a tip is added, Count has to become 42, or
    // the last one is never drawn; when one is taken out, Count has to drop too, or an index could
    // lie past the end. The order of the entries has no effect on the draw.
    return tips;
}

// Each entry is one line on screen. TShowTipDialog joins them with line breaks into a label that
// has no word wrap, so a long entry is not broken up and the division made here is the one the
// user sees.
const QStringList& TStartupTips::SupportLines() {
    // The empty strings are blank lines between paragraphs and take up height like the others.
    // There are ten entries, joined by nine line breaks, in a label 160 pixels high. More lines
    // need a taller label, and the button below moves with it, but the dialog's fixed height does
    // not.
    static const QStringList lines = {
        QStringLiteral("We hope you enjoy this free "),
        QStringLiteral("software. If so, it would be great if "),
        QStringLiteral("you'd support us a bit by beaming "),
        QStringLiteral("some wallpapers to your mobile, "),
        QStringLiteral("so we can continue bringing you "),
        QString(),
        QStringLiteral("\"Best value for (no) money\" "),
        QStringLiteral("software!"),
        QString(),
        QStringLiteral("Thanks & have fun!"),
    };
    return lines;
}

// Draws afresh on each call and remembers nothing, so the same tip can come up twice in a row. The
// call advances the caller's generator.
QString TStartupTips::RandomTip(QRandomGenerator& random) {
    // The upper limit of bounded() is excluded: with Count at 41 the index runs from 0 to 40, and
    // 40 is the last tip. The tip is returned as a QString that shares its data with the list, so
    // no text is copied.
    return Tips().at(static_cast<int>(random.bounded(Count)));
}
