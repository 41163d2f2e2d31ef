/*
 * Lets the user pick a phone by brand and type, and keeps a list of the user's own phones. FList
 * holds the devices; the brand box and the type list only show them, so each change to FList is
 * followed by FillTypes. The selection in the type list decides which buttons can be used.
 * Selected devices are found again by their displayed text, because the sorted list box has an
 * order of its own.
 */
#include "TfrmMobliePhonoList.h"

#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The size question is held as a function so that it can be replaced; by default it opens
// AskPhotoSize on top of this dialog.
TfrmMobliePhonoList::TfrmMobliePhonoList(const QString& folder, QWidget* parent)
    : QDialog(parent)
    , FList(folder)
    , FSizeEntry([this](int& width, int& height) { return AskPhotoSize(this, width, height); }) {
    setObjectName(QStringLiteral("frmMobliePhonoList"));
    setWindowTitle(QStringLiteral("Select mobile device"));
    auto* lblBrand = new QLabel(QStringLiteral("Brand"), this);
    cbBrand = new QComboBox(this);
    cbBrand->setObjectName(QStringLiteral("cbBrand"));
    lblBrand->setBuddy(cbBrand);
    auto* gbType = new QGroupBox(QStringLiteral("Type"), this);
    lbType = new QListWidget(gbType);
    lbType->setObjectName(QStringLiteral("lbType"));
    lbType->setSortingEnabled(true);
    btnDelete = new QToolButton(gbType);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnDelete->setToolTip(QStringLiteral("Delete mobile phone"));
    auto* typeLayout = new QHBoxLayout(gbType);
    typeLayout->addWidget(lbType);
    typeLayout->addWidget(btnDelete, 0, Qt::AlignTop);

    auto* btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    auto* brandRow = new QHBoxLayout;
    brandRow->addWidget(lblBrand);
    brandRow->addWidget(cbBrand, 1);
    layout->addLayout(brandRow);
    layout->addWidget(gbType, 1);
    layout->addLayout(buttons);
    resize(300, 360);

    connect(cbBrand, &QComboBox::currentIndexChanged, this, &TfrmMobliePhonoList::cbBrandChange);
    connect(lbType, &QListWidget::itemSelectionChanged, this,
            &TfrmMobliePhonoList::lbTypeSelectionChange);
    // A double click takes the same path as OK, so on the entry for adding a phone it starts the
    // adding instead of closing the dialog.
    connect(lbType, &QListWidget::itemDoubleClicked, this, &TfrmMobliePhonoList::btnOKClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMobliePhonoList::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("17")); });
    connect(btnDelete, &QToolButton::clicked, this, &TfrmMobliePhonoList::btnDeleteClick);

    if (!FList.Load())
        // The user's own devices are still offered when the shipped list is missing.
        TMessageDialog::ShowError(QString::fromLatin1(MissingListText).arg(FList.ErrorText()));
    cbBrand->addItems(FList.Brands());
    // The box signals only when its index really changes, so FillTypes is called as well, to make
    // the list and the buttons match the full set of brands in any case.
    cbBrand->setCurrentIndex(0);
    FillTypes();
}

TfrmMobliePhonoList::~TfrmMobliePhonoList() = default;

bool TfrmMobliePhonoList::Execute() {
    return RunModal(*this) == QDialog::Accepted;
}

// Relies on "<Other>" being the last brand: with five brands it is index 4. The count is tested
// first because an empty box has index -1, which would equal 0 - 1 and pass as "<Other>".
bool TfrmMobliePhonoList::OtherChosen() const {
    return cbBrand->count() > 0 && cbBrand->currentIndex() == cbBrand->count() - 1;
}

void TfrmMobliePhonoList::cbBrandChange() {
    FillTypes();
}

void TfrmMobliePhonoList::FillTypes() {
    lbType->clear();
    // DeviceNamesOfBrand puts "<Add mobile phone>" first for "<Other>"; the sorted list box
    // keeps it there, as "<" sorts before letters and digits.
    lbType->addItems(FList.DeviceNamesOfBrand(cbBrand->currentIndex()));
    // Called directly, as emptying and refilling the list need not report a selection change.
    // Nothing is selected after a refill, so OK is disabled and the delete button hidden until the
    // user picks a row.
    lbTypeSelectionChange();
}

void TfrmMobliePhonoList::lbTypeSelectionChange() {
    // An item can be current without being selected, so both are tested; -1 stands for no
    // selection.
    const int row =
        lbType->currentItem() && lbType->currentItem()->isSelected() ? lbType->currentRow() : -1;
    btnOK->setEnabled(row >= 0);
    // Row 0 under "<Other>" is the entry for adding, which cannot be deleted. There row 0 enables
    // OK but hides this button, while row 2 gives both; under other brands it stays hidden.
    btnDelete->setVisible(OtherChosen() && row > 0);
}

// Returns a copy, so it stays valid when the list changes later. Empty when nothing is selected or
// when the text belongs to no device.
std::optional<TZedudaPhone> TfrmMobliePhonoList::SelectedDevice() const {
    const QListWidgetItem* item = lbType->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    const int index = FList.FindByDisplayName(item->text());
    if (index < 0)
        return std::nullopt;
    return FList.Devices().at(index);
}

// 0 means that no device is selected. Width and height each look the device up anew, so both
// follow the current selection.
int TfrmMobliePhonoList::PhotoWidth() const {
    const auto device = SelectedDevice();
    return device ? device->PhotoWidth : 0;
}

int TfrmMobliePhonoList::PhotoHeight() const {
    const auto device = SelectedDevice();
    return device ? device->PhotoHeight : 0;
}

void TfrmMobliePhonoList::btnOKClick() {
    // A double click arrives here without the button, so its enabled state has to be tested.
    if (!btnOK->isEnabled())
        return;
    if (OtherChosen() && lbType->currentRow() == 0) {
        AddDevice();
        return;
    }
    accept();
}

// Asks for a name, then a size, then adds the device. Cancelling either question or leaving the
// name blank ends it with the list unchanged. The dialog itself stays open, and after adding, the
// user still has to select the new phone.
void TfrmMobliePhonoList::AddDevice() {
    QInputDialog prompt(this);
    prompt.setWindowTitle(QStringLiteral("New mobile phone"));
    prompt.setLabelText(QStringLiteral("Name"));
    prompt.setTextValue(QString());
    if (RunModal(prompt) != QDialog::Accepted)
        return;
    // Surrounding spaces go, so "  X1 " is added as "X1" and a name of spaces only counts as
    // empty.
    const QString name = prompt.textValue().trimmed();
    if (name.isEmpty())
        return;
    // Starting values for the size question, which overwrites them through its references.
    int width = 128;
    int height = 128;
    if (!FSizeEntry(width, height))
        return;
    if (!FList.AddDevice(name, width, height)) {
        TMessageDialog::ShowError(FList.ErrorText());
        return;
    }
    FillTypes();
}

void TfrmMobliePhonoList::btnDeleteClick() {
    const QListWidgetItem* item = lbType->currentItem();
    if (!item)
        return;
    // The row number would not do as an index here, since the list box sorts by itself.
    const int index = FList.FindByDisplayName(item->text());
    if (index >= 0)
        FList.DeleteDevice(index);
    // Deletes the list items, so item must not be used after this.
    FillTypes();
}

// A failure is shown to the user here; the caller gets no result.
void TfrmMobliePhonoList::SaveCustomDevices() {
    if (!FList.SaveCustomDevices())
        TMessageDialog::ShowError(FList.ErrorText());
}

// Width and height go in as the starting values and are changed only when OK is pressed; after
// Cancel they are as they were.
bool TfrmMobliePhonoList::AskPhotoSize(QWidget* parent, int& width, int& height) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PhotoSizeDialog"));
    dialog.setWindowTitle(QStringLiteral("Photo size"));
    auto* edtPixelsW = new QSpinBox(&dialog);
    edtPixelsW->setObjectName(QStringLiteral("edtPixelsW"));
    auto* edtPixelsH = new QSpinBox(&dialog);
    edtPixelsH->setObjectName(QStringLiteral("edtPixelsH"));
    // The range must be set before the values: a spin box starts with 0 to 99 and would cut the
    // starting 128 down to 99.
    for (QSpinBox* box : {edtPixelsW, edtPixelsH})
        box->setRange(1, 32767);
    edtPixelsW->setValue(width);
    edtPixelsH->setValue(height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("Width"), edtPixelsW);
    layout->addRow(QStringLiteral("Height"), edtPixelsH);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // Read back limited to the largest photo the suite saves.
    width = std::min(edtPixelsW->value(), TZedudaPhoneList::MaxPhotoSide);
    height = std::min(edtPixelsH->value(), TZedudaPhoneList::MaxPhotoSide);
    return true;
}
