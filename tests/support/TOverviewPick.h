#pragma once

#include "albums/TFImageOverview.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCardList.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Picking photos in the photo overview as a user does, for the tests of its callers.
namespace TOverviewPick {

// Waits until every card of the grid is loaded; false after 30 seconds.
inline bool WaitLoaded(TFImageOverview& overview) {
    if (!overview.Loader().Busy())
        return true;
    QEventLoop loop;
    QObject::connect(&overview.Loader(), &TCardFolderLoader::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30'000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

inline TClientImageCard* CardOf(TFImageOverview& overview, const QString& name) {
    for (int i = 0; i < overview.Grid().Count(); ++i)
        if (QFileInfo(overview.Grid().Get(i)->Filename()).fileName() == name)
            return overview.Grid().Get(i);
    return nullptr;
}

// Clicks the cards of the file names in order, the first plainly and the others with Ctrl;
// false when the grid has no card of one of them.
inline bool Pick(TFImageOverview& overview, const QStringList& names) {
    if (!WaitLoaded(overview))
        return false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        TClientImageCard* card = CardOf(overview, names[i]);
        if (!card)
            return false;
        QTest::mouseClick(card, Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          card->rect().center());
    }
    return true;
}

} // namespace TOverviewPick
