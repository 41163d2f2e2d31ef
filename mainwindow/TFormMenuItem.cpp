/*
 * A checkable action whose guarded form pointer becomes null once the form is destroyed.
 */
#include "TFormMenuItem.h"

TFormMenuItem::TFormMenuItem(QWidget* form, const QString& caption, QObject* parent)
    : QAction(caption, parent)
    , FForm(form) {
    setCheckable(true);
}
