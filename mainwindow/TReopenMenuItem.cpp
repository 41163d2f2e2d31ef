/*
 * Stores the path beside the caption, which need not contain it.
 */
#include "TReopenMenuItem.h"

TReopenMenuItem::TReopenMenuItem(const QString& path, const QString& caption, QObject* parent)
    : QAction(caption, parent)
    , FPath(path) {}
