/*
 * Builds the black configuration window in its constructor, from the top down: the picture first,
 * then the address and OK, placed from the size the picture ended up with. The OK button and the
 * key handler both lead to close(), so the window has no result to hand back.
 */
#include "TCfgFrm.h"

#include "ScreensaverPictures.h"
#include "TVelmoraxIni.h"

#include "common/CommonForms.h"
#include "common/TButtonPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

TCfgFrm::TCfgFrm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TCfgFrm"));
    setWindowTitle(QStringLiteral("Configuratie"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    TVelmoraxIni().FileList(); // read as the original does; the window shows no list

    const QImage picture = ScreensaverPictures::ConfigurationPicture();
    imPicture = new QLabel(this);
    imPicture->setScaledContents(true);
    imPicture->setPixmap(QPixmap::fromImage(picture));
    imPicture->setGeometry(5, 5, 227, 324);
    FitImageAspect(imPicture, picture.size());
    // Read back after the aspect fit, because the window's size and the rows below it are worked
    // out from it.
    const QSize pictureSize = imPicture->size();
    lbWebAddress = new QLabel(QStringLiteral("tolvar.example"), this);
    QFont small = lbWebAddress->font();
    small.setPixelSize(10);
    lbWebAddress->setFont(small);
    btnOK = new TButtonPanel(this);
    btnOK->SetCaption(QStringLiteral("OK"));
    btnOK->resize(75, 25);
    btnOK->SetDefault(true);
    connect(btnOK, &TButtonPanel::Clicked, this, &QWidget::close);
    // The picture and a margin of 5 around it, with room below for the address and OK.
    const int below = 40;
    // With a picture of 227 x 324 the window is 237 x 374: the address takes y 332 to 344 and OK y
    // 344 to 369, leaving 5 below.
    setFixedSize(pictureSize.width() + 10, pictureSize.height() + 10 + below);
    lbWebAddress->setGeometry(5, pictureSize.height() + 8, pictureSize.width(), 12);
    btnOK->move(width() / 2 - btnOK->width() / 2, pictureSize.height() + 20);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    NormaliseFormFonts(this);
}

void TCfgFrm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}
