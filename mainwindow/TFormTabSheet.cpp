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

void TFormTabSheet::SetSidePanel(QWidget* panel) {
    panel->setParent(this);
    FLayout->insertWidget(0, panel);
    panel->show();
    FSidePanel = panel;
}
