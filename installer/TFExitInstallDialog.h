#pragma once

#include <QDialog>

class TButtonPanel;

// "Would you like to abort installation?" with the suite's flat Yes and No buttons; accepted
// for Yes.
class TFExitInstallDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFExitInstallDialog(QWidget* parent = nullptr);

    TButtonPanel* YesButton() const { return btnYes; }
    TButtonPanel* NoButton() const { return btnNo; }

private:
    TButtonPanel* btnYes;
    TButtonPanel* btnNo;
};
