/*
 * Builds the frame shared by the preview windows and hands back two layouts: the bar's row as the
 * result, the window's own through the reference parameter.
 */
#include "PreviewTopBar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

QHBoxLayout* AddPreviewTopBar(QDialog* window, QVBoxLayout*& windowLayout) {
    windowLayout = new QVBoxLayout(window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    auto* bar = new QWidget(window);
    bar->setObjectName(QStringLiteral("pnlTop"));
    bar->setFixedHeight(36);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(5, 0, 5, 0);
    windowLayout->addWidget(bar);
    return buttons;
}
