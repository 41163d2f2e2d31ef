#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The report at the end of an import: what was skipped, overwritten or renamed, and the
// counts.
class TfrmImportMessage : public QDialog {
    Q_OBJECT

public:
    explicit TfrmImportMessage(QWidget* parent = nullptr);

    // Shows the lines through RunModal until "Sluiten" or the window is closed.
    void Execute(const QStringList& lines);
    QStringList Lines() const;

    QListWidget* lbReport = nullptr;
    QPushButton* btnClose = nullptr;
};
