/*
 * Centres a form within its screen's usable area, taskbars and panels excluded.
 */
#include "TFormPosition.h"

#include <QScreen>
#include <QWidget>

void TFormPosition::CentreOnScreen(QWidget& form) {
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
}
