/*
 * Works out the photo overview's grid spacing, texts and button states from plain values, keeping
 * no state.
 */
#include "TOverviewRules.h"

#include <QLatin1String>

TCardGridLayout TOverviewRules::GridLayout(int cellSize) {
    // Cells of 100 give a pitch of 105, so with the margin they start at 10, 115 and 220.
    const int pitch = cellSize + CellGap;
    return {cellSize, pitch, GridMargin, pitch};
}

bool TOverviewRules::IsListedPicture(const QString& name) {
    // The mark may stand anywhere in the name, so "a.jpg.txt" is listed too.
    for (const char* mark : {".BMP", ".JPG", ".JPEG"})
        if (name.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    return false;
}

QString TOverviewRules::Caption(const QString& callerCaption, const QString& albumName) {
    return callerCaption + QStringLiteral(" - Selected album: ") + albumName;
}

QString TOverviewRules::AlbumLabel(const QString& albumName) {
    return albumName.isEmpty()
               ? QStringLiteral("No photo album is selected")
               : QStringLiteral("These photos belong to the photo album: ") + albumName;
}

TOverviewRules::TButtons TOverviewRules::AfterSelection(bool clickedLoaded, int selectedCount) {
    TButtons buttons;
    buttons.Delete = true;
    // One selected card whose picture did not load leaves Ok and Rotate off, but Resize and Delete
    // on.
    buttons.Ok = clickedLoaded && selectedCount > 0;
    buttons.Rotate = buttons.Ok;
    buttons.Resize = selectedCount == 1;
    return buttons;
}
