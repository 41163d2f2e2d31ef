/*
 * Shows the options form and passes the choices to the settings object. The caller preselects a
 * colour with SetSelectedColor and then calls Execute, which loads the time and runs the dialog.
 * OK goes through btnOKClick to SetOptions, Cancel straight to reject. The dialog keeps a
 * reference to the settings, so they must outlive it.
 */
#include "TOptionsDialog.h"

#include "TPlayerSettings.h"

#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/TMessageDialog.h"
#include "platform/EIniFileException.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {

// A list entry: its rectangle less 2 pixels on every side, filled with the colour and
// outlined in the pen.
QPixmap Swatch(const QColor& color, QSize size) {
    QPixmap swatch(size);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    // With a one-pixel pen drawRect covers one column and one row more than its rectangle, so 5 is
    // taken off rather than 4. A 90 x 16 swatch gets a box of 86 x 12 pixels, columns 2 to 87.
    painter.drawRect(QRect(QPoint(2, 2), size - QSize(5, 5)));
    return swatch;
}

} // namespace

TOptionsDialog::TOptionsDialog(const TPlayerSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , FSettings(settings) {
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(198, 124);
    auto* timeLabel = new QLabel(QStringLiteral("Displaytime in seconds"), this);
    timeLabel->setGeometry(8, 8, 130, 21);
    seTime = new QSpinBox(this);
    seTime->setObjectName(QStringLiteral("seTime"));
    seTime->setGeometry(140, 6, 50, 22);
    seTime->setRange(TPlayerSettings::MinTime, TPlayerSettings::MaxTime);
    // Changed with the arrows only: the text itself cannot be typed into.
    if (auto* text = seTime->findChild<QLineEdit*>())
        text->setReadOnly(true);
    timeLabel->setBuddy(seTime);

    auto* backgroundLabel = new QLabel(QStringLiteral("Background"), this);
    backgroundLabel->setGeometry(8, 40, 70, 21);
    cbBackground = new QComboBox(this);
    cbBackground->setObjectName(QStringLiteral("cbBackground"));
    cbBackground->setGeometry(84, 38, 106, 22);
    const QSize swatch(90, 16);
    cbBackground->setIconSize(swatch);
    // An entry carries no text or stored value: its position is the colour index that
    // SelectedColor returns, so the order must stay that of BackgroundColor.
    for (int index = 0; index < TPlayerSettings::ColorCount; ++index)
        cbBackground->addItem(QIcon(Swatch(TPlayerSettings::BackgroundColor(index), swatch)),
                              QString());
    backgroundLabel->setBuddy(cbBackground);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(16, 86, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(106, 86, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &TOptionsDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    NormaliseFormFonts(this);
}

int TOptionsDialog::SelectedColor() const {
    return cbBackground->currentIndex();
}

void TOptionsDialog::SetSelectedColor(int index) {
    cbBackground->setCurrentIndex(index >= 0 && index < TPlayerSettings::ColorCount ? index : 0);
}

bool TOptionsDialog::Execute() {
    bool ok = false;
    const int time = FSettings.DialogTimeText().trimmed().toInt(&ok);
    // The fallback 6 serves empty and non-numeric text alike; a number outside MinTime to MaxTime
    // is clamped by the spin box. The colour is not loaded here.
    seTime->setValue(ok ? time : 6);
    return RunModal(*this) == QDialog::Accepted;
}

void TOptionsDialog::btnOKClick() {
    try {
        // accept() comes after the write, so when SetOptions throws EIniFileException the user
        // sees the message and the dialog stays open with the choices intact.
        FSettings.SetOptions(seTime->text(), SelectedColor());
    } catch (const EIniFileException& error) {
        TMessageDialog::ShowError(error.Message());
        return;
    }
    accept();
}
