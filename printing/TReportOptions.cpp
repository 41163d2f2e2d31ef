/*
 * Builds a two-tab options dialog whose widgets are the only store of the chosen values: the
 * getters read the boxes, radio buttons and list, the setters write them. The constructor creates
 * the widgets, connects their signals and then fills them, first from the current printer and then
 * from the stored settings. Execute runs the dialog and, once it is accepted, copies the widget
 * values to the settings and makes the shown printer the current one. Options and SetOptions move
 * the same values to and from a TSheetOptions, leaving the printer out.
 */
#include "TReportOptions.h"

#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TSettings.h"
#include "platform/TPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// SetImagesPerPage falls back to index 0, so 1 has to stay the first entry. The list is shown in
// this order and may be extended freely behind it.
const QList<int> TReportOptions::PerSheetItems{1, 2, 4, 6, 8, 9, 12, 16, 20, 24};

namespace {

// A name that matches no installed printer, an empty one included, counts as portrait.
bool PrinterIsLandscape(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    QPrinter printer(info);
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

} // namespace

TReportOptions::TReportOptions(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Options"));
    resize(339, 274);
    auto* layout = new QVBoxLayout(this);
    pcOptions = new QTabWidget(this);
    auto* page = new QWidget;
    auto* printerPage = new QWidget;
    pcOptions->addTab(page, QStringLiteral("Page"));
    pcOptions->addTab(printerPage, QStringLiteral("Printer"));
    layout->addWidget(pcOptions);
    // Both tabs must be built before the connections below, which use chkStretch and btnSelect.
    BuildPageTab(page);
    BuildPrinterTab(printerPage);

    auto* bar = new QHBoxLayout;
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOK->setDefault(true);
    bar->addWidget(btnHelp);
    bar->addStretch();
    bar->addWidget(btnOK);
    bar->addWidget(btnCancel);
    layout->addLayout(bar);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TReportOptions::btnHelpClick);
    // clicked fires for the user's clicks but not for setChecked, which is why SetStretch updates
    // chkScale itself.
    connect(chkStretch, &QCheckBox::clicked, this, &TReportOptions::chkStretchClick);
    connect(btnSelect, &QPushButton::clicked, this, &TReportOptions::btnSelectClick);

    // Starting values: the printer's orientation, one photo, then what the settings hold.
    FollowPrinterOrientation(PrinterIsLandscape(TPrinters::CurrentPrinterName()));
    SetImagesPerPage(1);
    const TSettings::TReportSettings stored = TSettings().Report();
    // SetOrientation ignores a code outside 0 to 2, so with such a stored value the printer's
    // orientation picked above stays selected.
    SetOrientation(stored.Orientation);
    SetImagesPerPage(stored.ImagesPerPage);
    SetStretch(stored.Stretch);
    SetScale(stored.Scale);
    SetDrawImageName(stored.DrawImageName);
    SetDrawFrame(stored.DrawFrame);
    NormaliseFormFonts(this);
}

void TReportOptions::BuildPageTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel(QStringLiteral("Number of photos per page"), page);
    cbImagesPerPage = new QComboBox(page);
    // The entries are plain decimal numbers because ImagesPerPage and SetImagesPerPage convert
    // between text and count.
    for (int count : PerSheetItems)
        cbImagesPerPage->addItem(QString::number(count));
    countLabel->setBuddy(cbImagesPerPage);
    countRow->addWidget(countLabel);
    countRow->addWidget(cbImagesPerPage);
    countRow->addStretch();
    layout->addLayout(countRow);

    auto* groups = new QHBoxLayout;
    auto* options = new QGroupBox(QStringLiteral("Options"), page);
    auto* optionsLayout = new QVBoxLayout(options);
    chkScale = new QCheckBox(QStringLiteral("Scale"), options);
    chkScale->setToolTip(
        QStringLiteral("Photo printed as large as possible respecting proportion"));
    chkStretch = new QCheckBox(QStringLiteral("Full page"), options);
    chkStretch->setToolTip(
        QStringLiteral("Photo printed as large as possible regardless of proportion"));
    chkFileName = new QCheckBox(QStringLiteral("Print filename"), options);
    chkFrame = new QCheckBox(QStringLiteral("Print frame"), options);
    for (QCheckBox* box : {chkScale, chkStretch, chkFileName, chkFrame})
        optionsLayout->addWidget(box);
    groups->addWidget(options);

    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), page);
    auto* orientationLayout = new QVBoxLayout(orientation);
    // The three buttons share one parent, so Qt makes them exclusive: checking one clears the
    // others. SetOrientation and FollowPrinterOrientation rely on this and never uncheck anything.
    rbPortrait = new QRadioButton(QStringLiteral("Portrait"), orientation);
    rbLandscape = new QRadioButton(QStringLiteral("Landscape"), orientation);
    rbBestFit = new QRadioButton(QStringLiteral("Best fit for photo"), orientation);
    for (QRadioButton* button : {rbPortrait, rbLandscape, rbBestFit})
        orientationLayout->addWidget(button);
    groups->addWidget(orientation);
    layout->addLayout(groups);
    layout->addStretch();
}

void TReportOptions::BuildPrinterTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("Current printer"), page);
    auto* row = new QHBoxLayout;
    edtPrinter = new QLineEdit(page);
    // The name can't be typed; it changes through btnSelectClick or when Execute refreshes it.
    edtPrinter->setReadOnly(true);
    label->setBuddy(edtPrinter);
    btnSelect = new QPushButton(QStringLiteral("Select"), page);
    row->addWidget(edtPrinter);
    row->addWidget(btnSelect);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addStretch();
}

// Refreshes the printer name on each run, since the current printer may have changed since the
// last one, and opens on the Page tab. The other widgets keep what they held.
bool TReportOptions::Execute() {
    edtPrinter->setText(TPrinters::CurrentPrinterName());
    pcOptions->setCurrentIndex(0);
    // Leaving here on Cancel keeps both the settings and the current printer as they were.
    if (RunModal(*this) != QDialog::Accepted)
        return false;
    TSettings::TReportSettings report;
    report.Orientation = Orientation();
    report.ImagesPerPage = ImagesPerPage();
    report.Stretch = Stretch();
    report.Scale = Scale();
    report.DrawImageName = DrawImageName();
    report.DrawFrame = DrawFrame();
    TSettings().SetReport(report);
    // An empty name means there was no current printer and none was selected, so the current
    // printer is not overwritten with nothing.
    if (!edtPrinter->text().isEmpty())
        TPrinters::SetCurrentPrinterName(edtPrinter->text());
    return true;
}

// Best fit is also the answer when no button is checked.
int TReportOptions::Orientation() const {
    if (rbPortrait->isChecked())
        return TSheetOptions::otPortrait;
    if (rbLandscape->isChecked())
        return TSheetOptions::otLandscape;
    return TSheetOptions::otBestFit;
}

// Takes the TSheetOptions codes; any other value leaves the selection alone instead of forcing a
// default.
void TReportOptions::SetOrientation(int code) {
    if (code == TSheetOptions::otBestFit)
        rbBestFit->setChecked(true);
    else if (code == TSheetOptions::otLandscape)
        rbLandscape->setChecked(true);
    else if (code == TSheetOptions::otPortrait)
        rbPortrait->setChecked(true);
}

int TReportOptions::ImagesPerPage() const {
    // The list isn't editable, so the text is one of PerSheetItems and the conversion succeeds.
    return cbImagesPerPage->currentText().trimmed().toInt();
}

void TReportOptions::SetImagesPerPage(int count) {
    // A count the list does not offer (a hand-edited settings file) starts at one photo.
    const int index = cbImagesPerPage->findText(QString::number(count));
    // findText matches the whole text, so 2 doesn't stop at "12" or "20". A count of 8 gives index
    // 4, while 5 gives -1 and so index 0, which is one photo.
    cbImagesPerPage->setCurrentIndex(index >= 0 ? index : 0);
}

bool TReportOptions::Stretch() const {
    return chkStretch->isChecked();
}

// Full page disregards proportion, so Scale is greyed out with it. Its check mark is kept: Scale()
// can still answer true while Stretch() does, and both values are stored and passed on.
void TReportOptions::SetStretch(bool on) {
    chkStretch->setChecked(on);
    chkScale->setEnabled(!on);
}

bool TReportOptions::Scale() const {
    return chkScale->isChecked();
}

void TReportOptions::SetScale(bool on) {
    chkScale->setChecked(on);
}

bool TReportOptions::DrawImageName() const {
    return chkFileName->isChecked();
}

void TReportOptions::SetDrawImageName(bool on) {
    chkFileName->setChecked(on);
}

bool TReportOptions::DrawFrame() const {
    return chkFrame->isChecked();
}

void TReportOptions::SetDrawFrame(bool on) {
    chkFrame->setChecked(on);
}

// A snapshot of the widgets, valid with or without a run of the dialog; later clicks don't reach
// the returned copy.
TSheetOptions TReportOptions::Options() const {
    TSheetOptions options;
    options.ImagesPerPage = ImagesPerPage();
    options.DrawImageName = DrawImageName();
    options.DrawFrame = DrawFrame();
    options.StretchImage = Stretch();
    options.ScaleImage = Scale();
    options.OrientationType = Orientation();
    return options;
}

// Goes through the setters, so their rules hold here too: an unlisted count becomes 1, an unknown
// orientation changes nothing, and StretchImage enables or disables the Scale box.
void TReportOptions::SetOptions(const TSheetOptions& options) {
    SetOrientation(options.OrientationType);
    SetImagesPerPage(options.ImagesPerPage);
    SetStretch(options.StretchImage);
    SetScale(options.ScaleImage);
    SetDrawImageName(options.DrawImageName);
    SetDrawFrame(options.DrawFrame);
}

// Empty until Execute fills the field or a printer is selected, because the constructor doesn't
// set it.
QString TReportOptions::PrinterName() const {
    return edtPrinter->text();
}

void TReportOptions::chkStretchClick() {
    chkScale->setEnabled(!chkStretch->isChecked());
}

// Chooses between portrait and landscape only, so it replaces a best fit selection.
void TReportOptions::FollowPrinterOrientation(bool landscape) {
    (landscape ? rbLandscape : rbPortrait)->setChecked(true);
}

// Starts from the printer shown in the field, or from the system's default when that name is no
// longer known. The choice stays in the text field until Execute is accepted, so Cancel in the
// options dialog still drops it.
void TReportOptions::btnSelectClick() {
    const QPrinterInfo current = QPrinterInfo::printerInfo(edtPrinter->text());
    QPrinter printer(current.isNull() ? QPrinterInfo::defaultPrinter() : current);
    // Kept for comparison after the dialog: only an orientation changed there moves the radio
    // buttons. Otherwise selecting another printer of the same orientation would wipe out best
    // fit.
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    QPrintDialog dialog(&printer, this);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    edtPrinter->setText(printer.printerName());
    const QPageLayout::Orientation after = printer.pageLayout().orientation();
    if (after != before)
        FollowPrinterOrientation(after == QPageLayout::Landscape);
}

void TReportOptions::btnHelpClick() {
    ShowHelp(QStringLiteral("11"));
}
