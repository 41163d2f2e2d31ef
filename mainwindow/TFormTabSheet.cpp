#include "TFormTabSheet.h"

#include <QHBoxLayout>

TFormTabSheet::TFormTabSheet(QWidget* form, QWidget* parent)
    : QWidget(parent)
    , FForm(form)
    , FLayout(new QHBoxLayout(this)) {
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    // A top-level form becomes a plain child filling the page.
    form->setParent(this, Qt::Widget);
    FLayout->addWidget(form);
}
