#pragma once

#include "TUninstallObserver.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The uninstall window: what is removed, "Also delete albums and photos" (not for the
// slideshow player, which has no albums), a gauge, "Uninstall" and "Cancel" (the default).
class TFUninstall : public QDialog, public TUninstallObserver {
    Q_OBJECT

public:
    explicit TFUninstall(const QString& programName, QWidget* parent = nullptr);

    const QString& ProgramName() const { return FProgramName; }
    bool KeepAlbums() const;
    bool AlbumBoxShown() const;
    int GaugePosition() const;
    int GaugeMaximum() const;

    void SetCaption(const QString& caption) override;
    void SetGauge(int position, int maximum) override;
    void StepGauge() override;
    void ShowError(const QString& text) override;
    void ShowInformation(const QString& text) override;

    static QImage Picture();

private slots:
    void btnUninstallClick();

private:
    QString FProgramName;
    QLabel* imPicture;
    QLabel* lblText;
    QCheckBox* cbAlbums;
    QProgressBar* pbGauge;
    QPushButton* btnUninstall;
    QPushButton* btnCancel;
};
