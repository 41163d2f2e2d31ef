/*
 * Shows the backdrop of the installer and starts the actual work from it. The constructor prepares
 * the picture and the logo, which are placed once the window has its size. The first activation
 * starts a timer, and tmrStartTimer then settles the folder, runs the installation windows and
 * emits Finished. The background is kept in FBackground, which resizeEvent empties and paintEvent
 * builds again.
 */
#include "TFMain_Inst.h"

#include "InstallerRoutines.h"
#include "TInstallFlow.h"
#include "TInstallation.h"
#include "codecs/TImageFile.h"
#include "common/TMessageDialog.h"
#include "imagecard/TClientImageCard.h"
#include "platform/TCaseInsensitivePath.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

// The picture in the middle of the screen: a stack of photos with a talk balloon.
QImage CentrePicture() {
    QImage image(360, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor frames[] = {QColor(250, 250, 240), QColor(255, 255, 255)};
    for (int i = 0; i < 2; ++i) {
        // save and restore go round each photo, so that neither its rotation nor its clip carries
        // over to the next one or to the balloon.
        p.save();
        p.translate(180, 130);
        p.rotate(i == 0 ? -8 : 5);
        p.setPen(QPen(QColor(0, 0, 60), 2));
        p.setBrush(frames[i]);
        p.drawRect(-130, -85, 260, 170);
        QLinearGradient sky(0, -75, 0, 75);
        sky.setColorAt(0, QColor(70, 140, 230));
        sky.setColorAt(1, QColor(250, 190, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(-120, -75, 240, 150);
        p.setClipRect(-120, -75, 240, 150); // the hill stays inside the photo
        p.setBrush(QColor(60, 130, 60));
        p.drawEllipse(QPointF(-40, 95), 140, 60);
        p.restore();
    }
    QPainterPath balloon;
    balloon.addEllipse(QRectF(190, 10, 150, 80));
    QPainterPath tail;
    tail.moveTo(230, 80);
    tail.lineTo(205, 120);
    tail.lineTo(260, 86);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::white);
    // Uniting both shapes leaves one outline, without a line between balloon and tail.
    p.drawPath(balloon.united(tail));
    p.setFont(QFont(QStringLiteral("Comic Sans MS"), 16, QFont::Bold));
    p.drawText(QRectF(190, 10, 150, 80), Qt::AlignCenter, QStringLiteral("Hello!"));
    return image;
}

} // namespace

TFMain_Inst::TFMain_Inst(TInstallation& installation, bool showStartButton, QWidget* parent)
    : QWidget(parent)
    , FInstallation(installation)
    , FShowStartButton(showStartButton) {
    setWindowTitle(QStringLiteral("Installation") + u' ' + installation.Description().InstallName);
    // paintEvent covers the whole window, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FPicture = CentrePicture();
    LoadLogo();
}

QRgb TFMain_Inst::BackgroundLine(int line, int screenHeight) {
    // The fraction is added up line by line, as the original loop did.
    double fraction = 0;
    const double step = screenHeight > 0 ? 255.0 / screenHeight : 0;
    for (int i = 0; i < line; ++i)
        fraction += step;
    const int blue = int(255 + fraction) & 0xFF;
    return qRgb(0, 0, blue);
}

bool TFMain_Inst::LogoShown() const {
    return pnlLogo && !pnlLogo->isHidden();
}

// Each early return leaves pnlLogo null, which LogoShown and PlaceLogo take as having no logo.
void TFMain_Inst::LoadLogo() {
    const QString name = FInstallation.Description().LogoFile;
    if (name.isEmpty())
        return;
    const QString path = TCaseInsensitivePath::Resolve(FInstallation.StartFolder() + u'/' +
                                                       QString(name).replace(u'\\', u'/'));
    try {
        if (!QFileInfo(path).isFile())
            return;
        FLogoSize = TImageFile::ReadSize(path);
        TImageFile::Load(path); // a picture that cannot be decoded shows no logo
    } catch (const std::exception&) {
        return;
    }
    if (FLogoSize.isEmpty())
        return;
    // Each side is limited by itself: 800 x 300 becomes 600 x 300. The panel is made 4 larger both
    // ways to leave room for its frame of 2 pixels on each side.
    FLogoSize = FLogoSize.boundedTo(QSize(600, 400));
    pnlLogo = new QFrame(this);
    pnlLogo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlLogo->setLineWidth(2);
    pnlLogo->setAutoFillBackground(true);
    pnlLogo->resize(FLogoSize + QSize(4, 4));
    imgLogo = new TClientImageCard(pnlLogo, TClientImageCard::TVariant::Installer);
    imgLogo->setGeometry(2, 2, FLogoSize.width(), FLogoSize.height());
    imgLogo->SetHighQuality(true);
    imgLogo->SetFilename(path);
}

void TFMain_Inst::PlaceLogo() {
    if (pnlLogo)
        pnlLogo->move(50, height() - 50 - pnlLogo->height());
}

void TFMain_Inst::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FBackground = QImage();
    PlaceLogo();
}

void TFMain_Inst::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QScreen* screen = this->screen();
    const int screenHeight = screen ? screen->geometry().height() : height();
    if (FBackground.size() != size()) {
        FBackground = QImage(size(), QImage::Format_RGB32);
        // Line 0 is the bottom of the screen.
        const int windowBottom = mapToGlobal(QPoint(0, height() - 1)).y();
        const int screenBottom = screen ? screen->geometry().bottom() : height() - 1;
        for (int y = 0; y < height(); ++y) {
            const int line = screenBottom - (windowBottom - (height() - 1 - y));
            auto* row = reinterpret_cast<QRgb*>(FBackground.scanLine(y));
            std::fill(row, row + width(), BackgroundLine(qMax(0, line), screenHeight));
        }
    }
    p.drawImage(0, 0, FBackground);
    p.drawImage((width() - FPicture.width()) / 2, (height() - FPicture.height()) / 2, FPicture);
}

bool TFMain_Inst::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The window can be activated again when a dialog above it closes; only the first time may
    // start the installation.
    if (event->type() == QEvent::WindowActivate && !FActivated) {
        FActivated = true;
        repaint();
        QTimer::singleShot(1000, this, &TFMain_Inst::tmrStartTimer);
    }
    return handled;
}

void TFMain_Inst::tmrStartTimer() {
    QString folder = DefaultInstallFolder(FInstallation.Description().InstallName);
    if (FInstallation.AlreadyInstalled()) {
        if (!TMessageDialog::AskYesNo(QStringLiteral("%1 already installed. Install again?")
                                          .arg(FInstallation.Description().InstallName))) {
            // Declining ends the installer too, so Finished is sent on this way out as well.
            emit Finished();
            return;
        }
        // A repeated installation offers the folder of the earlier one instead of the default.
        folder = FInstallation.RegisteredFolder();
    }
    TInstallFlow flow(FInstallation, FShowStartButton, this);
    flow.Run(folder);
    emit Finished();
}
