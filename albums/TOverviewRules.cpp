#include "TOverviewRules.h"

#include <QLatin1String>
#include <QtGlobal>

int TOverviewRules::Columns(int gridWidth, int cellWidth) {
    const int pitch = cellWidth + CellGap;
    return pitch > 0 ? qMax(1, gridWidth / pitch) : 1;
}

QPoint TOverviewRules::CardPosition(int index, int columns, int cellWidth, int cellHeight) {
    columns = qMax(1, columns);
    return {GridMargin + (cellWidth + CellGap) * (index % columns),
            GridMargin + (cellHeight + CellGap) * (index / columns)};
}

TOverviewRules::TCardRange TOverviewRules::CardsNearView(int scrollTop, int viewHeight, int columns,
                                                         int cellHeight, int count) {
    columns = qMax(1, columns);
    const int step = ScrollStep(qMax(1, cellHeight));
    const int margin = qMax(0, viewHeight);
    // Rows whose cells reach into [top, bottom).
    const int top = qMax(0, scrollTop - margin - GridMargin);
    const int bottom = qMax(0, scrollTop + viewHeight + margin - GridMargin);
    const int firstRow = top / step;
    const int endRow = bottom / step + 1;
    TCardRange range;
    range.First = qMin(count, firstRow * columns);
    range.End = qMin(count, endRow * columns);
    return range;
}

bool TOverviewRules::IsListedPicture(const QString& name) {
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
    buttons.Ok = clickedLoaded && selectedCount > 0;
    buttons.Rotate = buttons.Ok;
    buttons.Resize = selectedCount == 1;
    return buttons;
}
