#pragma once

#include "TImportDialogs.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The question when a photo's name is taken in the album: rename, overwrite or skip, for this
// file or (with "in all cases") for the rest of the import. Closed any other way it is Skip.
class TfrmImportDialog : public QDialog {
    Q_OBJECT

public:
    explicit TfrmImportDialog(QWidget* parent = nullptr);

    // Asks about name through RunModal; allCases tells whether "in all cases" was ticked.
    TImportAnswer Execute(const QString& name, bool& allCases);

    QLabel* lblFile = nullptr;
    QLabel* lblQuestion = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* btnOverwrite = nullptr;
    QPushButton* btnSkip = nullptr;
    QCheckBox* cbAllCases = nullptr;

private:
    void Answer(TImportAnswer answer);

    TImportAnswer FAnswer = TImportAnswer::Skip;
};
