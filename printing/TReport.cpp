#include "TReport.h"

#include "TDocumentRectangle.h"
#include "TImagePrinter.h"
#include "TPreviewFit.h"
#include "TReportOptions.h"
#include "TSheetOutput.h"
#include "codecs/EImageError.h"
#include "common/ImageFileRoutines.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"
#include "common/TProgressDialog.h"
#include "common/TSaveDialog.h"
#include "common/TSettings.h"
#include "platform/TPrinters.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const QString TReport::NoPrinterMessage =
    QStringLiteral("There is no default printer available. Printing is not possible.");

namespace {

// The busy cursor for one piece of work, put back however it ends.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

QPushButton* TopButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(120, 25);
    return button;
}

QToolButton* PageButton(QStyle::StandardPixmap icon, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFixedSize(29, 29);
    return button;
}

} // namespace

TReport::TReport(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print preview"));
    setWindowState(Qt::WindowMaximized);
    Build();
}

TReport::~TReport() = default;

void TReport::Build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    btnOptions = TopButton(QStringLiteral("Print options"), this);
    btnPrintAll = TopButton(QStringLiteral("Print all pages"), this);
    btnPrintPage = TopButton(QStringLiteral("Print current page"), this);
    btnSave = TopButton(QStringLiteral("Save"), this);
    btnClose = TopButton(QStringLiteral("Close"), this);
    btnHelp = TopButton(QStringLiteral("Help"), this);
    for (QPushButton* button : {btnOptions, btnPrintAll, btnPrintPage, btnSave, btnClose})
        top->addWidget(button);
    top->addStretch();
    top->addWidget(btnHelp);
    layout->addLayout(top);

    pnClient = new QWidget(this);
    pnClient->setMinimumSize(100, 100);
    pnReport = new QFrame(pnClient);
    pnReport->setAutoFillBackground(true);
    QPalette paper = pnReport->palette();
    paper.setColor(QPalette::Window, Qt::white);
    pnReport->setPalette(paper);
    pnReport->setFrameShape(QFrame::Box);
    imReport = new QLabel(pnReport);
    imReport->setScaledContents(true);
    layout->addWidget(pnClient, 1);

    auto* bottom = new QHBoxLayout;
    BtnFirst = PageButton(QStyle::SP_MediaSkipBackward, QStringLiteral("First"), this);
    btnPrior = PageButton(QStyle::SP_MediaSeekBackward, QStringLiteral("Previous"), this);
    BtnNext = PageButton(QStyle::SP_MediaSeekForward, QStringLiteral("Next"), this);
    BtnLast = PageButton(QStyle::SP_MediaSkipForward, QStringLiteral("Last"), this);
    lbPageCount = new QLabel(this);
    bottom->addStretch();
    for (QToolButton* button : {BtnFirst, btnPrior, BtnNext, BtnLast})
        bottom->addWidget(button);
    bottom->addSpacing(12);
    bottom->addWidget(lbPageCount);
    bottom->addStretch();
    layout->addLayout(bottom);

    connect(btnOptions, &QPushButton::clicked, this, &TReport::btnOptionsClick);
    connect(btnPrintAll, &QPushButton::clicked, this, &TReport::btnPrintAllClick);
    connect(btnPrintPage, &QPushButton::clicked, this, &TReport::btnPrintPageClick);
    connect(btnSave, &QPushButton::clicked, this, &TReport::btnSaveClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnHelp, &QPushButton::clicked, this, &TReport::btnHelpClick);
    connect(BtnFirst, &QToolButton::clicked, this, &TReport::BtnFirstClick);
    connect(btnPrior, &QToolButton::clicked, this, &TReport::btnPriorClick);
    connect(BtnNext, &QToolButton::clicked, this, &TReport::BtnNextClick);
    connect(BtnLast, &QToolButton::clicked, this, &TReport::BtnLastClick);
}

void TReport::ShowReport(const QString& photoListText) {
    FPhotoListText = photoListText;
    Rebuild();
    if (!isVisible()) {
        RunModal(*this);
        FPrinter.reset();
    }
}

void TReport::Rebuild() {
    FPrinter = std::make_unique<TImagePrinter>(FPhotoListText, FOptions);
    FShownErrors = 0;
    FPrinter->SetOnUnsupported([this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
        RunModal(box);
    });
    FPrinter->SetOnPageChanged([this](int page) { PageChanged(page); });
    ScaleReportImage();
    GotoPage(1);
}

int TReport::CurrentPage() const {
    return FPrinter ? FPrinter->CurrentPage() : 0;
}

int TReport::PageCount() const {
    return FPrinter ? FPrinter->PageCount() : 0;
}

QString TReport::PageLabel() const {
    return lbPageCount->text();
}

void TReport::GotoPage(int page) {
    if (!FPrinter)
        return;
    TBusyCursor busy;
    TProgressDialog progress(this);
    progress.SetText(QStringLiteral("Creating preview..."));
    const bool rendered = FPrinter->Documents().Find(page) != nullptr;
    if (!rendered && page >= 1 && page <= FPrinter->PageCount()) {
        FPrinter->SetOnProgress([&](int done, int total) {
            if (done == 0) {
                progress.SetMax(total);
                progress.Start();
            } else {
                progress.Step();
            }
        });
    }
    const TDocument& document = FPrinter->GotoPage(page);
    FPrinter->SetOnProgress({});
    progress.close();
    imReport->setPixmap(QPixmap::fromImage(document.Bitmap));
    ShowLoadErrors();
}

void TReport::ShowLoadErrors() {
    const QStringList& errors = FPrinter->Errors();
    if (errors.size() <= FShownErrors)
        return;
    const QStringList fresh = errors.mid(FShownErrors);
    FShownErrors = int(errors.size());
    TMessageDialog::ShowError(
        QStringLiteral("These photos could not be read:\n%1").arg(fresh.join(QLatin1Char('\n'))));
}

void TReport::PageChanged(int page) {
    const int count = FPrinter->PageCount();
    lbPageCount->setText(QStringLiteral("Page %1 out of %2").arg(page).arg(count));
    BtnFirst->setEnabled(page > 1);
    btnPrior->setEnabled(page > 1);
    BtnNext->setEnabled(page < count);
    BtnLast->setEnabled(page < count);
}

QSize TReport::PrinterPageSize() const {
    const std::unique_ptr<QPrinter> printer = MakePrinter();
    if (printer)
        return QSize(printer->width(), printer->height());
    QPageLayout layout(QPageSize(QPageSize::A4),
                       FOptions.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
    return layout.fullRectPixels(300).size();
}

void TReport::ScaleReportImage() {
    const QSize client = pnClient->size();
    const QSize panel = PreviewPanelSize(client, PrinterPageSize());
    pnReport->setGeometry((client.width() - panel.width()) / 2,
                          (client.height() - panel.height()) / 2, panel.width(), panel.height());
    imReport->setGeometry(25, 25, std::max(0, panel.width() - 50),
                          std::max(0, panel.height() - 50));
}

void TReport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ScaleReportImage();
}

std::unique_ptr<QPrinter> TReport::MakePrinter() const {
    std::unique_ptr<QPrinter> printer;
    if (FPrinterFactory) {
        printer = FPrinterFactory();
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(TPrinters::CurrentPrinterName());
        if (info.isNull())
            return nullptr;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (!printer)
        return nullptr;
    printer->setFullPage(true);
    printer->setPageOrientation(FOptions.Landscape() ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    return printer;
}

void TReport::Print(const QList<int>& pages) {
    if (!FPrinter || pages.isEmpty())
        return;
    std::unique_ptr<QPrinter> printer = MakePrinter();
    if (!printer) {
        TMessageDialog::ShowError(NoPrinterMessage);
        return;
    }
    printer->setDocName(QStringLiteral("Contact sheet"));
    bool printed = false;
    {
        TBusyCursor busy;
        printed = TSheetOutput::Print(*FPrinter, *printer, pages);
    }
    if (!printed)
        TMessageDialog::ShowError(
            QStringLiteral("Printing on %1 failed.").arg(printer->printerName()));
}

void TReport::btnPrintAllClick() {
    QList<int> pages;
    for (int page = 1; page <= PageCount(); ++page)
        pages << page;
    Print(pages);
}

void TReport::btnPrintPageClick() {
    Print({CurrentPage()});
}

void TReport::btnSaveClick() {
    if (!FPrinter || imReport->pixmap().isNull())
        return;
    TSaveDialog dialog(this);
    dialog.SetExtension(QStringLiteral(".BMP"));
    dialog.SetFolder(TSettings().Album());
    dialog.SetPrompt(
        QStringLiteral("Please enter the filename you wish to use for saving this page preview"));
    if (!dialog.Execute())
        return;
    const QString bitmapName = dialog.FileName();
    try {
        TBusyCursor busy;
        const QSize shown = imReport->size();
        QImage picture(shown.width() + 40, shown.height() + 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(
                QRect(QPoint(20, 20), QPoint(picture.width() - 41, picture.height() - 41)),
                imReport->pixmap());
        }
        if (!picture.convertToFormat(QImage::Format_BGR888).save(bitmapName, "BMP"))
            throw EImageError(QStringLiteral("Unable to write to %1").arg(bitmapName));
        BmpToJpg(bitmapName);
        QFile::remove(bitmapName);
    } catch (const EImageError& error) {
        QFile::remove(bitmapName);
        TMessageDialog::ShowError(error.Message());
    }
}

void TReport::btnOptionsClick() {
    TReportOptions options(this);
    options.SetOptions(FOptions);
    if (!options.Execute())
        return;
    FOptions = options.Options();
    Rebuild();
}

void TReport::btnHelpClick() {
    ShowHelp(QStringLiteral("11"));
}

void TReport::BtnFirstClick() {
    GotoPage(1);
}

void TReport::btnPriorClick() {
    GotoPage(CurrentPage() - 1);
}

void TReport::BtnNextClick() {
    GotoPage(CurrentPage() + 1);
}

void TReport::BtnLastClick() {
    GotoPage(PageCount());
}
