#pragma once

#include "TSheetOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The report options: photos per sheet, fitting, captions, frames, orientation and the
// printer. Starts from the settings file's [printer] section and writes it back on OK.
class TReportOptions : public QDialog {
    Q_OBJECT

public:
    static const QList<int> PerSheetItems;

    explicit TReportOptions(QWidget* parent = nullptr);

    bool Execute();

    int Orientation() const; // 2 portrait, 1 landscape, 0 best fit
    void SetOrientation(int code);
    int ImagesPerPage() const;
    void SetImagesPerPage(int count);
    bool Stretch() const;
    void SetStretch(bool on);
    bool Scale() const;
    void SetScale(bool on);
    bool DrawImageName() const;
    void SetDrawImageName(bool on);
    bool DrawFrame() const;
    void SetDrawFrame(bool on);
    TSheetOptions Options() const;
    void SetOptions(const TSheetOptions& options);
    QString PrinterName() const;

private slots:
    void chkStretchClick();
    void btnSelectClick();
    void btnHelpClick();

private:
    void BuildPageTab(QWidget* page);
    void BuildPrinterTab(QWidget* page);
    void FollowPrinterOrientation(bool landscape);

    QTabWidget* pcOptions;
    QComboBox* cbImagesPerPage;
    QCheckBox* chkScale;
    QCheckBox* chkStretch;
    QCheckBox* chkFileName;
    QCheckBox* chkFrame;
    QRadioButton* rbPortrait;
    QRadioButton* rbLandscape;
    QRadioButton* rbBestFit;
    QLineEdit* edtPrinter;
    QPushButton* btnSelect;
    QPushButton* btnHelp;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
