#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The folder window: where to install. Accepted for "Next >>"; "Cancel" asks whether to
// abort and rejects on Yes.
class TFInstalDir : public QDialog {
    Q_OBJECT

public:
    explicit TFInstalDir(QWidget* parent = nullptr);

    QString InstallDir() const { return FInstallDir; }
    void SetInstallDir(const QString& folder);

private slots:
    void edtFolderChange(const QString& text);
    void btnBrowseClick();
    void btnNextClick();
    void btnCancelClick();

private:
    QLineEdit* edtFolder;
    QPushButton* btnBrowse;
    QPushButton* btnNext;
    QPushButton* btnCancel;
    QString FInstallDir;
};
