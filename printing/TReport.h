#pragma once

#include "TSheetOptions.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class QFrame;
class TImagePrinter;

// The print preview: pages through the sheets of a contact sheet, prints all of them or the
// shown one, saves the shown one as a picture and lays them out again with other options.
class TReport : public QDialog {
    Q_OBJECT

public:
    explicit TReport(QWidget* parent = nullptr);
    ~TReport() override;

    const TSheetOptions& Options() const { return FOptions; }
    void SetOptions(const TSheetOptions& options) { FOptions = options; }

    // Lays the photos out, shows sheet 1 and, when the window is not shown yet, runs it
    // modally; the sheets are freed when it closes.
    void ShowReport(const QString& photoListText);
    void GotoPage(int page);
    int CurrentPage() const;
    int PageCount() const;
    TImagePrinter* ImagePrinter() const { return FPrinter.get(); }
    QString PageLabel() const;

    // Printing goes through this printer when set (tests point it at a file or queue).
    void SetPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory) {
        FPrinterFactory = std::move(factory);
    }
    // The printer the preview prints to: the current printer in the sheets' orientation, full
    // page, at its own resolution. nullptr when there is no printer.
    std::unique_ptr<QPrinter> MakePrinter() const;

    static const QString NoPrinterMessage;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void btnOptionsClick();
    void btnPrintAllClick();
    void btnPrintPageClick();
    void btnSaveClick();
    void btnHelpClick();
    void BtnFirstClick();
    void btnPriorClick();
    void BtnNextClick();
    void BtnLastClick();

private:
    void Build();
    void Rebuild();
    void PageChanged(int page);
    void ScaleReportImage();
    QSize PrinterPageSize() const;
    void Print(const QList<int>& pages);
    void ShowLoadErrors();

    TSheetOptions FOptions;
    QString FPhotoListText;
    std::unique_ptr<TImagePrinter> FPrinter;
    std::function<std::unique_ptr<QPrinter>()> FPrinterFactory;
    int FShownErrors = 0;

    QPushButton* btnOptions;
    QPushButton* btnPrintAll;
    QPushButton* btnPrintPage;
    QPushButton* btnSave;
    QPushButton* btnClose;
    QPushButton* btnHelp;
    QWidget* pnClient;
    QFrame* pnReport;
    QLabel* imReport;
    QToolButton* BtnFirst;
    QToolButton* btnPrior;
    QToolButton* BtnNext;
    QToolButton* BtnLast;
    QLabel* lbPageCount;
};
