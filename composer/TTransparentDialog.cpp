/*
 * Lets the user pick a colour in the preview and shows the picture with that colour made
 * transparent. A press stores the point and recomputes the preview, while a move only shows the
 * colour under the mouse. Colours are read from the full picture, but the preview recolours the
 * reduced copy; PreviewPicture does the work at full size. The event filter keeps the hint strip
 * as wide as the preview and clears it when the mouse is over it.
 */
#include "TTransparentDialog.h"

#include "TFittedPicture.h"
#include "balloons/TPictureModel.h"
#include "common/BitmapRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <cstdlib>

namespace {

const QString HintText = QStringLiteral("Click on color of choice in photo to view transparency");

QLabel* Swatch(const char* name, QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(QLatin1String(name));
    swatch->setFixedSize(40, 24);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the label would not paint the Window colour that Paint gives it.
    swatch->setAutoFillBackground(true);
    return swatch;
}

void Paint(QLabel* swatch, QRgb colour) {
    QPalette colours = swatch->palette();
    colours.setColor(QPalette::Window, QColor(colour));
    swatch->setPalette(colours);
}

} // namespace

TTransparentDialog::TTransparentDialog(QWidget* parent)
    : TPictureEffectDialog(QStringLiteral("Transparency options"), QStringLiteral("Transparent"),
                           QStringLiteral("12"), parent) {
    // A child of the preview, so its geometry is in the preview's own coordinates.
    lblHint = new QLabel(HintText, imPreview);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setAlignment(Qt::AlignCenter);
    lblHint->setAutoFillBackground(true);
    // Clicks on the hint reach the picture under it.
    lblHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpTransparentColor = Swatch("shpTransparentColor", this);
    shpSelectedColor = Swatch("shpSelectedColor", this);
    auto* swatches = new QGridLayout;
    swatches->addWidget(new QLabel(QStringLiteral("Transparent color"), this), 0, 0);
    swatches->addWidget(shpTransparentColor, 0, 1);
    swatches->addWidget(new QLabel(QStringLiteral("Selected color"), this), 1, 0);
    swatches->addWidget(shpSelectedColor, 1, 1);
    ExtraRow()->addLayout(swatches);
    imPreview->installEventFilter(this);
    connect(imPreview, &TFittedPicture::Pressed, this, &TTransparentDialog::PreviewPressed);
    connect(imPreview, &TFittedPicture::Moved, this, &TTransparentDialog::PreviewMoved);
}

// Refreshes the preview only; the colour swatch follows in BeforeExecute or with the next press.
void TTransparentDialog::SetPoint(QPoint point) {
    FPoint = point;
    UpdatePreview();
}

// A point outside the picture, or an empty picture, gives black instead of an invalid pixel read.
QRgb TTransparentDialog::SourceColour(QPoint point) const {
    return Source().rect().contains(point) ? Source().pixel(point) : qRgb(0, 0, 0);
}

// Works whether or not the effect is checked. If the replacement fails, the answer is the picture
// with its colours unreplaced, in BGR888.
QImage TTransparentDialog::PreviewPicture() const {
    QImage converted;
    if (!ReplaceColorWithTransparent(Source(), TColorParams{FPoint.x(), FPoint.y(), Tolerance()},
                                     converted))
        return Source().convertToFormat(QImage::Format_BGR888);
    return converted;
}

void TTransparentDialog::UpdatePreview() {
    const QImage& reduced = Reduced();
    // With the effect off, no picture, or a point outside the source, the plain picture is shown.
    if (!Checked() || reduced.isNull() || !Source().rect().contains(FPoint)) {
        imPreview->SetTransparent(false);
        imPreview->SetPicture(reduced);
        return;
    }
    // The reference colour is the full picture's pixel at the point, the key its bottom-left.
    const QRgb reference = SourceColour(FPoint);
    const QRgb key = TPictureModel::KeyColour(Source());
    const int tolerance = Tolerance();
    // This format stores each pixel as one QRgb, which the cast of the scan line below depends on.
    QImage preview = reduced.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < preview.height(); ++y) {
        // All three channels must be close enough: with a tolerance of 12 and a reference red of
        // 100, reds from 88 to 112 match, both ends included.
        auto* row = reinterpret_cast<QRgb*>(preview.scanLine(y));
        for (int x = 0; x < preview.width(); ++x)
            if (std::abs(qRed(row[x]) - qRed(reference)) <= tolerance &&
                std::abs(qGreen(row[x]) - qGreen(reference)) <= tolerance &&
                std::abs(qBlue(row[x]) - qBlue(reference)) <= tolerance)
                row[x] = key;
    }
    imPreview->SetTransparent(true);
    imPreview->SetPicture(preview);
}

// Brings the swatch and the hint strip up to date with a point or a size set before the dialog
// opens.
void TTransparentDialog::BeforeExecute() {
    Paint(shpTransparentColor, SourceColour(FPoint));
    lblHint->setGeometry(0, 0, imPreview->width(), 24);
}

void TTransparentDialog::PreviewPressed(QPoint point) {
    // Stored before the box is checked, because the recomputation this sets off reads FPoint.
    FPoint = point;
    // Choosing a colour is asking for transparency.
    if (!cbEffect->isChecked())
        cbEffect->setChecked(true); // recomputes the preview
    else
        UpdatePreview();
    Paint(shpTransparentColor, SourceColour(point));
}

void TTransparentDialog::PreviewMoved(QPoint point) {
    Paint(shpSelectedColor, SourceColour(point));
}

// The event goes on to the base class in every case; the filter only adjusts the hint.
bool TTransparentDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imPreview) {
        if (event->type() == QEvent::Resize)
            lblHint->setGeometry(0, 0, imPreview->width(), 24);
        else if (event->type() == QEvent::MouseMove) {
            // Over the hint the hint makes way for the picture.
            const bool over = lblHint->geometry().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint());
            // The mouse position and the hint's geometry share the preview's coordinates, so they
            // compare directly. Text and background both go, leaving the picture visible under the
            // strip.
            lblHint->setText(over ? QString() : HintText);
            lblHint->setAutoFillBackground(!over);
        } else if (event->type() == QEvent::Leave) {
            // Needed because the mouse can leave the preview straight from the strip, with no
            // further move to bring the hint back.
            lblHint->setText(HintText);
            lblHint->setAutoFillBackground(true);
        }
    }
    return TPictureEffectDialog::eventFilter(watched, event);
}
