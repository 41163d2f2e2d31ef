/*
 * Shows one picture in a dialog whose window size is worked out from the picture and the screen.
 * The constructor only builds the controls; SetPicture does the sizing and centring, so it belongs
 * before the dialog is shown.
 */
#include "TPlainPreview.h"

#include "TFittedPicture.h"
#include "common/CommonForms.h"
#include "common/TFormPosition.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TPlainPreview::TPlainPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint)
    , FPicture(new TFittedPicture(this)) {
    setWindowTitle(QStringLiteral("Preview"));
    FPicture->setObjectName(QStringLiteral("imPreview"));
    auto* btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPicture, 1);
    layout->addLayout(buttons);
    NormaliseFormFonts(this);
}

void TPlainPreview::SetPicture(const QImage& picture, const QString& name) {
    FPicture->SetPicture(picture);
    setWindowTitle(name.isEmpty() ? QStringLiteral("Preview")
                                  : QStringLiteral("Preview - ") + name);
    // The picture at its own size when the screen has room, else fitted to most of it.
    QSize area = picture.size() + QSize(24, 60);
    // Without a primary screen the size stays unbounded. On a 1920 by 1080 work area, a 2000 by
    // 1500 picture asks for 2024 by 1560 and gets 1728 by 972.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = area.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // The minimum is applied last, so a tiny picture still gets a window of 240 by 160.
    resize(area.expandedTo(QSize(240, 160)));
    // Centred after the resize, since the position depends on the new size.
    TFormPosition::CentreOnScreen(*this);
}
