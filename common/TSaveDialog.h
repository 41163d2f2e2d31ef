#pragma once

#include "TSaveNameRules.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a file to save: proposes a name, forces an extension, keeps the file
// in a given folder unless paths are allowed, checks that it can be written and asks before
// replacing another existing file. FileName() is the full path chosen.
class TSaveDialog : public QDialog {
    Q_OBJECT

public:
    explicit TSaveDialog(QWidget* parent = nullptr);

    bool Execute();

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& name) { FFileName = name; }
    QString Folder() const { return FRules.Folder; }
    // Kept with a trailing "/".
    void SetFolder(const QString& folder);
    QString Extension() const { return FRules.Extension; }
    void SetExtension(const QString& extension) { FRules.Extension = extension; }
    QString Prompt() const { return FPrompt; }
    void SetPrompt(const QString& prompt) { FPrompt = prompt; }
    bool AllowPath() const { return FRules.AllowPath; }
    void SetAllowPath(bool allow) { FRules.AllowPath = allow; }
    bool CheckWritable() const { return FRules.CheckWritable; }
    void SetCheckWritable(bool check) { FRules.CheckWritable = check; }
    bool ConfirmOverwrite() const { return FRules.ConfirmOverwrite; }
    void SetConfirmOverwrite(bool confirm) { FRules.ConfirmOverwrite = confirm; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void edtFileNameChange(const QString& text);
    void btnOKClick();

private:
    QLabel* lblPrompt;
    QLineEdit* edtFileName;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QString FFileName;
    QString FPrompt;
    TSaveNameRules FRules;
    bool FResult = false;
};
