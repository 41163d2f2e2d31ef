/*
 * Lists the slideshow files of one fixed folder and lets the user choose or delete one. Execute
 * fills the list, runs the dialog and reports whether it was accepted; the caller then reads
 * SelectedName, which is a bare file name without its folder. Until files have been listed, the
 * list holds a message row, and FSlideshowsListed keeps that row from being chosen or deleted. OK
 * and Delete are enabled together and only while a real file is selected.
 */
#include "TFSelectFileDialog.h"

#include "CommonForms.h"
#include "ModalRunner.h"
#include "PathRoutines.h"
#include "ProgramValues.h"
#include "TFormPosition.h"
#include "platform/TCaseInsensitivePath.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

// Our own header picture: a strip of film with three frames.
QPixmap SlideshowPicture() {
    QPixmap picture(32, 32);
    // A new pixmap has undefined content, so it is cleared first; the header colour then shows
    // around the strip.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRoundedRect(QRectF(1, 6, 30, 20), 2, 2);
    painter.setBrush(Qt::white);
    // Six pairs of film holes, at x = 3, 8, 13, 18, 23 and 28; the last ends at 30.5, just inside
    // the strip's right edge at 31.
    for (int x = 3; x < 30; x += 5) {
        painter.drawRect(QRectF(x, 8, 2.5, 2.5));
        painter.drawRect(QRectF(x, 21.5, 2.5, 2.5));
    }
    const QColor frames[] = {QColor(255, 190, 60), QColor(90, 170, 255), QColor(120, 210, 110)};
    // The frames start at 3, 12.3 and 21.6. Each is 7.5 wide, which leaves gaps of 1.8 and ends
    // the last at 29.1.
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(frames[i]);
        painter.drawRect(QRectF(3 + i * 9.3, 12, 7.5, 8));
    }
    return picture;
}
} // namespace

TFSelectFileDialog::TFSelectFileDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Select slideshow"));
    setFixedSize(338, 325);

    auto* pnlHeader = new QFrame(this);
    pnlHeader->setObjectName(QStringLiteral("pnlHeader"));
    pnlHeader->setGeometry(0, 0, 338, 52);
    pnlHeader->setAutoFillBackground(true);
    QPalette header = pnlHeader->palette();
    header.setColor(QPalette::Window, QColor(179, 205, 255));
    pnlHeader->setPalette(header);
    imHeader = new QLabel(pnlHeader);
    imHeader->setObjectName(QStringLiteral("imHeader"));
    imHeader->setPixmap(SlideshowPicture());
    imHeader->setGeometry(10, 10, 32, 32);
    lblPrompt = new QLabel(QStringLiteral("Select a slideshow"), pnlHeader);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    lblPrompt->setGeometry(52, 6, 278, 40);

    lbFiles = new QListWidget(this);
    lbFiles->setObjectName(QStringLiteral("lbFiles"));
    lbFiles->setGeometry(8, 60, 322, 218);
    // A message, not a file. It stays until Execute finds slideshows to put in its place.
    lbFiles->addItem(QStringLiteral("[No slideshows available]"));

    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setGeometry(8, 290, 75, 25);
    btnDelete = new QPushButton(QStringLiteral("Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setGeometry(89, 290, 75, 25);
    btnDelete->setEnabled(false);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(174, 290, 75, 25);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(255, 290, 75, 25);

    // Both signals are needed: the keyboard moves the current row without a click, and a click on
    // the row that is already current changes no row.
    connect(lbFiles, &QListWidget::itemClicked, this, &TFSelectFileDialog::lbFilesClick);
    connect(lbFiles, &QListWidget::currentRowChanged, this, &TFSelectFileDialog::lbFilesClick);
    connect(lbFiles, &QListWidget::itemDoubleClicked, this, &TFSelectFileDialog::lbFilesDblClick);
    connect(btnOK, &QPushButton::clicked, this, &TFSelectFileDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDelete, &QPushButton::clicked, this, &TFSelectFileDialog::btnDeleteClick);
    connect(btnHelp, &QPushButton::clicked, this, &TFSelectFileDialog::btnHelpClick);
    // Comes last, when all the child widgets exist.
    NormaliseFormFonts(this);
}

// Worked out again at each call, so listing and deleting both follow the program folder in force
// at that moment.
QString TFSelectFileDialog::SlideshowFolder() {
    return TCaseInsensitivePath::Resolve(JoinPath(ProgramFolder(), QStringLiteral("SlideShow")));
}

bool TFSelectFileDialog::Execute() {
    FResult = false;
    const QStringList files =
        TCaseInsensitivePath::MatchingFiles(SlideshowFolder(), QStringLiteral("*.QXV"));
    // With no files found the list is left alone, so a new dialog still opens, showing its message
    // row, and can only be cancelled.
    if (!files.isEmpty()) {
        lbFiles->clear();
        lbFiles->addItems(files);
        // Set only once real names have replaced the message row; from then on a selected row
        // counts as a file.
        FSlideshowsListed = true;
    }
    RunModal(*this);
    return FResult;
}

void TFSelectFileDialog::SetPrompt(const QString& prompt) {
    lblPrompt->setText(prompt);
}

QString TFSelectFileDialog::SelectedName() const {
    const QListWidgetItem* item = lbFiles->currentItem();
    // A row can be current without being selected, so both are checked. Otherwise a row that is
    // not marked on screen could be opened or deleted.
    return item && item->isSelected() ? item->text() : QString();
}

void TFSelectFileDialog::SetDeleteVisible(bool visible) {
    btnDelete->setVisible(visible);
}

void TFSelectFileDialog::SetOKCaption(const QString& caption) {
    btnOK->setText(caption);
}

void TFSelectFileDialog::lbFilesClick() {
    // The message row can be selected like any other, hence the flag beside the name check.
    const bool selected = FSlideshowsListed && !SelectedName().isEmpty();
    btnOK->setEnabled(selected);
    btnDelete->setEnabled(selected);
}

void TFSelectFileDialog::lbFilesDblClick() {
    // The button's state already says whether a real file is selected, so a double click on the
    // message row does nothing.
    if (btnOK->isEnabled())
        btnOKClick();
}

void TFSelectFileDialog::btnOKClick() {
    FResult = true;
    accept();
}

void TFSelectFileDialog::btnDeleteClick() {
    // Copied before the row is removed, as the path is built from it.
    const QString name = SelectedName();
    if (!FSlideshowsListed || name.isEmpty())
        return;
    // The name came from the folder listing, never from typed text. An entry whose file
    // could not be removed stays listed rather than pretend it is gone.
    const QString path = JoinPath(SlideshowFolder(), name);
    // A failed removal counts only if the file is still there; one that something else has already
    // deleted loses its row as well.
    if (!QFile::remove(path) && QFileInfo::exists(path))
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete lbFiles->takeItem(lbFiles->currentRow());
    // Taking a row out can make its neighbour current. Dropping both the current row and the
    // selection means that a second press of Delete cannot remove a file the user never picked.
    lbFiles->setCurrentItem(nullptr);
    lbFiles->clearSelection();
    btnOK->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TFSelectFileDialog::btnHelpClick() {
    ShowHelp(FHelpTopic);
}

void TFSelectFileDialog::showEvent(QShowEvent* event) {
    TFormPosition::CentreOnScreen(*this);
    QDialog::showEvent(event);
}
