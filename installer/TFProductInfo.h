#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The confirmation window: the folder, the player offer and "Install" (accepted) or
// "<< Back" (rejected).
class TFProductInfo : public QDialog {
    Q_OBJECT

public:
    TFProductInfo(const QString& installName, QWidget* parent = nullptr);

    void SetInstallDir(const QString& folder);
    bool InstallPlayer() const;

private:
    QLineEdit* edtFolder;
    QCheckBox* cbSlydra;
    QPushButton* btnInstall;
    QPushButton* btnBack;
};
