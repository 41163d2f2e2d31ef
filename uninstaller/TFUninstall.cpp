/*
 * Shows the confirmation dialog of the uninstaller and then serves as the progress display for the
 * removal it starts. The constructor builds the controls and connects the two buttons. A click on
 * Uninstall settles the album question first, then hands the window itself as observer to a
 * TUninstallation, whose Run works inside the click handler. The observer methods therefore call
 * repaint where the caption or the gauge changes, since painting cannot wait for the event loop.
 * The dialog ends as accepted once Run returns, and as rejected through Cancel.
 */
#include "TFUninstall.h"

#include "TUninstallation.h"
#include "common/CommonForms.h"
#include "common/TFormPosition.h"
#include "common/TMessageDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Cuts at the last dot only, so "a.b.exe" gives "a.b". A dot in first place is part of the name:
// ".tool" stays whole.
QString WithoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

QImage TFUninstall::Picture() {
    // A box being packed away.
    QImage image(120, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 3));
    p.setBrush(QColor(205, 160, 95));
    p.drawRect(15, 60, 90, 80);
    p.setBrush(QColor(225, 185, 120));
    p.drawPolygon(QPolygonF({QPointF(15, 60), QPointF(0, 35), QPointF(60, 35), QPointF(60, 60)}));
    p.drawPolygon(
        QPolygonF({QPointF(105, 60), QPointF(120, 35), QPointF(60, 35), QPointF(60, 60)}));
    p.setPen(QPen(QColor(40, 80, 180), 4));
    p.drawLine(40, 18, 60, 45);
    p.drawLine(80, 18, 60, 45);
    return image;
}

// CustomizeWindowHint with only the title hint leaves the frame without a close button.
TFUninstall::TFUninstall(const QString& programName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , FProgramName(programName) {
    setWindowTitle(QStringLiteral("Uninstall %1").arg(FProgramName));
    setFixedSize(401, 238);
    imPicture = new QLabel(this);
    imPicture->setGeometry(12, 16, 100, 150);
    const QImage picture = Picture();
    // Scaled contents stretch the pixmap to the label whatever its shape, so the 100 by 150 label
    // is first fitted to the picture's 120 by 150.
    FitImageAspect(imPicture, picture.size());
    imPicture->setPixmap(QPixmap::fromImage(picture));
    imPicture->setScaledContents(true);
    lblText = new QLabel(QStringLiteral("Uninstall %1. Press the Uninstall buton to confirm or "
                                        "press Cancel to exit the uninstall.")
                             .arg(WithoutExtension(FProgramName)),
                         this);
    lblText->setWordWrap(true);
    lblText->setGeometry(128, 16, 260, 70);
    cbAlbums = new QCheckBox(QStringLiteral("Also delete albums and photos"), this);
    cbAlbums->setGeometry(128, 96, 260, 24);
    cbAlbums->setChecked(true);
    pbGauge = new QProgressBar(this);
    pbGauge->setGeometry(128, 134, 260, 18);
    pbGauge->setTextVisible(false);
    // A range of 0 to 0 would make Qt show a moving busy bar, hence the maximum of 1 before any
    // work is known.
    pbGauge->setRange(0, 1);
    pbGauge->setValue(0);
    btnUninstall = new QPushButton(QStringLiteral("Uninstall"), this);
    btnUninstall->setGeometry(208, 196, 85, 27);
    // Without this the button would become the default whenever it has the focus, and Enter would
    // start the removal instead of pressing Cancel.
    btnUninstall->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(303, 196, 85, 27);
    btnCancel->setDefault(true);
    btnCancel->setFocus();
    // The box is cleared as well as hidden, because KeepAlbums and the click handler read its
    // state even when it cannot be seen.
    if (FProgramName.toUpper().contains(QLatin1String("SLYDRA"))) {
        cbAlbums->setChecked(false);
        cbAlbums->hide();
    }
    connect(btnUninstall, &QPushButton::clicked, this, &TFUninstall::btnUninstallClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    TFormPosition::CentreOnScreen(*this);
}

bool TFUninstall::KeepAlbums() const {
    return !cbAlbums->isChecked();
}

bool TFUninstall::AlbumBoxShown() const {
    // isHidden reports the explicit hide alone; isVisible would also be false for a dialog not yet
    // shown.
    return !cbAlbums->isHidden();
}

int TFUninstall::GaugePosition() const {
    return pbGauge->value();
}

int TFUninstall::GaugeMaximum() const {
    return pbGauge->maximum();
}

void TFUninstall::btnUninstallClick() {
    if (cbAlbums->isChecked()) {
        const int answer = TMessageDialog::Global().Execute(
            QStringLiteral("You have also selected to remove the photo albums. Are you sure?"),
            TMessageDialog::mkAttention, TMessageDialog::dbNone, TMessageDialog::mbYesNoCancel);
        // No clears the box and goes on with the albums kept; an answer other than Yes or No
        // leaves the window as it was.
        if (answer == TMessageDialog::mrNo)
            cbAlbums->setChecked(false);
        else if (answer != TMessageDialog::mrYes)
            return;
    }
    btnUninstall->setEnabled(false);
    // KeepAlbums is read only now, after the question may have cleared the box.
    TUninstallation uninstallation(FProgramName, KeepAlbums());
    uninstallation.Run(*this);
    FProgramName = uninstallation.ProgramName();
    accept();
}

void TFUninstall::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    repaint();
}

void TFUninstall::SetGauge(int position, int maximum) {
    // QProgressBar ignores a value outside its range, so the position is capped: position 7 of 5
    // shows 5, and a maximum of 0 becomes 1.
    pbGauge->setRange(0, qMax(1, maximum));
    pbGauge->setValue(qMin(position, qMax(1, maximum)));
    pbGauge->repaint();
}

void TFUninstall::StepGauge() {
    // Steps beyond the announced maximum leave the gauge full.
    if (pbGauge->value() < pbGauge->maximum())
        pbGauge->setValue(pbGauge->value() + 1);
    pbGauge->repaint();
}

void TFUninstall::ShowError(const QString& text) {
    TMessageDialog::ShowError(text);
}

void TFUninstall::ShowInformation(const QString& text) {
    TMessageDialog::Global().Execute(text, TMessageDialog::mkInformation, TMessageDialog::dbOK,
                                     TMessageDialog::mbOK);
}
